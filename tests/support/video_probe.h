#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A video file read back through libavformat and libavcodec, as a player
// reads it: what its stream says, and every frame decoded.
struct VideoProbe {
    std::string error; // empty when the file was read to its end
    std::string container;
    std::string codec;
    std::string pixelFormat;
    int width = 0, height = 0;
    int frames = 0;                           // decoded
    double seconds = 0.0;                     // the container's duration
    double fps = 0.0;                         // the stream's average rate
    std::vector<std::uint8_t> middleFrameRgb; // frame frames/2, top-down RGB
};

VideoProbe ProbeVideo(const std::string& path);

// Where the first "moov" and "mdat" boxes of an MP4 start (npos when absent):
// a file that plays while it loads has its index first.
std::pair<std::size_t, std::size_t> Mp4BoxOffsets(const std::string& bytes);
