#pragma once

#include <cstdint>

namespace vorla {

// A multisampled framebuffer that frames are drawn into and then resolved
// into the framebuffer that is shown or read. Smooth lines and ribbon edges
// come out at their full colour whatever visual the window system gave.
// Plain GL; the owner frees it with Release() while its context is current.
class SampledFrame {
public:
    static constexpr int kSamples = 4;

    // (Re)allocates colour (8-bit RGBA: the ribbon's blend reads destination
    // alpha) and 16-bit depth at width x height. False when the GL refuses.
    bool Resize(int width, int height);
    // Binds it for drawing.
    void Bind() const;
    // Binds the window's own framebuffer (0) for drawing and reading.
    static void BindWindowFramebuffer();
    // Resolves it into `framebuffer` (0: the window's back buffer) and leaves
    // that bound for drawing and reading.
    void ResolveInto(std::uint32_t framebuffer) const;
    void Release();
    bool ready() const { return m_framebuffer != 0; }

private:
    std::uint32_t m_framebuffer = 0;
    std::uint32_t m_colour = 0;
    std::uint32_t m_depth = 0;
    int m_width = 0;
    int m_height = 0;
};

} // namespace vorla
