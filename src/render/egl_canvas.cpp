#include "render/egl_canvas.h"

#include "render/offscreen_frame.h"

#define GL_GLEXT_PROTOTYPES
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cstdio>

namespace vorla {

namespace {

std::string EglError(const char* what) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04X", unsigned(eglGetError()));
    return std::string(what) + " (EGL error " + code + ")";
}

} // namespace

struct EglCanvas::State {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    std::unique_ptr<OffscreenFrame> frame; // made once the context is current

    ~State() {
        if (context != EGL_NO_CONTEXT) {
            frame.reset(); // its GL objects go while the context is still current
            eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            eglDestroyContext(display, context);
        }
        if (display != EGL_NO_DISPLAY)
            eglTerminate(display);
    }
};

EglCanvas::EglCanvas(std::unique_ptr<State> state) : m_state(std::move(state)) {}
EglCanvas::~EglCanvas() = default;

Result<std::unique_ptr<EglCanvas>> EglCanvas::Create() {
    auto state = std::make_unique<State>();
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    const auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!clientExtensions ||
        std::string(clientExtensions).find("EGL_MESA_platform_surfaceless") == std::string::npos ||
        !getPlatformDisplay) {
        return Status::Failure(
            "this EGL has no surfaceless platform (EGL_MESA_platform_surfaceless)");
    }
    state->display =
        getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (state->display == EGL_NO_DISPLAY) {
        return Status::Failure(EglError("no surfaceless EGL display"));
    }
    EGLint major = 0, minor = 0;
    if (!eglInitialize(state->display, &major, &minor)) {
        state->display = EGL_NO_DISPLAY;
        return Status::Failure(EglError("EGL would not start"));
    }
    if (!eglBindAPI(EGL_OPENGL_API)) {
        return Status::Failure(EglError("EGL offers no desktop OpenGL"));
    }
    // The drawing code is fixed-function GL: ask for the compatibility profile.
    const EGLint contextAttributes[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                        EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT, EGL_NONE};
    state->context =
        eglCreateContext(state->display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, contextAttributes);
    if (state->context == EGL_NO_CONTEXT) {
        return Status::Failure(EglError("no OpenGL context"));
    }
    if (!eglMakeCurrent(state->display, EGL_NO_SURFACE, EGL_NO_SURFACE, state->context)) {
        return Status::Failure(EglError("the OpenGL context could not be made current"));
    }
    GLint maxRenderbuffer = 0;
    GLint maxViewport[2] = {0, 0};
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxRenderbuffer);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, maxViewport);
    std::unique_ptr<EglCanvas> canvas(new EglCanvas(std::move(state)));
    canvas->m_maxSide = std::min({maxRenderbuffer, maxViewport[0], maxViewport[1]});
    return canvas;
}

Status EglCanvas::Resize(int width, int height) {
    if (width < 1 || height < 1 || width > m_maxSide || height > m_maxSide)
        return Status::Failure("the size must be 1 to " + std::to_string(m_maxSide) +
                               " pixels a side");
    if (!m_state->frame)
        m_state->frame = std::make_unique<OffscreenFrame>();
    return m_state->frame->Resize(width, height);
}

void EglCanvas::ResolveFrame() {
    m_state->frame->Resolve();
}

} // namespace vorla
