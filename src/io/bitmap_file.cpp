#include "io/bitmap_file.h"

#include <GL/gl.h>

#include <vector>

namespace {
void Put16(std::uint8_t* at, std::uint16_t v) {
    at[0] = std::uint8_t(v);
    at[1] = std::uint8_t(v >> 8);
}
void Put32(std::uint8_t* at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        at[i] = std::uint8_t(v >> (8 * i));
}
} // namespace

std::array<std::uint8_t, kBitmapHeaderSize> BitmapHeaders(int width, int height) {
    std::array<std::uint8_t, kBitmapHeaderSize> h{};
    const std::size_t imageBytes = BitmapRowStride(width) * std::size_t(height);
    h[0] = 'B';
    h[1] = 'M';
    Put32(&h[2], std::uint32_t(kBitmapHeaderSize + imageBytes)); // bfSize
    Put32(&h[10], std::uint32_t(kBitmapHeaderSize));             // bfOffBits
    Put32(&h[14], 40);                                           // biSize
    Put32(&h[18], std::uint32_t(width));
    Put32(&h[22], std::uint32_t(height)); // positive: bottom row first
    Put16(&h[26], 1);                     // planes
    Put16(&h[28], 24);                    // bits per pixel
    // Compression (BI_RGB), image size, resolution and colour counts stay 0.
    return h;
}

void SwapRedAndBlue(std::span<std::uint8_t> rows, int width, int height) {
    const std::size_t stride = BitmapRowStride(width);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = rows.data() + stride * std::size_t(y);
        for (int x = 0; x < width; ++x)
            std::swap(row[3 * x], row[3 * x + 2]);
    }
}

FileResult WriteBitmapFile(const std::string& path, int width, int height) {
    if (width <= 0 || height <= 0)
        return {false, "there is no picture to export"};
    std::vector<std::uint8_t> pixels(BitmapRowStride(width) * std::size_t(height));
    // A pack alignment of 4 makes GL write exactly the file's padded rows.
    GLint packAlignment = 4;
    glGetIntegerv(GL_PACK_ALIGNMENT, &packAlignment);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    glPixelStorei(GL_PACK_ALIGNMENT, packAlignment);
    SwapRedAndBlue(pixels, width, height);

    const auto headers = BitmapHeaders(width, height);
    std::string error = WriteFileAtomically(
        path, {std::span<const std::uint8_t>(headers), std::span<const std::uint8_t>(pixels)});
    return {error.empty(), std::move(error)};
}
