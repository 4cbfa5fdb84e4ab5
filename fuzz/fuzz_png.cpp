// PNG pictures: any bytes decode or fail; a decoded picture's buffer is its
// width x height x 3; what encodes decodes back the same.
#include "io/png_file.h"

#include <cstdlib>

using namespace vorla;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Result<DecodedPng> decoded = DecodePng({data, size}, std::size_t(16) << 20);
    if (decoded) {
        const DecodedPng& png = *decoded;
        if (png.rgb.size() != std::size_t(png.width) * std::size_t(png.height) * 3)
            std::abort();
        if (png.rgb.size() <= (1u << 20)) {
            const Result<std::vector<std::uint8_t>> encoded =
                EncodePng(png.rgb, png.width, png.height);
            if (!encoded)
                std::abort();
            const Result<DecodedPng> again = DecodePng(*encoded, std::size_t(16) << 20);
            if (!again || again->rgb != png.rgb)
                std::abort();
        }
    }
    return 0;
}
