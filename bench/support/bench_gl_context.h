#pragma once

#include <QOffscreenSurface>
#include <QOpenGLContext>

#include <memory>

// A current GL context with the program's surface format, for benchmarks that
// compile display lists but draw nothing to a window.
class BenchGLContext {
public:
    BenchGLContext();
    ~BenchGLContext();
    bool valid() const { return m_valid; }

private:
    std::unique_ptr<QOffscreenSurface> m_surface;
    std::unique_ptr<QOpenGLContext> m_context;
    bool m_valid = false;
};
