#include "cli/census_file.h"

#include "io/regular_file.h"
#include "knot/census/census_names.h"

#include <cerrno>
#include <cstring>

namespace vorla {

Result<CensusFile> ReadCensusFile(const std::string& path) {
    Result<FileHandle> file = OpenRegularFile(path);
    if (!file)
        return Status::Failure(path + ": " + file.error());
    std::string text;
    char buffer[65536];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, file->get())) > 0)
        text.append(buffer, read);
    if (std::ferror(file->get()))
        return Status::Failure(path + ": could not be read: " + std::strerror(errno));
    return ParseCensusText(text, path, TableNameVerdict);
}

} // namespace vorla
