#pragma once

#include "knot/geometry/circle_packing.h"

#include <complex>
#include <vector>

namespace vorla {

// The segments of every edge's path, from crossing to crossing: enough
// that the strand turns by only a few degrees from one to the next.
inline constexpr int kSegmentsPerDrawnEdge = 64;

// An edge of a drawing: from crossing `from`, leaving along `leaving`, to
// crossing `to`, arriving along `arriving` (unit directions), through
// `points` (both crossings included).
struct DrawnEdge {
    int from, to;
    std::complex<double> leaving, arriving;
    std::vector<std::complex<double>> points;
};

// A cubic Bezier curve from `from` leaving along `out` to `to` arriving along
// `in` (unit directions), its handles `reach` long.
struct Handles {
    std::complex<double> p0, p1, p2, p3;
    Handles(std::complex<double> from, std::complex<double> out, std::complex<double> to,
            std::complex<double> in, double reach)
        : p0(from), p1(from + reach * out), p2(to - reach * in), p3(to) {}
    std::complex<double> At(double t) const {
        const double u = 1 - t;
        return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
    }
};

// Appends the curve's points at `segments` even steps of its parameter, its
// start left out.
template <class Curve>
void Append(std::vector<std::complex<double>>& points, const Curve& curve, int segments) {
    for (int k = 1; k <= segments; ++k)
        points.push_back(curve.At(double(k) / segments));
}

// The edge as one smooth curve between crossings at `a` and `b`, leaving
// and arriving as the edge does: a cubic with handles 0.4 of its chord.
std::vector<std::complex<double>> RoundedCurve(const DrawnEdge& edge, std::complex<double> a,
                                               std::complex<double> b);

// Replaces the edge's path through the packing's circles (`crossings` the
// crossings' circles) by its rounded curve where that meets no other
// strand, keeps off the other crossings' circles and the other strands:
// the packing's path bends wherever two circles touch, the curve only where
// the knot turns. Whether it did.
bool RoundEdge(std::vector<DrawnEdge>& edges, std::size_t which,
               const std::vector<PackedCircle>& crossings);

// Moves crossings that crowd each other apart while every edge stays a
// rounded curve that meets no other strand and keeps off the other
// crossings; for drawings whose edges are all rounded. A packing draws a
// twist (a row of bigons) and a clasp inside a small face much smaller than
// the rest; this evens them out, in steps checked to keep the drawing's
// embedding, and stops where the two closest crossings are half the median
// distance to the nearest apart, or a step would break a check.
void SpreadCrossings(std::vector<DrawnEdge>& edges, int crossings);

} // namespace vorla
