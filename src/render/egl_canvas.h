#pragma once

#include "scene/status.h"

#include <memory>
#include <string>

namespace vorla {

// A GL context with no window and no display server: an EGL surfaceless
// context on Mesa, drawing into a framebuffer object with the render
// window's buffers (8-bit RGBA, so the ribbon's blend finds destination
// alpha, a 16-bit depth buffer, 4 samples a pixel). Current on this thread
// while it lives.
class EglCanvas {
public:
    // The canvas, or why no such context can be made.
    static Result<std::unique_ptr<EglCanvas>> Create();
    ~EglCanvas();
    EglCanvas(const EglCanvas&) = delete;
    EglCanvas& operator=(const EglCanvas&) = delete;

    // The largest side a picture may have.
    int maxSide() const { return m_maxSide; }

    // (Re)allocates the buffers at width x height and binds them for drawing
    // and reading. A failure, with the reason, when the GL refuses.
    Status Resize(int width, int height);

    // Resolves the samples of the frame drawn into the pixels that reading
    // the frame returns; call it after drawing and before reading.
    void ResolveFrame();

private:
    struct State;
    explicit EglCanvas(std::unique_ptr<State> state);
    std::unique_ptr<State> m_state;
    int m_maxSide = 0;
};

} // namespace vorla
