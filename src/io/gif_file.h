#pragma once

#include "io/atomic_file.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace vorla {

// Animated GIF files on giflib: one palette of at most 256 colours built from
// samples of every frame, frames mapped to it, looping forever.

struct GifColour {
    std::uint8_t red, green, blue;
};

// Collects pixels from the frames of an animation, a bounded number in all,
// and builds the palette from them. Frames arrive as top-down RGB.
class GifPaletteBuilder {
public:
    // frameCount frames of width x height will be offered.
    GifPaletteBuilder(int width, int height, int frameCount);
    void AddFrame(std::span<const std::uint8_t> rgb);
    // The palette, or an empty one when giflib's quantizer fails.
    std::vector<GifColour> Build() const;

private:
    std::size_t m_stride;
    std::vector<std::uint8_t> m_red, m_green, m_blue;
};

// Writes the frames one by one into memory and the whole file atomically at
// Finish; nothing reaches `path` before that.
class GifAnimationWriter {
public:
    GifAnimationWriter(int width, int height, std::vector<GifColour> palette,
                       int delayCentiseconds);
    ~GifAnimationWriter();
    GifAnimationWriter(const GifAnimationWriter&) = delete;
    GifAnimationWriter& operator=(const GifAnimationWriter&) = delete;

    Status AddFrame(std::span<const std::uint8_t> rgb);
    Status Finish(const std::string& path);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace vorla
