#pragma once

#include "knot/geometry/knot_curve.h"

#include <optional>

namespace vorla {

// The closest approach of two parts of a curve that are not neighbours
// along it: a pair t, s where the chord is perpendicular to the curve at both
// ends (a local minimum of the distance) and the shorter arc between them is
// at least kArcToChord times the chord, which leaves out the two sides of a
// mere bend.
struct StrandClearance {
    double distance;
    double t;
    double s;
};

inline constexpr double kArcToChord = 1.5;

// Looks only at pairs closer than `searchRadius` (give an upper bound of the
// answer, e.g. the height difference at a crossing), with a spatial grid over
// `samples` points of the curve, refining each discrete local minimum with
// Newton steps. Nothing when no pair qualifies within the radius.
std::optional<StrandClearance> FindStrandClearance(const LissajousCurve& curve, double searchRadius,
                                                   int samples);

// The same by comparing every pair of samples: slow, for tests.
std::optional<StrandClearance> FindStrandClearanceByAllPairs(const LissajousCurve& curve,
                                                             int samples);

} // namespace vorla
