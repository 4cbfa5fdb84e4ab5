#include "render/offscreen_frame.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <string>

namespace vorla {

OffscreenFrame::~OffscreenFrame() {
    m_sampled.Release();
    if (m_resolved != 0) {
        glDeleteFramebuffers(1, &m_resolved);
        glDeleteRenderbuffers(1, &m_resolvedColour);
    }
}

Status OffscreenFrame::Resize(int width, int height) {
    if (m_resolved == 0) {
        glGenFramebuffers(1, &m_resolved);
        glGenRenderbuffers(1, &m_resolvedColour);
    }
    // Multisampling smooths ribbon edges at their full colour.
    const bool drawComplete = m_sampled.Resize(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, m_resolved);
    glBindRenderbuffer(GL_RENDERBUFFER, m_resolvedColour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              m_resolvedColour);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    const bool readComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    m_sampled.Bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_resolved);
    if (glGetError() == GL_OUT_OF_MEMORY || !drawComplete || !readComplete)
        return Status::Failure("the GL could not make a " + std::to_string(width) + " x " +
                               std::to_string(height) + " picture");
    return {};
}

void OffscreenFrame::Bind() const {
    m_sampled.Bind();
}

void OffscreenFrame::Resolve() const {
    m_sampled.ResolveInto(m_resolved);
    m_sampled.Bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_resolved);
}

} // namespace vorla
