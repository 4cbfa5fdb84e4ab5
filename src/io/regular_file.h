#pragma once

#include "scene/status.h"

#include <array>
#include <cstdio>
#include <memory>
#include <streambuf>
#include <string>

namespace vorla {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Refuses a path that is not an ordinary file to read ("it is a directory",
// "it is a named pipe (FIFO), not a file", ...); ok for an ordinary file and
// for a path that names nothing, which opening then reports.
Status CheckOrdinaryFile(const std::string& path);

// Opens an ordinary file for reading. A FIFO, a directory or a device is
// refused before anything is read from it, so that a FIFO with no writer
// never blocks the program.
Result<FileHandle> OpenRegularFile(const std::string& path);

// The whole text of an ordinary file (OpenRegularFile), or why there is
// none: "<path>: <reason>".
Result<std::string> ReadRegularFile(const std::string& path);

// A read-only stream buffer over an open file, so that it can be read a line
// at a time with the standard streams. The file stays the caller's.
class StdioInput : public std::streambuf {
public:
    explicit StdioInput(std::FILE* file) : m_file(file) {}

protected:
    int_type underflow() override;

private:
    std::FILE* m_file;
    std::array<char, 65536> m_buffer{};
};

} // namespace vorla
