#pragma once

#include "cli/cli_error.h"
#include "cli/curve_flags.h"
#include "io/video_options.h"

#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace vorla {

// `vorla3d-cli render`: pictures and animations of a scene, drawn offscreen.
struct RenderFlags {
    CurveFlags curve;
    std::string size;
    std::string output;
    int pngLevel = 1;
    int frames = 1;
    std::string spin;
    std::vector<std::string> morphs;
    double fps = 25.0;
    std::optional<int> crf; // a video's quality; none: the format's default
    bool tube = false;
    bool resume = false; // skip the frames of a sequence already on disk
};

void AddRenderFlags(CLI::App& command, RenderFlags& flags);

// True when the output is a video (.mp4, .webm): vorla3d-cli hands those to
// vorla3d-cli-video, the one program that loads the codec libraries.
bool WritesVideo(const RenderFlags& flags);

// `openVideo` makes the video files; without it a video is refused.
std::optional<CliError> RunRender(const RenderFlags& flags, const VideoSinkOpener& openVideo = {});

} // namespace vorla
