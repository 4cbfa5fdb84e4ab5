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

// About how much memory a whole run holds while it encodes `frames` frames
// of this size with our settings, a little above the peaks measured at
// 2048, 4096 and 8192 pixels square: 150 MiB, and per pixel 155 bytes for
// WebM (libvpx keeps a few frames whatever the length), for MP4 38 bytes
// and 7 more a frame up to 230 (x264's look-ahead fills with the first
// frames).
std::uint64_t VideoEncoderBytes(VideoFormat format, int width, int height, int frames);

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
