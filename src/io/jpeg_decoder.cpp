#include "io/jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

struct ErrorManager {
    jpeg_error_mgr base; // first, so libjpeg's pointer is also ours
    std::jmp_buf jump;
};

// libjpeg's default ends the process; return to the call that failed instead.
[[noreturn]] void ReturnToCaller(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void IgnoreMessage(j_common_ptr, int) {}

} // namespace

struct JpegDecoder::State {
    std::FILE* file = nullptr;
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    bool created = false;
    bool started = false;
    std::vector<std::uint8_t> scanline;
};

// The functions that call into libjpeg keep no C++ objects with destructors
// on their own stack frame, so a longjmp back into them skips nothing.

JpegDecoder::JpegDecoder(const std::string& path) : m_state(std::make_unique<State>()) {
    State& s = *m_state;
    s.file = std::fopen(path.c_str(), "rb");
    if (!s.file) {
        m_errorCode = 1;
        return;
    }
    s.info.err = jpeg_std_error(&s.errors.base);
    s.errors.base.error_exit = ReturnToCaller;
    s.errors.base.emit_message = IgnoreMessage;
    if (setjmp(s.errors.jump)) {
        m_errorCode = 2;
        return;
    }
    jpeg_create_decompress(&s.info);
    s.created = true;
    jpeg_stdio_src(&s.info, s.file);
    jpeg_read_header(&s.info, TRUE);
    s.info.out_color_space = JCS_RGB; // greyscale comes out as grey RGB
}

JpegDecoder::~JpegDecoder() {
    State& s = *m_state;
    if (s.created) {
        if (!setjmp(s.errors.jump))
            jpeg_destroy_decompress(&s.info);
    }
    if (s.file)
        std::fclose(s.file);
}

int JpegDecoder::beginDecoding() {
    State& s = *m_state;
    if (m_errorCode != 0)
        return m_errorCode;
    if (setjmp(s.errors.jump)) {
        m_errorCode = 3;
        return m_errorCode;
    }
    jpeg_start_decompress(&s.info);
    s.started = true;
    s.scanline.resize(std::size_t(s.info.output_width) * std::size_t(s.info.output_components));
    return 0;
}

int JpegDecoder::width() const {
    return int(m_state->info.image_width);
}
int JpegDecoder::height() const {
    return int(m_state->info.image_height);
}
int JpegDecoder::components() const {
    return m_state->started ? m_state->info.output_components : 3;
}
int JpegDecoder::bytesPerPixel() const {
    return components();
}

int JpegDecoder::decodeScanline(const std::uint8_t*& pixels, std::size_t& length) {
    State& s = *m_state;
    if (m_errorCode != 0 || !s.started || s.info.output_scanline >= s.info.output_height)
        return 1;
    if (setjmp(s.errors.jump)) {
        m_errorCode = 4;
        return m_errorCode;
    }
    JSAMPROW row = s.scanline.data();
    jpeg_read_scanlines(&s.info, &row, 1);
    pixels = s.scanline.data();
    length = s.scanline.size();
    return 0;
}

std::unique_ptr<DecodedPicture> DecodeJpegFile(const std::string& path) {
    JpegDecoder decoder(path);
    if (decoder.errorCode() != 0)
        return nullptr;
    const std::size_t w = std::size_t(decoder.width());
    const std::size_t h = std::size_t(decoder.height());
    // Sides are at most 65535, so the product cannot overflow 64 bits.
    if (w == 0 || h == 0 || w * h * 3 > kMaxPictureBytes)
        return nullptr;
    if (decoder.beginDecoding() != 0)
        return nullptr;

    auto picture = std::make_unique<DecodedPicture>();
    picture->width = int(w);
    picture->height = int(h);
    picture->rgb.assign(w * h * 3, 0);
    const std::size_t step = std::size_t(decoder.bytesPerPixel());
    const std::uint8_t* pixels = nullptr;
    std::size_t length = 0;
    for (std::size_t row = 0; row < h && decoder.decodeScanline(pixels, length) == 0; ++row) {
        if (length < w * step)
            return nullptr;
        std::uint8_t* out = picture->rgb.data() + row * w * 3;
        for (std::size_t x = 0; x < w; ++x) {
            out[3 * x] = pixels[step * x];
            out[3 * x + 1] = pixels[step * x + 1];
            out[3 * x + 2] = pixels[step * x + 2];
        }
    }
    if (decoder.errorCode() != 0)
        return nullptr; // decoding failed part way
    return picture;
}
