#pragma once

#include "knot/geometry/knot_diagram.h"
#include "scene/status.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace vorla {

// A knot diagram drawn in the plane as a knot table draws it: its shadow (the
// 4-valent graph of its crossings) laid out with the faces the diagram's own
// combinatorics give, so that strands cross only at the crossings.
struct TableDrawing {
    using Point = std::array<double, 2>;
    // The knot as one closed path (the last point joins the first) in the
    // direction of the knot, within the square from -1 to 1.
    std::vector<Point> path;
    // The passages through the crossings in order along the path: where on
    // the path (the crossing's point, shared by its two passages), which
    // crossing (numbered from 0) and whether the path passes over there.
    struct Passage {
        std::size_t point;
        int crossing;
        bool over;
    };
    std::vector<Passage> passages;
    int crossingCount() const { return int(passages.size() / 2); }
};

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

// Larger diagrams are not drawn this way: the packing's linear systems grow
// with the square of the crossings, and such a drawing is no longer legible.
inline constexpr int kMaxCrossingsForTableDrawing = 60;

// Lays the diagram out from the maximal circle packing of its shadow (a
// circle for each crossing, edge and face, touching where they meet; a
// chain of circles along each edge of a bigon): every crossing at its
// circle's centre, the strands crossing there at right angles, each edge a
// smooth curve from crossing to crossing where that meets no other strand
// and keeps off the other crossings, else through the edge's circles. Every
// face about as large as the largest is tried outside, with the Moebius
// maps of the disc, for the drawing whose crossings spread best; then the
// whole is turned so that its widest extent lies across (a fixed rule: one
// picture for one diagram). A failure, with the reason, for the unknot's
// diagram, one of more than kMaxCrossingsForTableDrawing crossings, one that
// is not planar, or one with a nugatory crossing (a face passing it twice:
// simplification leaves none in the diagrams it is given).
Result<TableDrawing> DrawAsTable(const KnotDiagram& diagram);

} // namespace vorla
