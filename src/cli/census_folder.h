#pragma once

#include "cli/cli_error.h"
#include "knot/census/census_part.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace vorla {

// What becomes of a part that is not whole or contradicts itself: a merge
// refuses it; a census going on in its folder sets it aside (renamed, and
// said so on stderr) and works its triple out again.
enum class DamagedPart { Refuse, SetAside };

// Reads every part in a folder a line at a time, keeping only their headers
// in `parts` and handing the records of each triple's first part to `each`
// once the part is found sound (CensusPartCheck); a reason when one is not,
// differs from another part of its triple, or belongs to a census of another
// bound.
std::optional<CliError> ReadCensusFolder(const std::string& dir,
                                         std::map<std::array<int, 3>, CensusPart>& parts,
                                         const std::function<void(ChamberRecord&&)>& each,
                                         DamagedPart damaged);

std::string TripleText(const std::array<int, 3>& n); // "2,3,5"

} // namespace vorla
