#include "mesh/tube_resolution.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vorla {

namespace {

// The density is integrated on this many equal steps of t per unit of the
// largest frequency: far finer than any chord, so that the curvature's peaks
// are seen.
constexpr int kStepsPerTurn = 4096;
constexpr int kMaxDensitySteps = 4'000'000;
// No chord is longer than this share of the tube's diameter, so that rings
// stay round where the line is straight and the frames turn smoothly.
constexpr double kLongestChordInDiameters = 1.0;

double Norm(const std::array<double, 3>& v) {
    return std::hypot(v[0], v[1], v[2]);
}

} // namespace

int RingSides(double radius, double tolerance) {
    for (int sides = 8; sides < 256; ++sides) {
        const double corner = RingVertexRadius(radius, sides);
        const double edgeMiddle = corner * std::cos(std::numbers::pi / sides);
        if (corner - radius <= tolerance && radius - edgeMiddle <= tolerance)
            return sides;
    }
    return 256;
}

double RingVertexRadius(double radius, int sides) {
    const double angle = 2.0 * std::numbers::pi / sides;
    return radius * std::sqrt(2.0 * std::numbers::pi / (sides * std::sin(angle)));
}

std::vector<double> CurvatureSpacedParameters(const LissajousCurve& curve, double scale,
                                              double tubeRadius, double tolerance, int maxSamples) {
    double fastest = std::max({std::abs(curve.n[0]) * (curve.amplitude[0] != 0.0),
                               std::abs(curve.n[1]) * (curve.amplitude[1] != 0.0),
                               std::abs(curve.n[2]) * (curve.amplitude[2] != 0.0), 1.0});
    for (const ZTerm& t : curve.zTerms)
        fastest = std::max(fastest, std::abs(t.frequency) * (t.amplitude != 0.0));
    const int steps = int(std::clamp(fastest * kStepsPerTurn * curve.period / kTwoPi, 1024.0,
                                     double(kMaxDensitySteps)));
    const double dt = curve.period / steps;
    const double longest = 2.0 * tubeRadius * kLongestChordInDiameters;

    // Chords needed per unit of t: speed over the longest chord allowed there.
    std::vector<double> density(std::size_t(steps) + 1);
    for (int j = 0; j <= steps; ++j) {
        const double t = dt * j;
        const std::array<double, 3> v = curve.Tangent(t), a = curve.Acceleration(t);
        const double speed = Norm(v) * scale;
        const std::array<double, 3> cross = {v[1] * a[2] - v[2] * a[1], v[2] * a[0] - v[0] * a[2],
                                             v[0] * a[1] - v[1] * a[0]};
        // Curvature in 1/mm: |v x a| / |v|^3 on the curve's scale, over the scale.
        const double rawSpeed = Norm(v);
        const double curvature =
            rawSpeed > 0.0 ? Norm(cross) / (rawSpeed * rawSpeed * rawSpeed) / scale : 0.0;
        double chord = longest;
        if (curvature > 0.0)
            chord = std::min(
                chord, std::sqrt(8.0 * tolerance / (curvature * (1.0 + tubeRadius * curvature))));
        density[std::size_t(j)] = speed / chord;
    }
    std::vector<double> cumulative(density.size(), 0.0);
    for (std::size_t j = 1; j < density.size(); ++j)
        cumulative[j] = cumulative[j - 1] + 0.5 * (density[j - 1] + density[j]) * dt;

    const double total = cumulative.back();
    if (!(total + 1.0 <= double(maxSamples)))
        return {};
    const int count = std::max(int(std::ceil(total)) + 1, 8);
    // Open curves keep both ends: count - 1 chords; closed ones count chords.
    const int chords = curve.closed ? count : count - 1;
    std::vector<double> parameters;
    parameters.reserve(std::size_t(count));
    std::size_t j = 0;
    for (int i = 0; i < count; ++i) {
        const double target = total * i / chords;
        while (j + 1 < cumulative.size() && cumulative[j + 1] < target)
            ++j;
        if (j + 1 >= cumulative.size()) {
            parameters.push_back(curve.period);
            continue;
        }
        const double span = cumulative[j + 1] - cumulative[j];
        const double within = span > 0.0 ? (target - cumulative[j]) / span : 0.0;
        parameters.push_back(dt * (double(j) + std::clamp(within, 0.0, 1.0)));
    }
    return parameters;
}

} // namespace vorla
