#include "io/video_options.h"

#include "io/file_extension.h"

namespace vorla {

std::optional<VideoFormat> VideoFormatOfPath(const std::string& path) {
    const std::string extension = LowerExtension(path);
    if (extension == ".mp4")
        return VideoFormat::Mp4;
    if (extension == ".webm")
        return VideoFormat::WebM;
    return std::nullopt;
}

CrfRange CrfRangeOf(VideoFormat format) {
    // x264's scale and libvpx's; their own defaults.
    return format == VideoFormat::Mp4 ? CrfRange{0, 51, 23} : CrfRange{0, 63, 31};
}

std::uint64_t VideoEncoderBytes(VideoFormat format, int width, int height, int frames) {
    const std::uint64_t pixels =
        std::uint64_t(std::max(width, 0)) * std::uint64_t(std::max(height, 0));
    const std::uint64_t perPixel =
        format == VideoFormat::WebM
            ? 155u
            : std::min<std::uint64_t>(230u, 38u + 7u * std::uint64_t(std::max(frames - 1, 0)));
    return 150ull * 1024 * 1024 + pixels * perPixel;
}

Status CheckVideoOptions(const VideoOptions& options) {
    if (options.width % 2 != 0 || options.height % 2 != 0)
        return Status::Failure(std::to_string(options.width) + "x" +
                               std::to_string(options.height) +
                               ": a video needs an even width and height (its colours are "
                               "stored for 2x2 pixels)");
    const CrfRange range = CrfRangeOf(options.format);
    if (options.crf != -1 && (options.crf < range.lowest || options.crf > range.highest))
        return Status::Failure("quality " + std::to_string(options.crf) + ": expected " +
                               std::to_string(range.lowest) + " to " +
                               std::to_string(range.highest) +
                               (options.format == VideoFormat::Mp4 ? " for MP4" : " for WebM"));
    return {};
}

} // namespace vorla
