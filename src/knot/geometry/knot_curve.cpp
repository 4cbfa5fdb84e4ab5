/*
 * Copies a curve's values between a scene and a KnotCurve, and evaluates a ClosedCurve by
 * converting it to a LissajousCurve, whose formulas give point, tangent and acceleration.
 */
#include "knot/geometry/knot_curve.h"

#include <cmath>

namespace vorla {

KnotCurve KnotCurveOf(const Scene& scene) {
    // Filled by position: frequency, phase and amplitude share one type, so reordering KnotCurve's
    // fields would still compile but mix them up.
    return {scene.frequency, scene.phase, scene.amplitude, scene.axisEnabled, scene.zTerms};
}

void PutInScene(const KnotCurve& curve, Scene& scene) {
    scene.amplitude = curve.amplitude;
    scene.frequency = curve.frequency;
    scene.phase = curve.phaseDegrees;
    scene.axisEnabled = curve.axisEnabled;
    scene.zTerms = curve.zTerms;
}

// One formula for both: the closed curve is a smooth one with whole frequencies.
std::array<double, 3> ClosedCurve::Point(double t) const {
    return LissajousCurveOf(*this).Point(t);
}

std::array<double, 3> ClosedCurve::Tangent(double t) const {
    return LissajousCurveOf(*this).Tangent(t);
}

std::array<double, 3> ClosedCurve::Acceleration(double t) const {
    return LissajousCurveOf(*this).Acceleration(t);
}

LissajousCurve LissajousCurveOf(const ClosedCurve& curve) {
    LissajousCurve smooth;
    for (std::size_t a = 0; a < 3; ++a)
        smooth.n[a] = double(curve.n[a]);
    // Already in radians, like the z terms' phases, so both are copied unconverted.
    smooth.phase = curve.phase;
    smooth.amplitude = curve.amplitude;
    smooth.zTerms = curve.zTerms;
    return smooth;
}

} // namespace vorla
