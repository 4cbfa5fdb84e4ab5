#pragma once

#include "curve/lissajous_curve.h"

#include <vector>

namespace vorla {

// How finely a printed tube follows the exact one: ring sides from the
// radius, centre-line samples from the curvature. Lengths in millimetres.

// The fewest sides (at least 8, at most 256) whose ring, at
// RingVertexRadius, lies within `tolerance` of the circle of `radius`
// inside and out.
int RingSides(double radius, double tolerance);

// The vertices' distance from the centre that gives the polygon the circle's
// area, so that the tube's volume is the exact one: corners about
// r (pi / sides)^2 / 3 outside the circle, edge middles half that inside.
double RingVertexRadius(double radius, int sides);

// Parameters t in [0, curve.period) (closed) or [0, period] (open) at which
// the chords of the curve, scaled by `scale` to millimetres, keep a tube of
// `tubeRadius` within `tolerance` of the exact tube: a chord of length h
// across curvature k departs from the arc by h^2 k / 8, and the tube's outer
// side, at radius r, by (1 + r k) as much. Spaced by arc length where the
// curve is straight, closer where it bends. Empty when that takes more than
// `maxSamples` points: fewer would not keep the tolerance.
std::vector<double> CurvatureSpacedParameters(const LissajousCurve& curve, double scale,
                                              double tubeRadius, double tolerance, int maxSamples);

} // namespace vorla
