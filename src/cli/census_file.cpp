#include "cli/census_file.h"

#include "io/regular_file.h"
#include "knot/census/census_names.h"

namespace vorla {

Result<CensusFile> ReadCensusFile(const std::string& path) {
    const Result<std::string> text = ReadRegularFile(path);
    if (!text)
        return text.status();
    return ParseCensusText(*text, path, TableNameVerdict);
}

} // namespace vorla
