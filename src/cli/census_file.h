#pragma once

#include "knot/census/census_file.h"
#include "scene/status.h"

#include <string>

namespace vorla {

// The census in the file, or why it is none, naming the file: what is not
// an ordinary file is refused before it is read, and the text is checked
// record by record (ParseCensusText).
Result<CensusFile> ReadCensusFile(const std::string& path);

} // namespace vorla
