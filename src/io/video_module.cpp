#include "io/video_module.h"
#include "io/video_file.h"

namespace vorla {
namespace {

std::unique_ptr<VideoSink> OpenVideo(const std::string& path, const VideoOptions& options,
                                     std::string& error) {
    return VideoWriter::Open(path, options, error);
}

constexpr VideoModule kModule{OpenVideo};

} // namespace
} // namespace vorla

extern "C" __attribute__((visibility("default"))) const void* vorla3d_video_module() {
    return &vorla::kModule;
}
