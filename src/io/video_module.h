#pragma once

#include "io/video_options.h"

#include <memory>
#include <string>

namespace vorla {

// The module that writes MP4 and WebM videos (libavcodec, libavformat):
// the window loads it when a video is first exported.
struct VideoModule {
    static constexpr const char* kFile = "vorla3d-video.so";
    static constexpr const char* kEntry = "vorla3d_video_module";

    Result<std::unique_ptr<VideoSink>> (*open)(const std::string& path,
                                               const VideoOptions& options);
};

} // namespace vorla
