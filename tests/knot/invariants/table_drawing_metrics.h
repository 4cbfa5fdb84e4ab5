#pragma once

#include "knot/invariants/table_drawing.h"

namespace vorla {

// How legible a drawing is, by the measures knot tables are held to.
// Distances are in units of the median distance from a crossing to its
// nearest neighbour.
struct TableDrawingMetrics {
    double closestCrossings = 0.0; // the two closest crossings
    double smallestAngle = 90.0;   // degrees, the most acute crossing (90: square)
    double strandClearance = 0.0;  // a strand to a crossing it does not pass through
    double largestTurn = 0.0;      // degrees, the tangent's turn between neighbouring points
    int pointsPerEdge = 0;         // the path's points from one crossing to the next, fewest
};

// The measures of `drawing` (with at least two crossings).
TableDrawingMetrics MeasureTableDrawing(const TableDrawing& drawing);

} // namespace vorla
