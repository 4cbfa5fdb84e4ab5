#include "io/video_module.h"
#include "io/video_file.h"

namespace vorla {
namespace {

Result<std::unique_ptr<VideoSink>> OpenVideo(const std::string& path, const VideoOptions& options) {
    return VideoWriter::Open(path, options);
}

constexpr VideoModule kModule{OpenVideo};

} // namespace
} // namespace vorla

extern "C" __attribute__((visibility("default"))) const void* vorla3d_video_module() {
    return &vorla::kModule;
}
