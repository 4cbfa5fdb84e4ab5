#pragma once

#include "knot/geometry/knot_curve.h"
#include "knot/geometry/knot_diagram.h"

#include <vector>

namespace vorla {

// The crossings of a closed curve's projection along one coordinate axis,
// found exactly. The projection plane's coordinates are the next two axes in
// cyclic order (along z: x, y; along x: y, z; along y: z, x), so the diagram
// is seen from the positive end of `axis` and shows the knot, not its mirror.
struct LissajousCrossing {
    double overT;  // parameter of the strand on top (greater `axis` coordinate)
    double underT; // of the strand beneath
    int sign;      // +1 right-handed
    double u, v;   // position in the projection plane
};

struct LissajousDiagram {
    int axis = 2;
    std::vector<LissajousCrossing> crossings; // in the order of the knot's first visit
    KnotDiagram diagram;
};

// For pairwise coprime frequencies and a projection that does not fold onto
// itself: 2 n_u n_v - n_u - n_v crossings.
LissajousDiagram ProjectAlong(const ClosedCurve& curve, int axis);

// The double points of the projection along `axis`, which only the other two
// axes decide: pairs t < s in [0, 2 pi) with the same projected point.
struct ShadowPair {
    double t, s;
};
std::vector<ShadowPair> ShadowPairs(const ClosedCurve& curve, int axis);

// The diagram of those double points when the strand at t lies over the one
// at s exactly where tOver says so (one flag a pair, in the pairs' order):
// the crossings of any curve with this shadow, whatever its heights.
LissajousDiagram DiagramOfShadow(const ClosedCurve& curve, int axis,
                                 const std::vector<ShadowPair>& pairs,
                                 const std::vector<bool>& tOver);

} // namespace vorla
