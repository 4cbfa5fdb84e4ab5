#include "io/regular_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorla {

namespace {

std::string KindReason(mode_t mode) {
    if (S_ISREG(mode))
        return "";
    if (S_ISDIR(mode))
        return "it is a directory, not a file";
    if (S_ISFIFO(mode))
        return "it is a named pipe (FIFO), not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "it is a device, not a file";
    if (S_ISSOCK(mode))
        return "it is a socket, not a file";
    return "it is not an ordinary file";
}

} // namespace

Status CheckOrdinaryFile(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return {};
    if (std::string reason = KindReason(status.st_mode); !reason.empty())
        return Status::Failure(std::move(reason));
    return {};
}

Result<FileHandle> OpenRegularFile(const std::string& path) {
    // Non-blocking, so that opening a FIFO with no writer returns at once;
    // the file's kind is then checked on what was opened, not on the name.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return Status::Failure(std::strerror(errno));
    struct stat status {};
    std::string reason = ::fstat(descriptor, &status) == 0 ? KindReason(status.st_mode)
                                                           : std::string(std::strerror(errno));
    if (reason.empty() && ::fcntl(descriptor, F_SETFL, 0) != 0)
        reason = std::strerror(errno);
    if (!reason.empty()) {
        ::close(descriptor);
        return Status::Failure(reason);
    }
    FileHandle file(::fdopen(descriptor, "rb"));
    if (!file) {
        const int error = errno;
        ::close(descriptor);
        return Status::Failure(std::strerror(error));
    }
    return file;
}

Result<std::string> ReadRegularFile(const std::string& path) {
    Result<FileHandle> file = OpenRegularFile(path);
    if (!file)
        return Status::Failure(path + ": " + file.error());
    std::string text;
    std::array<char, 65536> buffer{};
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), file->get())) > 0;)
        text.append(buffer.data(), n);
    if (std::ferror(file->get()))
        return Status::Failure(path + ": could not be read: " + std::strerror(errno));
    return text;
}

StdioInput::int_type StdioInput::underflow() {
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    const std::size_t n = std::fread(m_buffer.data(), 1, m_buffer.size(), m_file);
    if (n == 0)
        return traits_type::eof(); // at the end, or an error: the stream's reader checks ferror
    setg(m_buffer.data(), m_buffer.data(), m_buffer.data() + n);
    return traits_type::to_int_type(*gptr());
}

} // namespace vorla
