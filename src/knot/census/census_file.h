#pragma once

#include "scene/status.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vorla {

// A census as `knot --census --json` writes it, read back and checked.
struct CensusFileType {
    std::string name;
    std::string homfly;
    int crossings = 0; // after simplification
    std::vector<std::string> alexander;
    std::string determinant; // empty for null
    std::string volume;      // empty for null; as written (six decimals)
    std::vector<std::string> candidates;
    std::array<int, 3> frequency{};
    std::array<double, 3> phase{};
    double margin = 0.0;
    long chambers = 0;
    double area = 0.0; // summed over the triples, each torus counting 1
};
struct CensusFile {
    std::string version;
    int maxFrequency = 0;
    long triples = 0;
    long chambers = 0;
    double otherArea = 0.0;
    long unidentifiedChambers = 0;
    double unidentifiedArea = 0.0;
    std::vector<CensusFileType> types;
};

// The largest frequency a census may have.
inline constexpr int kMostCensusFrequency = 60;

// What the knot table says of a type's name: why the type's invariants
// contradict it (empty when they do not), and whether it names a knot, so
// that no other type may have it (a sentence may describe several).
struct CensusNameVerdict {
    std::string contradiction;
    bool namesAKnot = false;
};
using CensusNameCheck = std::function<CensusNameVerdict(const CensusFileType&)>;

// The census in `text`, or why it is none: the first field or record that
// does not hold, named with its place ("type 3 (\"5_2\"): frequency: ..."),
// after `source` (the file's name). Checked record by record as a census
// part is: whole frequencies within the census's bound and pairwise
// coprime, finite phases, counts and areas that a census can have; and,
// with `names`, names that agree with the type's invariants and are unique.
Result<CensusFile> ParseCensusText(std::string_view text, const std::string& source,
                                   const CensusNameCheck& names = {});

} // namespace vorla
