#pragma once

#include "knot/invariants/seeded_simplify.h"

#include <optional>
#include <string>
#include <vector>

namespace vorla {

// The hyperbolic volume of a knot's complement, from Regina's SnapPea kernel.
struct HyperbolicVolume {
    std::optional<double> volume; // when SnapPea found a geometric structure
    // Why there is no volume: no hyperbolic structure found, or not computed.
    std::string note;
};

// Beyond this many crossings the complement's triangulation grows large
// enough that SnapPea takes longer than a census can give one chamber.
inline constexpr int kMaxCrossingsForVolume = 1000;

// SnapPea triangulates the complement of the diagram itself, drawing from a
// generator reseeded before each call, so the same diagram gives the same
// bits. Its solver can miss the structure on one triangulation and find it
// on another (on diagrams of 200 crossings, one point of a chamber found it
// in the first six diagrams where another did not), so the diagrams of the
// knot are tried in turn, the smallest first, up to kVolumeTries of them.
inline constexpr std::size_t kVolumeTries = 24;
HyperbolicVolume ComputeHyperbolicVolume(const std::vector<GaussTokens>& diagrams);

// "2.828122": rounded to six decimals, far inside SnapPea's accuracy (about
// ten digits), so that the same knot reached from other diagrams reads the same.
std::string VolumeText(double volume);

} // namespace vorla
