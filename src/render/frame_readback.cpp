#include "render/frame_readback.h"

#include "io/bitmap_file.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace vorla {

namespace {

// Reads with the given pack alignment and puts the caller's alignment back.
void ReadPixels(int width, int height, GLenum format, GLint alignment, std::uint8_t* into) {
    GLint packAlignment = 4;
    glGetIntegerv(GL_PACK_ALIGNMENT, &packAlignment);
    glPixelStorei(GL_PACK_ALIGNMENT, alignment);
    glReadPixels(0, 0, width, height, format, GL_UNSIGNED_BYTE, into);
    glPixelStorei(GL_PACK_ALIGNMENT, packAlignment);
}

} // namespace

FramePixels ReadFrameBgrBottomUp(int width, int height) {
    if (width <= 0 || height <= 0)
        return {};
    const std::size_t stride = BitmapRowStride(width);
    FramePixels pixels(stride * std::size_t(height));
    // The fill bytes at the rows' ends, which GL skips, are zeros in the file.
    if (const std::size_t fill = stride - 3 * std::size_t(width); fill > 0)
        for (int row = 0; row < height; ++row)
            std::memset(pixels.data() + std::size_t(row) * stride + stride - fill, 0, fill);
    // A pack alignment of 4 makes GL write exactly the file's padded rows,
    // bottom first and blue-green-red, so nothing is rearranged here.
    ReadPixels(width, height, GL_BGR, 4, pixels.data());
    return pixels;
}

FramePixels ReadFrameRgbTopDown(int width, int height) {
    if (width <= 0 || height <= 0)
        return {};
    const std::size_t rowBytes = 3 * std::size_t(width);
    FramePixels pixels(rowBytes * std::size_t(height));
    ReadPixels(width, height, GL_RGB, 1, pixels.data());
    // GL hands the bottom row over first; swap rows in place.
    const auto row = std::make_unique_for_overwrite<std::uint8_t[]>(rowBytes);
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::uint8_t* a = pixels.data() + std::size_t(top) * rowBytes;
        std::uint8_t* b = pixels.data() + std::size_t(bottom) * rowBytes;
        std::memcpy(row.get(), a, rowBytes);
        std::memcpy(a, b, rowBytes);
        std::memcpy(b, row.get(), rowBytes);
    }
    return pixels;
}

} // namespace vorla
