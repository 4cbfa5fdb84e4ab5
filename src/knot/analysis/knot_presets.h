#pragma once

#include <array>
#include <span>
#include <vector>

namespace vorla {

// Named Lissajous knots: frequencies and phases (degrees) that give the knot,
// with the polynomial its name promises (checked by a test).
struct KnotPreset {
    const char* title; // as the Presets menu shows it
    std::array<double, 3> frequency;
    std::array<double, 3> phaseDegrees;
    std::vector<long> alexander;
};

std::span<const KnotPreset> KnotPresets();

} // namespace vorla
