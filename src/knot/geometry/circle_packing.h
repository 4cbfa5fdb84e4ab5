#pragma once

#include "scene/status.h"

#include <complex>
#include <vector>

namespace vorla {

// A circle of a packing in the plane.
struct PackedCircle {
    std::complex<double> centre;
    double radius = 0.0;
};

// The maximal circle packing of a triangulated sphere (Koebe, Andreev,
// Thurston): one circle per vertex, two circles touching where the
// triangulation has an edge, `outer` the unit circle with its neighbours
// touching it from inside. It is unique up to the disc's Moebius maps, so it
// is kept in the disc's hyperbolic terms, from which any of them is drawn.
struct DiscPacking {
    int outer = -1;
    // exp(-r) for each vertex's hyperbolic radius r: 0 for the horocycles
    // (the circles touching the unit circle), unused for `outer`.
    std::vector<double> s;
    // Each inner vertex's hyperbolic centre; for a horocycle where it
    // touches the unit circle.
    std::vector<std::complex<double>> at;
    // For a horocycle, the inner vertex it was laid out from.
    std::vector<int> laidOutFrom;

    // The circle of vertex v in the plane after the Moebius map of the disc
    // that takes the point `toCentre` to 0 (`outer` stays the unit circle).
    PackedCircle CircleOf(int v, std::complex<double> toCentre) const;
    std::vector<PackedCircle> Circles(std::complex<double> toCentre) const;
};

// `flowers[v]` lists v's neighbours in counterclockwise order round v; the
// triangulation must be simplicial. Radii are found to within 1e-11 of the
// angle sums by Gauss-Seidel sweeps; a failure names a triangulation that
// cannot be laid out.
Result<DiscPacking> MaximalCirclePacking(const std::vector<std::vector<int>>& flowers, int outer);

// The disc's Moebius map that takes `a` to 0, and its inverse.
std::complex<double> MoebiusToCentre(std::complex<double> z, std::complex<double> a);
std::complex<double> MoebiusFromCentre(std::complex<double> z, std::complex<double> a);

} // namespace vorla
