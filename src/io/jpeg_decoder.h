#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A JPEG file decoded scanline by scanline into red-green-blue pixels, on
// libjpeg-turbo. Every libjpeg error returns to the caller as a failed call:
// a corrupt, truncated or foreign file never ends or crashes the program.
// Greyscale pictures come out as grey red-green-blue pixels.
class JpegDecoder {
public:
    // Opens the file and reads its headers; check errorCode().
    explicit JpegDecoder(const std::string& path);
    ~JpegDecoder();
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;

    // 0 when the file opened and its headers were read without error.
    int errorCode() const { return m_errorCode; }
    // 0 when decoding can start.
    int beginDecoding();

    int width() const;
    int height() const;
    int components() const;    // of the delivered pixels: 3
    int bytesPerPixel() const; // distance between pixels in a scanline

    // 0 while it delivers the next scanline (top row first) in `pixels` and
    // `length`; non-zero when the picture is complete or decoding failed.
    int decodeScanline(const std::uint8_t*& pixels, std::size_t& length);

private:
    struct State;
    std::unique_ptr<State> m_state;
    int m_errorCode = 0;
};

struct DecodedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb; // rows from the top, 3 bytes a pixel, no fill between rows
};

// The largest picture buffer a load may take.
inline constexpr std::size_t kMaxPictureBytes = std::size_t(512) << 20;

// Decodes a whole file; nothing when it cannot be opened or decoded, or when
// its buffer would pass kMaxPictureBytes.
std::unique_ptr<DecodedPicture> DecodeJpegFile(const std::string& path);
