#pragma once

#include "io/atomic_file.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vorla {

// A scene file: one record of exactly 1176 bytes, little-endian, no header.
struct SceneFileRecord {
    static constexpr std::size_t kSize = 1176;
    static constexpr std::size_t kImagePathSize = 1028; // at most 1027 bytes and a NUL

    std::uint8_t ribbon = 0;
    double amplitude[3] = {};
    double frequency[3] = {};
    double phase[3] = {}; // degrees
    std::uint8_t axisEnabled[3] = {};
    std::uint32_t startColour = 0; // 0x00BBGGRR
    std::uint32_t midColour = 0;
    std::uint32_t backgroundColour = 0;
    std::uint8_t hasImage = 0;
    std::int32_t gradientRepeat = 0;
    float curveWidth = 0.0f;
    std::array<char, kImagePathSize> imagePath = {};
    double rotationX = 0.0;
    double rotationY = 0.0;
    double rotationZ = 0.0;
    double distance = 0.0;
    std::int32_t imageWidth = 0;
    std::int32_t imageHeight = 0;
};

// Field by field at the file's offsets; padding is written as zeros.
std::array<std::uint8_t, SceneFileRecord::kSize> EncodeSceneRecord(const SceneFileRecord& record);
SceneFileRecord DecodeSceneRecord(std::span<const std::uint8_t, SceneFileRecord::kSize> bytes);

// Stores `path` with its NUL when it fits; false (nothing stored) when it does not.
bool StoreImagePath(SceneFileRecord& record, const std::string& path);

// The picture a loaded record names: nothing when it records none or its
// imagePath has no NUL; otherwise the bytes up to the NUL.
std::optional<std::string> RecordedImagePath(const SceneFileRecord& record);

// Whether a recorded picture name may be opened: a bare file name in the
// scene's folder, never a path that leads elsewhere.
bool IsBareFileName(const std::string& name);

// Writes the record atomically: the file is complete or not there, and an
// existing file is replaced only by a complete new one.
// `after`: bytes written after the record, in the same write.
Status WriteSceneFile(const SceneFileRecord& record, const std::string& path,
                      std::span<const std::uint8_t> after = {});

// Reads the first 1176 bytes of the file. A file that cannot be read or is
// shorter than a record leaves `record` untouched and gives false.
bool ReadSceneFile(SceneFileRecord& record, const std::string& path);
// The same, with the reason when there is no record. `after`, when given,
// gets the bytes that follow the record, up to `afterMost` of them.
Status ReadSceneRecord(SceneFileRecord& record, const std::string& path,
                       std::vector<std::uint8_t>* after = nullptr, std::size_t afterMost = 0);

} // namespace vorla
