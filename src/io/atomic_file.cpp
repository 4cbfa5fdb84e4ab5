#include "io/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace vorla {

namespace {

// Closes the descriptor and removes the temporary file unless released.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string pattern) : m_path(std::move(pattern)) {
        m_fd = mkstemp(m_path.data());
    }
    ~TemporaryFile() {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_kept)
            ::unlink(m_path.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool valid() const { return m_fd >= 0; }
    int fd() const { return m_fd; }
    const std::string& path() const { return m_path; }
    bool close() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }
    void keep() { m_kept = true; }

private:
    std::string m_path;
    int m_fd = -1;
    bool m_kept = false;
};

Status Reason() {
    return Status::Failure(std::strerror(errno));
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes = bytes.subspan(std::size_t(written));
    }
    return true;
}

// Gives the temporary file the mode a newly created file gets (mkstemp makes
// it private), then renames it over `path`.
Status RenameOver(const std::string& temporary, const std::string& path) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::chmod(temporary.c_str(), 0666 & ~mask) != 0)
        return Reason();
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        return Reason();
    return {};
}

Status Replace(TemporaryFile& temporary, const std::string& path) {
    if (Status renamed = RenameOver(temporary.path(), path); !renamed)
        return renamed;
    temporary.keep();
    return {};
}

} // namespace

Status WriteFileAtomically(const std::string& path,
                           const std::vector<std::span<const std::uint8_t>>& parts) {
    TemporaryFile temporary(path + ".XXXXXX");
    if (!temporary.valid())
        return Reason();
    for (std::span<const std::uint8_t> part : parts) {
        if (!WriteAll(temporary.fd(), part))
            return Reason();
    }
    // No fsync: the rename guards against failed and interrupted writes, which
    // is what is asked; forcing the data to disk would triple the export time.
    if (!temporary.close())
        return Reason();
    return Replace(temporary, path);
}

Result<PendingFile> PendingFile::Create(const std::string& path) {
    TemporaryFile temporary(path + ".XXXXXX");
    if (!temporary.valid() || !temporary.close())
        return Status::Failure(std::strerror(errno));
    temporary.keep();
    return PendingFile(path, temporary.path());
}

PendingFile::PendingFile(std::string path, std::string temporary)
    : m_path(std::move(path)), m_temporary(std::move(temporary)) {}

PendingFile::PendingFile(PendingFile&& other) noexcept
    : m_path(std::move(other.m_path)), m_temporary(std::exchange(other.m_temporary, {})),
      m_committed(other.m_committed) {}

PendingFile::~PendingFile() {
    if (!m_committed && !m_temporary.empty())
        ::unlink(m_temporary.c_str());
}

Status PendingFile::Commit() {
    if (Status renamed = RenameOver(m_temporary, m_path); !renamed)
        return renamed;
    m_committed = true;
    return {};
}

Status WriteFileAtomicallyBy(const std::string& path,
                             const std::function<Status(const std::string& temporary)>& write) {
    Result<PendingFile> pending = PendingFile::Create(path);
    if (!pending)
        return pending.status();
    if (const Status written = write(pending->temporaryPath()); !written)
        return written;
    return pending->Commit();
}

} // namespace vorla
