#pragma once

#include "scene/z_terms.h"

#include <array>
#include <numbers>
#include <numeric>
#include <optional>
#include <vector>

namespace vorla {

inline constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The three-dimensional Lissajous curve x = A cos(nx t + px), y = B cos(ny t +
// py), z = C cos(nz t + pz) over t in [0, period]: closed (the end joins the
// start) or open. With z terms, z gains sum_j Cj cos(mj t + qj): a Fourier
// curve with the same xy shadow. The one formula the curve model, the knot
// analysis and the printable tube evaluate.
struct LissajousCurve {
    std::array<double, 3> n = {1.0, 1.0, 1.0};
    std::array<double, 3> phase = {0.0, 0.0, 0.0}; // radians
    std::array<double, 3> amplitude = {1.0, 1.0, 1.0};
    ZTerms zTerms; // phases in radians
    double period = kTwoPi;
    bool closed = true;

    std::array<double, 3> Point(double t) const;
    std::array<double, 3> Tangent(double t) const;      // d/dt
    std::array<double, 3> Acceleration(double t) const; // d2/dt2
};

// n points of the curve at t = k period / n, k = 0 .. n - 1: a closed curve
// once round, its end not repeating its start.
std::vector<std::array<double, 3>> SampleEvenly(const LissajousCurve& curve, std::size_t n);

// An angle in degrees as radians, reduced modulo 360 first: the reduction is
// exact for every finite double, so a phase of 1e308 degrees stays a phase
// in [0, 2 pi) and never overflows into an infinity. Not finite stays NaN.
double DegreesToRadians(double degrees);

// Whole frequencies beyond this are not taken as closing: their products
// would overflow the crossing counts' arithmetic.
inline constexpr double kMaxWholeFrequency = 1e9;

// The frequency as a whole number when it is one (within 1e-9, as typed
// values and sweeps arrive), of at most kMaxWholeFrequency in size; nothing
// otherwise, also for a frequency near 0 that is not 0.
std::optional<long> WholeFrequency(double frequency);

// Whether no two of the whole frequencies share a factor: then the curve
// closes once, and its phases' chambers are those of the triple.
constexpr bool PairwiseCoprime(const std::array<int, 3>& n) {
    return std::gcd(n[0], n[1]) == 1 && std::gcd(n[1], n[2]) == 1 && std::gcd(n[0], n[2]) == 1;
}

} // namespace vorla
