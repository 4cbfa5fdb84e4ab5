#pragma once

#include "io/video_options.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace vorla {

// Video files on libavcodec and libavformat: H.264 in MP4 (yuv420p, the
// index at the front so that browsers play it while it loads) and VP9 in
// WebM. Frames arrive one by one as top-down RGB and are encoded at once,
// so memory does not grow with their number.

// Writes under a temporary name beside `path` and renames it over `path` at
// Finish; dropped before that (an error, a cancel), it leaves no file.
class VideoWriter final : public VideoSink {
public:
    // The writer, or why the encoder cannot start.
    static Result<std::unique_ptr<VideoWriter>> Open(const std::string& path,
                                                     const VideoOptions& options);
    ~VideoWriter() override;
    VideoWriter(const VideoWriter&) = delete;
    VideoWriter& operator=(const VideoWriter&) = delete;

    // width x height x 3 bytes, top row first.
    Status AddFrame(std::span<const std::uint8_t> rgb) override;
    Status Finish() override;

private:
    struct State;
    explicit VideoWriter(std::unique_ptr<State> state);
    std::unique_ptr<State> m_state;
};

} // namespace vorla
