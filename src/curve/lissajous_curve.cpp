#include "curve/lissajous_curve.h"

#include <cmath>

namespace vorla {

// An axis of amplitude 0 is flat whatever its frequency and phase.
std::array<double, 3> LissajousCurve::Point(double t) const {
    std::array<double, 3> p;
    for (std::size_t i = 0; i < 3; ++i)
        p[i] = amplitude[i] == 0.0 ? 0.0 : amplitude[i] * std::cos(n[i] * t + phase[i]);
    for (const ZTerm& z : zTerms)
        p[2] += z.amplitude * std::cos(z.frequency * t + z.phase);
    return p;
}

std::vector<std::array<double, 3>> SampleEvenly(const LissajousCurve& curve, std::size_t n) {
    std::vector<std::array<double, 3>> points(n);
    const double step = curve.period / double(n);
    for (std::size_t k = 0; k < n; ++k)
        points[k] = curve.Point(step * double(k));
    return points;
}

std::array<double, 3> LissajousCurve::Tangent(double t) const {
    std::array<double, 3> p;
    for (std::size_t i = 0; i < 3; ++i)
        p[i] = -amplitude[i] * n[i] * std::sin(n[i] * t + phase[i]);
    for (const ZTerm& z : zTerms)
        p[2] -= z.amplitude * z.frequency * std::sin(z.frequency * t + z.phase);
    return p;
}

std::array<double, 3> LissajousCurve::Acceleration(double t) const {
    std::array<double, 3> p;
    for (std::size_t i = 0; i < 3; ++i)
        p[i] = -amplitude[i] * n[i] * n[i] * std::cos(n[i] * t + phase[i]);
    for (const ZTerm& z : zTerms)
        p[2] -= z.amplitude * z.frequency * z.frequency * std::cos(z.frequency * t + z.phase);
    return p;
}

double DegreesToRadians(double degrees) {
    if (!std::isfinite(degrees))
        return std::nan("");
    // fmod is exact; angles already in one turn keep every bit, as before.
    const double turn = std::abs(degrees) < 360.0 ? degrees : std::fmod(degrees, 360.0);
    // degrees * pi first, then / 180: a precomputed pi/180 differs in the last bit for some inputs.
    return turn * 3.141592653589793 / 180;
}

std::optional<long> WholeFrequency(double frequency) {
    if (!std::isfinite(frequency) || std::abs(frequency) > kMaxWholeFrequency ||
        std::abs(frequency - std::round(frequency)) > 1e-9)
        return std::nullopt;
    // Within the tolerance of 0 but not 0 (1e-300): no whole frequency. A
    // whole 0 would make the curve a closed loop whose axis stands still.
    if (frequency != 0.0 && std::lround(frequency) == 0)
        return std::nullopt;
    return std::lround(frequency);
}

} // namespace vorla
