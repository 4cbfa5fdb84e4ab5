#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace vorla {

// What a gallery writes, so that a run replaces only what one wrote: its
// marker, index.html and types/N/ with the four files of a type.
inline constexpr const char* kGalleryMarker = ".vorla3d-gallery";
inline constexpr const char* kGalleryMarkerText = "a gallery of vorla3d-cli\n";

// The first entry of the folder that no gallery writes (a user's
// notes.txt, a folder of their own), relative to it; none when all are a
// gallery's.
std::optional<std::filesystem::path> ForeignEntry(const std::filesystem::path& folder);

// A folder that a gallery wrote: its marker as a gallery writes it, and
// nothing a gallery does not write. A copied marker among other files is
// not one.
bool IsGallery(const std::filesystem::path& folder);

// About what a gallery of `types` types takes on disk.
inline constexpr std::uintmax_t kGalleryBytesPerType = 185 * 1024;

} // namespace vorla
