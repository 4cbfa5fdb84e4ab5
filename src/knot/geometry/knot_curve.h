#pragma once

#include "curve/lissajous_curve.h"
#include "scene/scene.h"

#include <array>

namespace vorla {

// The curve as knot theory sees it: x = A cos(nx t + px), y = B cos(ny t + py),
// z = C cos(nz t + pz) + the z terms, t over one period; phases in degrees
// as the settings window shows them, amplitudes in any unit.
struct KnotCurve {
    std::array<double, 3> frequency = {1.0, 2.0, 2.0};
    std::array<double, 3> phaseDegrees = {0.0, 90.0, 0.0};
    std::array<double, 3> amplitude = {1.0, 1.0, 0.5};
    std::array<bool, 3> axisEnabled = {true, true, true};
    ZTerms zTerms; // phases in degrees
};

KnotCurve KnotCurveOf(const Scene& scene);
// The other way: the curve's values into the scene, the rest (colours,
// view, picture) as the scene had them.
void PutInScene(const KnotCurve& curve, Scene& scene);

// A closed curve with whole positive frequencies and its phases in radians:
// what the analysis works on once the curve is known to close.
struct ClosedCurve {
    std::array<int, 3> n = {1, 1, 1};
    std::array<double, 3> phase = {0.0, 0.0, 0.0}; // radians
    std::array<double, 3> amplitude = {1.0, 1.0, 1.0};
    ZTerms zTerms; // whole positive frequencies, phases in radians

    std::array<double, 3> Point(double t) const;
    std::array<double, 3> Tangent(double t) const;      // d/dt
    std::array<double, 3> Acceleration(double t) const; // d2/dt2
};

LissajousCurve LissajousCurveOf(const ClosedCurve& curve);

inline constexpr const char* kAxisNames[3] = {"x", "y", "z"};

} // namespace vorla
