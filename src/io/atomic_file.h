#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct FileResult {
    bool ok = true;
    std::string error; // why it failed, in words for the user
};

// Writes `parts` one after the other into a temporary file beside `path` and
// renames it over `path` once everything is written and closed, so a failed
// write never destroys an existing file. Returns an empty string on success,
// otherwise the reason.
std::string WriteFileAtomically(const std::string& path,
                                const std::vector<std::span<const std::uint8_t>>& parts);
