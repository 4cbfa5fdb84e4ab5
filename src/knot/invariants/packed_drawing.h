#pragma once

#include "knot/invariants/table_drawing_path.h"
#include "scene/status.h"

#include <link/modellinkgraph.h>

namespace vorla {

// The knot through the circles of the maximal packing of its shadow: a
// circle for each crossing, each edge (a chain of them along an edge of a
// bigon) and each face. Every crossing at its circle's centre, the strands
// crossing there at right angles; each edge one smooth curve from crossing
// to crossing where that meets no other strand and keeps off the other
// crossings, else through its circles, meeting their rims at right angles
// where circles touch, so that the strand's direction is continuous. Each
// face about as large as the largest is tried outside, with the disc's
// Moebius maps, for the best spread crossings; crossings that crowd each
// other are then moved apart (SpreadCrossings). The path starts at node 0,
// leaving by arc 0. A failure when a face passes a crossing twice (a
// nugatory crossing: the packing would not be simplicial) or no packing
// settles.
Result<TableDrawing> PackedDrawing(const regina::ModelLinkGraph& graph);

} // namespace vorla
