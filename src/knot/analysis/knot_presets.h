#pragma once

#include "scene/z_terms.h"

#include <array>
#include <span>
#include <vector>

namespace vorla {

// Named knots: frequencies and phases (degrees) that give the knot, with the
// polynomial its name promises (checked by a test). The knots no Lissajous
// curve gives (the trefoil, ...) come with z terms.
struct KnotPreset {
    const char* title; // as the Presets menu shows it
    std::array<double, 3> frequency;
    std::array<double, 3> phaseDegrees;
    std::vector<long> alexander;
    std::array<double, 3> amplitude = {100.0, 100.0, 100.0}; // percent
    ZTerms zTerms = {};
};

std::span<const KnotPreset> KnotPresets();

} // namespace vorla
