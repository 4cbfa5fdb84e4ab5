#include "io/scene_file_record.h"

#include "io/atomic_file.h"
#include "io/regular_file.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace vorla {

namespace {

// Offsets of the record's fields in the file.
enum Offset : std::size_t {
    kRibbon = 0,
    kAmplitude = 8,
    kFrequency = 32,
    kPhase = 56,
    kAxisEnabled = 80,
    kStartColour = 84,
    kMidColour = 88,
    kBackgroundColour = 92,
    kHasImage = 96,
    kGradientRepeat = 100,
    kCurveWidth = 104,
    kImagePath = 108,
    kRotationX = 1136,
    kRotationY = 1144,
    kRotationZ = 1152,
    kDistance = 1160,
    kImageWidth = 1168,
    kImageHeight = 1172,
};
static_assert(kImagePath + SceneFileRecord::kImagePathSize == kRotationX);
static_assert(kImageHeight + 4 == SceneFileRecord::kSize);

void PutU32(std::uint8_t* at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        at[i] = std::uint8_t(v >> (8 * i));
}
void PutU64(std::uint8_t* at, std::uint64_t v) {
    for (int i = 0; i < 8; ++i)
        at[i] = std::uint8_t(v >> (8 * i));
}
std::uint32_t GetU32(const std::uint8_t* at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= std::uint32_t(at[i]) << (8 * i);
    return v;
}
std::uint64_t GetU64(const std::uint8_t* at) {
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v |= std::uint64_t(at[i]) << (8 * i);
    return v;
}
void PutF64(std::uint8_t* at, double v) {
    PutU64(at, std::bit_cast<std::uint64_t>(v));
}
double GetF64(const std::uint8_t* at) {
    return std::bit_cast<double>(GetU64(at));
}

} // namespace

std::array<std::uint8_t, SceneFileRecord::kSize> EncodeSceneRecord(const SceneFileRecord& r) {
    std::array<std::uint8_t, SceneFileRecord::kSize> bytes{};
    std::uint8_t* b = bytes.data();
    b[kRibbon] = r.ribbon;
    for (int i = 0; i < 3; ++i) {
        PutF64(b + kAmplitude + 8 * i, r.amplitude[i]);
        PutF64(b + kFrequency + 8 * i, r.frequency[i]);
        PutF64(b + kPhase + 8 * i, r.phase[i]);
        b[kAxisEnabled + i] = r.axisEnabled[i];
    }
    PutU32(b + kStartColour, r.startColour);
    PutU32(b + kMidColour, r.midColour);
    PutU32(b + kBackgroundColour, r.backgroundColour);
    b[kHasImage] = r.hasImage;
    PutU32(b + kGradientRepeat, std::uint32_t(r.gradientRepeat));
    PutU32(b + kCurveWidth, std::bit_cast<std::uint32_t>(r.curveWidth));
    std::memcpy(b + kImagePath, r.imagePath.data(), r.imagePath.size());
    PutF64(b + kRotationX, r.rotationX);
    PutF64(b + kRotationY, r.rotationY);
    PutF64(b + kRotationZ, r.rotationZ);
    PutF64(b + kDistance, r.distance);
    PutU32(b + kImageWidth, std::uint32_t(r.imageWidth));
    PutU32(b + kImageHeight, std::uint32_t(r.imageHeight));
    return bytes;
}

SceneFileRecord DecodeSceneRecord(std::span<const std::uint8_t, SceneFileRecord::kSize> bytes) {
    const std::uint8_t* b = bytes.data();
    SceneFileRecord r;
    r.ribbon = b[kRibbon];
    for (int i = 0; i < 3; ++i) {
        r.amplitude[i] = GetF64(b + kAmplitude + 8 * i);
        r.frequency[i] = GetF64(b + kFrequency + 8 * i);
        r.phase[i] = GetF64(b + kPhase + 8 * i);
        r.axisEnabled[i] = b[kAxisEnabled + i];
    }
    r.startColour = GetU32(b + kStartColour);
    r.midColour = GetU32(b + kMidColour);
    r.backgroundColour = GetU32(b + kBackgroundColour);
    r.hasImage = b[kHasImage];
    r.gradientRepeat = std::int32_t(GetU32(b + kGradientRepeat));
    r.curveWidth = std::bit_cast<float>(GetU32(b + kCurveWidth));
    std::memcpy(r.imagePath.data(), b + kImagePath, r.imagePath.size());
    r.rotationX = GetF64(b + kRotationX);
    r.rotationY = GetF64(b + kRotationY);
    r.rotationZ = GetF64(b + kRotationZ);
    r.distance = GetF64(b + kDistance);
    r.imageWidth = std::int32_t(GetU32(b + kImageWidth));
    r.imageHeight = std::int32_t(GetU32(b + kImageHeight));
    return r;
}

bool StoreImagePath(SceneFileRecord& record, const std::string& path) {
    if (path.size() + 1 > record.imagePath.size() || path.find('\0') != std::string::npos)
        return false;
    std::memcpy(record.imagePath.data(), path.c_str(), path.size() + 1);
    return true;
}

std::optional<std::string> RecordedImagePath(const SceneFileRecord& record) {
    if (record.hasImage == 0)
        return std::nullopt;
    const auto end = std::find(record.imagePath.begin(), record.imagePath.end(), '\0');
    if (end == record.imagePath.end())
        return std::nullopt; // no NUL in its bytes: no picture
    return std::string(record.imagePath.begin(), end);
}

bool IsBareFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

Status WriteSceneFile(const SceneFileRecord& record, const std::string& path,
                      std::span<const std::uint8_t> after) {
    const auto bytes = EncodeSceneRecord(record);
    if (after.empty())
        return WriteFileAtomically(path, {std::span<const std::uint8_t>(bytes)});
    return WriteFileAtomically(path, {std::span<const std::uint8_t>(bytes), after});
}

Status ReadSceneRecord(SceneFileRecord& record, const std::string& path,
                       std::vector<std::uint8_t>* after, std::size_t afterMost) {
    Result<FileHandle> opened = OpenRegularFile(path);
    if (!opened)
        return opened.status();
    const FileHandle& file = *opened;
    std::array<std::uint8_t, SceneFileRecord::kSize> bytes{};
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file.get());
    if (got != bytes.size()) {
        if (std::ferror(file.get()))
            return {false, std::strerror(errno)};
        return {false, "it is not a scene file: " + std::to_string(got) + " bytes, a scene has " +
                           std::to_string(SceneFileRecord::kSize)};
    }
    if (after) {
        after->resize(afterMost);
        after->resize(std::fread(after->data(), 1, afterMost, file.get()));
        if (std::ferror(file.get()))
            return {false, std::strerror(errno)};
    }
    record = DecodeSceneRecord(bytes);
    return {};
}

bool ReadSceneFile(SceneFileRecord& record, const std::string& path) {
    return ReadSceneRecord(record, path).ok;
}

} // namespace vorla
