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

// A file written under a temporary name beside `path` by whatever writes it
// (a descriptor or a library that takes a name), which replaces `path` only
// at Commit; removed when dropped uncommitted, so a failed or cancelled write
// leaves nothing behind and an existing file as it was.
class PendingFile {
public:
    // The temporary file made, or why it could not be.
    static Result<PendingFile> Create(const std::string& path);
    ~PendingFile();
    PendingFile(PendingFile&& other) noexcept;
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    const std::string& temporaryPath() const { return m_temporary; }
    Status Commit();

private:
    PendingFile(std::string path, std::string temporary);
    std::string m_path, m_temporary; // m_temporary empty once moved from
    bool m_committed = false;
};

} // namespace vorla
