#pragma once

#include "io/atomic_file.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vorla {

// 8-bit RGB PNG files, on libspng.

// zlib levels: 1 is fast and is the default; 9 is the smallest.
inline constexpr int kDefaultPngLevel = 1;

// The whole file, or why it cannot be made. `rgb` holds height rows of
// 3 x width bytes, top row first.
Result<std::vector<std::uint8_t>> EncodePng(std::span<const std::uint8_t> rgb, int width,
                                            int height, int level = kDefaultPngLevel);

// Encodes and writes atomically.
Status WritePngFile(const std::string& path, std::span<const std::uint8_t> rgb, int width,
                    int height, int level = kDefaultPngLevel);

struct DecodedPng {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb; // rows from the top, 3 bytes a pixel
};

// Decodes any PNG into 8-bit RGB (alpha dropped, grey expanded), or says why
// not. Pictures whose RGB buffer would pass maxBytes are refused before
// decoding.
Result<DecodedPng> DecodePng(std::span<const std::uint8_t> file, std::size_t maxBytes);

} // namespace vorla
