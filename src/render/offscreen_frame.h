#pragma once

#include "render/sampled_frame.h"
#include "scene/status.h"

#include <cstdint>

namespace vorla {

// A frame drawn away from any window: the multisampled framebuffer frames
// are drawn into, and one sample a pixel that they are resolved into and
// read from. Plain GL; made, used and destroyed while one context is current.
class OffscreenFrame {
public:
    OffscreenFrame() = default;
    ~OffscreenFrame();
    OffscreenFrame(const OffscreenFrame&) = delete;
    OffscreenFrame& operator=(const OffscreenFrame&) = delete;

    // (Re)allocates both at width x height and binds them for drawing and
    // reading. A failure, with the size, when the GL refuses.
    Status Resize(int width, int height);
    // Binds the multisampled framebuffer for drawing.
    void Bind() const;
    // Resolves what was drawn into the pixels reading returns.
    void Resolve() const;

private:
    SampledFrame m_sampled;
    std::uint32_t m_resolved = 0;
    std::uint32_t m_resolvedColour = 0;
};

} // namespace vorla
