#include "support/gl_context_fixture.h"

#include "render/surface_format.h"

#include <GL/gl.h>

void GLContextTest::SetUp() {
    m_surface = std::make_unique<QOffscreenSurface>();
    m_surface->setFormat(RenderSurfaceFormat());
    m_surface->create();
    ASSERT_TRUE(m_surface->isValid())
        << "no offscreen surface: is a display with a 24-bit screen there?";

    m_context = std::make_unique<QOpenGLContext>();
    m_context->setFormat(RenderSurfaceFormat());
    ASSERT_TRUE(m_context->create()) << "no GL context";
    ASSERT_TRUE(m_context->makeCurrent(m_surface.get())) << "GL context cannot be made current";
    ASSERT_TRUE(SatisfiesRenderFormat(m_context->format()))
        << "the context lacks the compatibility profile, double buffering or alpha";
}

void GLContextTest::TearDown() {
    if (m_context)
        m_context->doneCurrent();
    m_context.reset();
    m_surface.reset();
}

unsigned int TakeGLError() {
    return glGetError();
}
