#pragma once

#include "knot/knot_census.h"

#include <array>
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
};

std::string CensusPartText(const CensusPart& part);

// Nothing and a reason in `error` when the text is not a whole part.
std::optional<CensusPart> ParseCensusPart(const std::string& text, std::string& error);
// The same, read a line at a time: a large part needs no copy of its text.
std::optional<CensusPart> ReadCensusPart(std::istream& lines, std::string& error);

// "triple-2-3-5.jsonl"
std::string CensusPartFileName(const std::array<int, 3>& frequency);

} // namespace vorla
