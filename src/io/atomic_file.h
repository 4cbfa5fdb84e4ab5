#pragma once

#include "scene/status.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace vorla {

// Writes `parts` one after the other into a temporary file beside `path` and
// renames it over `path` once everything is written and closed, so a failed
// write never destroys an existing file.
Status WriteFileAtomically(const std::string& path,
                           const std::vector<std::span<const std::uint8_t>>& parts);

// The same for a library that writes files only by name: `write` fills the
// temporary file at the path it is given, which then replaces `path`.
Status WriteFileAtomicallyBy(const std::string& path,
                             const std::function<Status(const std::string& temporary)>& write);

} // namespace vorla
