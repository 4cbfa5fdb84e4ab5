#pragma once

#include "knot/invariants/table_drawing.h"

#include <link/modellinkgraph.h>

namespace vorla {

// The shadow's Tutte embedding (every free point the mean of its
// neighbours) with each edge cut in four and a point in every face joined to
// the face's corners, the largest face that passes no crossing twice
// outside on a circle, each strand then smoothed by an interpolating
// subdivision that keeps the crossings where they are: for the diagrams no
// circle packing draws. The path starts at node 0, leaving by arc 0; a
// failure when every face passes some crossing twice.
Result<TableDrawing> TutteDrawing(const regina::ModelLinkGraph& graph);

} // namespace vorla
