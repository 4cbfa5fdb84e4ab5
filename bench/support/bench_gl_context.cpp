#include "support/bench_gl_context.h"

#include "render/surface_format.h"

BenchGLContext::BenchGLContext() {
    m_surface = std::make_unique<QOffscreenSurface>();
    m_surface->setFormat(RenderSurfaceFormat());
    m_surface->create();
    m_context = std::make_unique<QOpenGLContext>();
    m_context->setFormat(RenderSurfaceFormat());
    m_valid =
        m_surface->isValid() && m_context->create() && m_context->makeCurrent(m_surface.get());
}

BenchGLContext::~BenchGLContext() {
    if (m_context)
        m_context->doneCurrent();
}
