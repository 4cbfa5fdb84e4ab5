#pragma once

#include "knot/census/knot_census.h"
#include "scene/status.h"

#include <array>
#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace vorla {

// One triple's part of a census as JSON Lines: a first line naming the
// census and the triple, then one line per class of chambers. A census split
// over processes or machines is the union of such parts, and numbers are
// written so that reading them back gives the same bits: the merged census
// is the one a single run prints.
struct CensusPart {
    int maxFrequency = 0;
    std::array<int, 3> frequency = {1, 1, 1};
    std::vector<ChamberRecord> records;
    // FNV-1a of its text as CensusPartText writes it, set when read: two
    // parts of a triple are compared without keeping either.
    std::uint64_t digest = 0xcbf29ce484222325ULL;
};

std::string CensusPartText(const CensusPart& part);

// The part, or why the text is not a whole part.
Result<CensusPart> ParseCensusPart(const std::string& text);
// The same, read a line at a time: a large part needs no copy of its text.
Result<CensusPart> ReadCensusPart(std::istream& lines);
// Hands each record to `each` as it is read, in chamber order (a part out of
// that order is refused), and keeps none: the part returned holds no records.
Result<CensusPart> ReadCensusPart(std::istream& lines,
                                  const std::function<void(ChamberRecord&&)>& each);

// "triple-2-3-5.jsonl"
std::string CensusPartFileName(const std::array<int, 3>& frequency);

} // namespace vorla
