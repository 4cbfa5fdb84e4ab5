#pragma once

#include "knot/geometry/knot_curve.h"

#include <array>

namespace vorla {

// A curve of unit amplitudes with the given frequencies and phases in degrees.
inline KnotCurve Curve(std::array<double, 3> n, std::array<double, 3> phaseDegrees) {
    KnotCurve c;
    c.frequency = n;
    c.phaseDegrees = phaseDegrees;
    c.amplitude = {1.0, 1.0, 1.0};
    return c;
}

} // namespace vorla
