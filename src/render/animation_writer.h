#pragma once

#include "io/video_options.h"
#include "render/frame_readback.h"

#include <functional>
#include <optional>
#include <string>

namespace vorla {

// The frames of an animation into one file, for both front ends: `draw`
// gives frame i as top-down RGB (or why it could not), and
// `carryOn` hears after each step how many are done, and stops the work
// when it answers false. A stopped or failed animation leaves no file.

using AnimationFrameSource = std::function<Result<FramePixels>(int frame)>;
using AnimationProgress = std::function<bool(int done)>;

enum class AnimationEnd { Written, Stopped, Failed };
struct AnimationResult {
    AnimationEnd end = AnimationEnd::Written;
    std::string error; // Failed: why
};

// An animated GIF: two passes over the frames (the palette needs them all,
// and keeping them would take memory in proportion to their number), so
// 2 x frames steps.
AnimationResult WriteGifAnimation(const std::string& path, int width, int height, int frames,
                                  double fps, const AnimationFrameSource& draw,
                                  const AnimationProgress& carryOn);

// A video: each frame goes to the encoder as it is drawn; frames steps.
AnimationResult WriteVideoAnimation(VideoSink& video, int frames, const AnimationFrameSource& draw,
                                    const AnimationProgress& carryOn);

} // namespace vorla
