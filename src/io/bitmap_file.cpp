#include "io/bitmap_file.h"

#include <GL/gl.h>

#include <algorithm>
#include <memory>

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

FileResult WriteBitmapFile(const std::string& path, int width, int height) {
    if (width <= 0 || height <= 0)
        return {false, "there is no picture to export"};
    const std::size_t stride = BitmapRowStride(width);
    const std::size_t size = stride * std::size_t(height);
    // glReadPixels writes every byte but the fill at the row ends, which GL
    // skips; only those are cleared, so no stale memory reaches the file.
    const auto pixels = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    const std::size_t fill = stride - 3 * std::size_t(width);
    for (std::size_t row = 0; fill != 0 && row < std::size_t(height); ++row)
        std::fill_n(pixels.get() + row * stride + 3 * std::size_t(width), fill, std::uint8_t(0));
    // A pack alignment of 4 makes GL write exactly the file's padded rows.
    GLint packAlignment = 4;
    glGetIntegerv(GL_PACK_ALIGNMENT, &packAlignment);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // GL hands the rows over bottom first, as the file keeps them, and in the
    // file's blue-green-red order, so nothing is rearranged here.
    glReadPixels(0, 0, width, height, GL_BGR, GL_UNSIGNED_BYTE, pixels.get());
    glPixelStorei(GL_PACK_ALIGNMENT, packAlignment);

    const auto headers = BitmapHeaders(width, height);
    std::string error =
        WriteFileAtomically(path, {std::span<const std::uint8_t>(headers),
                                   std::span<const std::uint8_t>(pixels.get(), size)});
    return {error.empty(), std::move(error)};
}
