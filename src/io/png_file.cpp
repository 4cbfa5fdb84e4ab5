#include "io/png_file.h"

#include <spng.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace vorla {

namespace {

struct ContextFree {
    void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};
using SpngContext = std::unique_ptr<spng_ctx, ContextFree>;

struct MallocFree {
    void operator()(void* p) const { std::free(p); }
};

std::string SpngError(const char* what, int code) {
    return std::string(what) + ": " + spng_strerror(code);
}

} // namespace

Result<std::vector<std::uint8_t>> EncodePng(std::span<const std::uint8_t> rgb, int width,
                                            int height, int level) {
    if (width <= 0 || height <= 0)
        return Status::Failure("there is no picture to write");
    const std::size_t rowBytes = 3 * std::size_t(width);
    if (rgb.size() != rowBytes * std::size_t(height))
        return Status::Failure("the picture's pixels do not match its size");
    if (level < 0 || level > 9)
        return Status::Failure("the PNG compression level must be 0 to 9");

    SpngContext ctx(spng_ctx_new(SPNG_CTX_ENCODER));
    if (!ctx)
        return Status::Failure("out of memory");
    spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_set_option(ctx.get(), SPNG_IMG_COMPRESSION_LEVEL, level);
    // Adaptive filtering costs more time than it saves bytes at fast levels.
    if (level <= 3)
        spng_set_option(ctx.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_SUB);
    spng_ihdr ihdr{};
    ihdr.width = std::uint32_t(width);
    ihdr.height = std::uint32_t(height);
    ihdr.bit_depth = 8;
    ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR;
    if (int rc = spng_set_ihdr(ctx.get(), &ihdr))
        return Status::Failure(SpngError("PNG header", rc));
    if (int rc = spng_encode_image(ctx.get(), rgb.data(), rgb.size(), SPNG_FMT_PNG,
                                   SPNG_ENCODE_FINALIZE))
        return Status::Failure(SpngError("PNG encoding", rc));

    std::size_t size = 0;
    int rc = 0;
    std::unique_ptr<void, MallocFree> buffer(spng_get_png_buffer(ctx.get(), &size, &rc));
    if (!buffer)
        return Status::Failure(SpngError("PNG encoding", rc));
    const auto* bytes = static_cast<const std::uint8_t*>(buffer.get());
    return std::vector<std::uint8_t>(bytes, bytes + size);
}

Status WritePngFile(const std::string& path, std::span<const std::uint8_t> rgb, int width,
                    int height, int level) {
    const Result<std::vector<std::uint8_t>> png = EncodePng(rgb, width, height, level);
    if (!png)
        return png.status();
    return WriteFileAtomically(path, {std::span<const std::uint8_t>(*png)});
}

Result<DecodedPng> DecodePng(std::span<const std::uint8_t> file, std::size_t maxBytes) {
    SpngContext ctx(spng_ctx_new(0));
    if (!ctx)
        return Status::Failure("out of memory");
    // Bounds what a hostile file can make the decoder take for its chunks.
    spng_set_chunk_limits(ctx.get(), 1 << 20, 1 << 24);
    spng_set_crc_action(ctx.get(), SPNG_CRC_ERROR, SPNG_CRC_ERROR);
    if (int rc = spng_set_png_buffer(ctx.get(), file.data(), file.size()))
        return Status::Failure(SpngError("not a PNG file", rc));
    spng_ihdr ihdr{};
    if (int rc = spng_get_ihdr(ctx.get(), &ihdr))
        return Status::Failure(SpngError("not a PNG file", rc));
    // Deflate packs at most about 1032 bytes into one: a file too small for
    // the rows its header claims lies about its size, and would make the
    // decoder allocate for nothing.
    const int channels = ihdr.color_type == SPNG_COLOR_TYPE_TRUECOLOR         ? 3
                         : ihdr.color_type == SPNG_COLOR_TYPE_TRUECOLOR_ALPHA ? 4
                         : ihdr.color_type == SPNG_COLOR_TYPE_GRAYSCALE_ALPHA ? 2
                                                                              : 1;
    const double rowBytes = 1.0 + std::ceil(double(ihdr.width) * channels * ihdr.bit_depth / 8.0);
    if (rowBytes * double(ihdr.height) > 1032.0 * double(file.size()) + 4096.0)
        return Status::Failure("the file is too small for the " + std::to_string(ihdr.width) +
                               " x " + std::to_string(ihdr.height) + " picture its header claims");
    std::size_t size = 0;
    if (int rc = spng_decoded_image_size(ctx.get(), SPNG_FMT_RGB8, &size))
        return Status::Failure(SpngError("PNG", rc));
    if (size > maxBytes)
        return Status::Failure("the picture is too large (" + std::to_string(ihdr.width) + " x " +
                               std::to_string(ihdr.height) + ")");
    DecodedPng out;
    out.rgb.resize(size);
    if (int rc =
            spng_decode_image(ctx.get(), out.rgb.data(), size, SPNG_FMT_RGB8, SPNG_DECODE_TRNS))
        return Status::Failure(SpngError("PNG", rc));
    out.width = int(ihdr.width);
    out.height = int(ihdr.height);
    return out;
}

} // namespace vorla
