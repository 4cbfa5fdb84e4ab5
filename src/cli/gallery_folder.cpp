#include "cli/gallery_folder.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace vorla {

namespace fs = std::filesystem;

namespace {

bool IsDigits(const std::string& name) {
    return !name.empty() && name.find_first_not_of("0123456789") == std::string::npos;
}

bool IsRegular(const fs::directory_entry& entry) {
    std::error_code error;
    return entry.is_regular_file(error) && !entry.is_symlink(error);
}

bool IsFolder(const fs::directory_entry& entry) {
    std::error_code error;
    return entry.is_directory(error) && !entry.is_symlink(error);
}

} // namespace

std::optional<fs::path> ForeignEntry(const fs::path& folder) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if ((name == kGalleryMarker || name == "index.html") && IsRegular(entry))
            continue;
        if (name != "types" || !IsFolder(entry))
            return fs::path(name);
        for (const fs::directory_entry& type : fs::directory_iterator(entry.path(), error)) {
            const std::string number = type.path().filename().string();
            if (!IsDigits(number) || !IsFolder(type))
                return fs::path("types") / number;
            for (const fs::directory_entry& file : fs::directory_iterator(type.path(), error)) {
                const std::string leaf = file.path().filename().string();
                if (!IsRegular(file) ||
                    std::find(kGalleryTypeFiles.begin(), kGalleryTypeFiles.end(), leaf) ==
                        kGalleryTypeFiles.end())
                    return fs::path("types") / number / leaf;
            }
        }
    }
    if (error)
        return fs::path("."); // unreadable: nothing in it is known to be a gallery's
    return std::nullopt;
}

bool HasGalleryMarker(const fs::path& folder) {
    std::ifstream marker(folder / kGalleryMarker, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(marker)), {});
    return text == kGalleryMarkerText;
}

} // namespace vorla
