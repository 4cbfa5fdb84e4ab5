#pragma once

#include "knot/geometry/knot_diagram.h"
#include "knot/invariants/table_drawing_path.h"
#include "scene/status.h"

#include <vector>

namespace vorla {

// What others need to draw or measure a drawing: its crossings, numbered in
// the order the path first reaches them, and its strands, each a polyline
// from one passage under a crossing to the next (passing over those
// between), in the drawing's own units (the square from -1 to 1, y up).
struct TableDrawingGeometry {
    std::vector<TableDrawing::Point> crossings;
    std::vector<std::vector<TableDrawing::Point>> strands;
};
TableDrawingGeometry GeometryOf(const TableDrawing& drawing);
// Each crossing's number (from 0) in the order the path first reaches it:
// the numbering the geometry and the drawn crossing numbers share.
std::vector<int> FirstReachNumbers(const TableDrawing& drawing);

// Larger diagrams are not drawn this way: the packing's Newton steps solve
// dense systems that grow with the cube of the crossings, and such a
// drawing is no longer legible.
inline constexpr int kMaxCrossingsForTableDrawing = 60;

// Lays the diagram out from the maximal circle packing of its shadow (a
// circle for each crossing, edge and face, touching where they meet; a
// chain of circles along each edge of a bigon): every crossing at its
// circle's centre, the strands crossing there at right angles, each edge a
// smooth curve from crossing to crossing where that meets no other strand
// and keeps off the other crossings, else through the edge's circles. Every
// face about as large as the largest is tried outside, with the Moebius
// maps of the disc, for the drawing whose crossings spread best, crowded
// crossings then moved apart in steps that keep the embedding; then the
// whole is turned so that its widest extent lies across, by a rule on the
// picture alone (one picture for one diagram, a reflection's its mirror
// image). A failure, with the reason, for the unknot's
// diagram, one of more than kMaxCrossingsForTableDrawing crossings, one that
// is not planar, or one with a nugatory crossing (a face passing it twice:
// simplification leaves none in the diagrams it is given).
Result<TableDrawing> DrawAsTable(const KnotDiagram& diagram);

} // namespace vorla
