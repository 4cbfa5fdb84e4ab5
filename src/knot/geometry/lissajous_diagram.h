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

} // namespace vorla
