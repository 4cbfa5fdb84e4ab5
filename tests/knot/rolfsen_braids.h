#pragma once

#include "knot/geometry/knot_diagram.h"

#include <string>
#include <vector>

namespace vorla {

// The 249 knots of Rolfsen's table (not the unknot) as closed braids, read
// from the data file VORLA_ROLFSEN_BRAIDS names; empty when it cannot be read.
struct RolfsenKnot {
    std::string name; // "5_2"
    KnotDiagram diagram;
};
std::vector<RolfsenKnot> RolfsenKnots();

// The mirror image: every crossing switched.
KnotDiagram Mirrored(KnotDiagram diagram);

} // namespace vorla
