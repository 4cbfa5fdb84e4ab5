#include "io/picture_file.h"

#include "io/png_file.h"
#include "io/regular_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace vorla {

namespace {

using PictureResult = Result<std::unique_ptr<DecodedPicture>>;

// A PNG file's compressed size cannot sensibly pass its decoded one by much;
// this bounds the bytes read before the decoder's own checks.
constexpr long kMaxPngFileBytes = long(kMaxPictureBytes);

PictureResult DecodePngPicture(std::FILE* file, int maxSide) {
    if (std::fseek(file, 0, SEEK_END) != 0)
        return Status::Failure(std::strerror(errno));
    const long size = std::ftell(file);
    if (size < 0 || std::fseek(file, 0, SEEK_SET) != 0)
        return Status::Failure(std::strerror(errno));
    if (size > kMaxPngFileBytes)
        return Status::Failure("the PNG file is larger than any picture it may hold");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size())
        return Status::Failure("the PNG file could not be read whole");
    Result<DecodedPng> decoded = DecodePng(bytes, kMaxPictureBytes);
    if (!decoded)
        return Status::Failure("it is not a readable PNG picture: " + decoded.error());
    const DecodedPng& png = *decoded;
    if (png.width > maxSide || png.height > maxSide)
        return Status::Failure("the picture is " + std::to_string(png.width) + " x " +
                               std::to_string(png.height) + " pixels; the largest side shown is " +
                               std::to_string(maxSide));
    auto picture = std::make_unique<DecodedPicture>();
    picture->width = picture->sourceWidth = png.width;
    picture->height = picture->sourceHeight = png.height;
    picture->rgb = PixelBuffer(png.rgb.size());
    std::copy(png.rgb.begin(), png.rgb.end(), picture->rgb.data());
    return picture;
}

PictureResult DecodeAnyPicture(const std::string& path, int maxSide) {
    Result<FileHandle> opened = OpenRegularFile(path);
    if (!opened)
        return opened.status();
    FileHandle& file = *opened;
    std::uint8_t start[8] = {};
    const std::size_t got = std::fread(start, 1, sizeof start, file.get());
    static constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (got == sizeof start && std::memcmp(start, kPngSignature, sizeof start) == 0)
        return DecodePngPicture(file.get(), maxSide);
    if (got >= 3 && start[0] == 0xFF && start[1] == 0xD8 && start[2] == 0xFF) {
        file.reset();
        std::unique_ptr<DecodedPicture> picture = DecodeJpegFile(path, maxSide);
        if (!picture)
            return Status::Failure("it is not a readable JPEG picture (damaged, cut short, too "
                                   "large, or of a kind this program does not decode)");
        return picture;
    }
    return Status::Failure("it is neither a JPEG nor a PNG picture");
}

} // namespace

Result<std::unique_ptr<DecodedPicture>> DecodePictureFile(const std::string& path, int maxSide) {
    try {
        return DecodeAnyPicture(path, maxSide);
    } catch (const std::bad_alloc&) {
        return Status::Failure("there is not enough memory for the picture");
    }
}

} // namespace vorla
