#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace vorla {

// What a gallery writes, so that a run replaces only what one wrote: its
// marker, index.html and types/N/ with the four files of a type.
inline constexpr const char* kGalleryMarker = ".vorla3d-gallery";
inline constexpr const char* kGalleryMarkerText = "a gallery of vorla3d-cli\n";
// The files of a type's folder, types/N/, in the order they are written.
inline constexpr std::array<const char*, 4> kGalleryTypeFiles = {"table.svg", "curve.svg",
                                                                 "index.html", "knot.html"};

// The first entry of the folder that no gallery writes (a user's
// notes.txt, a folder of their own), relative to it; none when all are a
// gallery's.
std::optional<std::filesystem::path> ForeignEntry(const std::filesystem::path& folder);

// Whether the folder holds a gallery's marker as a gallery writes it. With
// no ForeignEntry too, it is a gallery; a copied marker among other files
// is not one.
bool HasGalleryMarker(const std::filesystem::path& folder);
inline bool IsGallery(const std::filesystem::path& folder) {
    return HasGalleryMarker(folder) && !ForeignEntry(folder);
}

// About what a gallery of `types` types takes on disk.
inline constexpr std::uintmax_t kGalleryBytesPerType = 185 * 1024;

} // namespace vorla
