#pragma once

#include "scene/status.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace vorla {

// What a video is to be, checked without the codec libraries, which only the
// programs that write videos load.

enum class VideoFormat { Mp4, WebM };

// MP4 for ".mp4", WebM for ".webm" (any case); nothing for other names.
std::optional<VideoFormat> VideoFormatOfPath(const std::string& path);

struct VideoOptions {
    VideoFormat format = VideoFormat::Mp4;
    int width = 0;  // even
    int height = 0; // even
    double fps = 25.0;
    int crf = -1; // constant quality, lower is better; -1: the format's default
};

// The quality range of --crf for a format, and its default.
struct CrfRange {
    int lowest, highest, standard;
};
CrfRange CrfRangeOf(VideoFormat format);

// About how much memory the encoder holds while it encodes frames of this
// size with our settings: measured with x264 and libvpx at 720p to 1440p,
// about 150 MB and 220 (MP4) or 170 (WebM) bytes a pixel.
std::uint64_t VideoEncoderBytes(VideoFormat format, int width, int height);

// Whether the options can make a video; when not (odd size, quality out of
// range), why, in words that name the value.
Status CheckVideoOptions(const VideoOptions& options);

// Takes frames one by one (width x height x 3 bytes of RGB, top row first)
// and makes the file at Finish; dropped before that, it leaves none.
class VideoSink {
public:
    virtual ~VideoSink() = default;
    virtual Status AddFrame(std::span<const std::uint8_t> rgb) = 0;
    virtual Status Finish() = 0;
};

// Opens a sink for `path`, or says why it cannot.
using VideoSinkOpener = std::function<Result<std::unique_ptr<VideoSink>>(
    const std::string& path, const VideoOptions& options)>;

} // namespace vorla
