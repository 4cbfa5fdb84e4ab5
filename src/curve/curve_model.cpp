#include "curve/curve_model.h"

#include <cmath>

namespace vorla {

CurveModel::CurveModel()
    : amplitude{1.0, 1.0, 1.0}, frequency{1.0, 1.0, 1.0}, phase{1.0, 1.0, 1.0},
      axisEnabled{true, true, true}, startColour{1.0f, 1.0f, 1.0f}, midColour{1.0f, 1.0f, 1.0f},
      gradientRepeat(1), curveWidth(1.0f), dirty(true) {}

void CurveModel::SetAmplitudes(double x, double y, double z) {
    amplitude[0] = x;
    amplitude[1] = y;
    amplitude[2] = z;
    dirty = true;
}

void CurveModel::SetFrequencies(double x, double y, double z) {
    frequency[0] = x;
    frequency[1] = y;
    frequency[2] = z;
    dirty = true;
}

void CurveModel::SetPhases(double x, double y, double z) {
    phase[0] = DegreesToRadians(x);
    phase[1] = DegreesToRadians(y);
    phase[2] = DegreesToRadians(z);
    dirty = true;
}

void CurveModel::SetAxesEnabled(bool x, bool y, bool z) {
    axisEnabled[0] = x;
    axisEnabled[1] = y;
    axisEnabled[2] = z;
    dirty = true;
}

void CurveModel::SetZTerms(const ZTerms& terms) {
    zTerms = terms;
    for (ZTerm& t : zTerms)
        t.phase = DegreesToRadians(t.phase);
    dirty = true;
}

void CurveModel::SetStartColour(float red, float green, float blue) {
    startColour[0] = red;
    startColour[1] = green;
    startColour[2] = blue;
    dirty = true;
}

void CurveModel::SetMidColour(float red, float green, float blue) {
    midColour[0] = red;
    midColour[1] = green;
    midColour[2] = blue;
    dirty = true;
}

void CurveModel::SetGradientRepeat(std::int32_t n) {
    gradientRepeat = n > 0 ? n : 1;
    dirty = true;
}

void CurveModel::SetCurveWidth(std::int32_t w) {
    curveWidth = static_cast<float>(w);
    dirty = true;
}

LissajousCurve CurveModel::Curve() const {
    LissajousCurve curve;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        curve.n[axis] = frequency[axis];
        curve.phase[axis] = phase[axis];
        curve.amplitude[axis] = axisEnabled[axis] ? amplitude[axis] : 0.0;
    }
    if (axisEnabled[2])
        curve.zTerms = zTerms;
    return curve;
}

Vector3 CurveModel::EvaluatePoint(double t) const {
    const std::array<double, 3> p = Curve().Point(t);
    return {p[0], p[1], p[2]};
}

} // namespace vorla
