#include "render/animation_writer.h"

#include "io/gif_file.h"

#include <cmath>
#include <string>

namespace vorla {

namespace {

AnimationResult Failed(std::string error) {
    return {AnimationEnd::Failed, std::move(error)};
}

} // namespace

AnimationResult WriteGifAnimation(const std::string& path, int width, int height, int frames,
                                  double fps, const AnimationFrameSource& draw,
                                  const AnimationProgress& carryOn) {
    GifPaletteBuilder palette(width, height, frames);
    for (int i = 0; i < frames; ++i) {
        const Result<FramePixels> pixels = draw(i);
        if (!pixels)
            return Failed(pixels.error());
        palette.AddFrame(*pixels);
        if (!carryOn(i + 1))
            return {AnimationEnd::Stopped, {}};
    }
    // A GIF holds a frame for whole hundredths of a second.
    GifAnimationWriter gif(width, height, palette.Build(),
                           std::max(1, int(std::lround(100.0 / fps))));
    for (int i = 0; i < frames; ++i) {
        const Result<FramePixels> pixels = draw(i);
        if (!pixels)
            return Failed(pixels.error());
        if (const Status added = gif.AddFrame(*pixels); !added)
            return Failed(added.error);
        if (!carryOn(frames + i + 1))
            return {AnimationEnd::Stopped, {}};
    }
    if (const Status written = gif.Finish(path); !written)
        return Failed(written.error);
    return {};
}

AnimationResult WriteVideoAnimation(VideoSink& video, int frames, const AnimationFrameSource& draw,
                                    const AnimationProgress& carryOn) {
    for (int i = 0; i < frames; ++i) {
        const Result<FramePixels> pixels = draw(i);
        if (!pixels)
            return Failed(pixels.error());
        if (const Status added = video.AddFrame(*pixels); !added)
            return Failed(added.error + " (at frame " + std::to_string(i + 1) + " of " +
                          std::to_string(frames) + ")");
        if (!carryOn(i + 1))
            return {AnimationEnd::Stopped, {}};
    }
    if (const Status finished = video.Finish(); !finished)
        return Failed(finished.error);
    return {};
}

} // namespace vorla
