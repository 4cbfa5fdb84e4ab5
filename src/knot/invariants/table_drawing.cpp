/*
 * Turns a knot diagram into a normalised planar picture and cuts that picture into pieces for
 * drawing. The diagram passes through Gauss tokens to a Regina link and its graph, from which
 * PackedDrawing lays out a path; this is then rotated and scaled to fit the square. Rotation has
 * to come before scaling, because turning the path changes its bounding box. The path and its
 * passages are the shared state: passages refer to path points by index, so points may move but
 * not be reordered.
 */
#include "knot/invariants/table_drawing.h"

#include "knot/invariants/packed_drawing.h"
#include "knot/invariants/seeded_simplify.h"

#include <link/link.h>
#include <link/modellinkgraph.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace vorla {

namespace {

using Point = TableDrawing::Point;

// The path's points on its convex hull (Andrew's monotone chain), among
// which its two farthest points lie.
std::vector<Point> Hull(std::vector<Point> points) {
    std::sort(points.begin(), points.end());
    const auto turn = [](const Point& o, const Point& a, const Point& b) {
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
    };
    // Room for both chains before the shared ends are dropped.
    std::vector<Point> hull(2 * points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Popping on zero as well as on right turns discards collinear and repeated points, so
        // only true corners remain.
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    // The way back starts at the last point but one, since the last already ends the lower chain;
    // `lower` stops the popping from eating into that chain.
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    // The upper chain ends on the starting point again, so the last entry is a duplicate.
    hull.resize(k > 1 ? k - 1 : k);
    return hull;
}

// Turns the drawing so that its widest extent (the two farthest points of
// its path) lies across, about the middle of those two; of the ways that
// does (two, or more for a symmetric drawing), the one whose crossings,
// read from left to right, come first. Nothing in it depends on how the
// layout happened to face or the crossings are numbered, and a mirror
// image's is the mirror image of it.
void TurnWidestAcross(TableDrawing& drawing) {
    std::vector<Point>& path = drawing.path;
    // The path needs at least two distinct points: with fewer no pair is found below and `best`
    // stays empty.
    const std::vector<Point> hull = Hull(path);
    double widest = 0.0;
    for (std::size_t i = 0; i < hull.size(); ++i)
        for (std::size_t j = i + 1; j < hull.size(); ++j)
            widest = std::max(widest, std::hypot(hull[j][0] - hull[i][0], hull[j][1] - hull[i][1]));
    struct Turn {
        Point middle;
        double by;
    };
    const auto turned = [](const Point& p, const Turn& turn) {
        const double x = p[0] - turn.middle[0], y = p[1] - turn.middle[1];
        return Point{x * std::cos(turn.by) - y * std::sin(turn.by),
                     x * std::sin(turn.by) + y * std::cos(turn.by)};
    };
    std::optional<Turn> best;
    std::vector<long long> bestKey;
    for (std::size_t i = 0; i < hull.size(); ++i)
        for (std::size_t j = 0; j < hull.size(); ++j) {
            const Point &p = hull[i], &q = hull[j];
            // The relative tolerance lets equally long extents of a symmetric drawing all compete,
            // although rounding makes their lengths differ slightly.
            if (i == j || std::hypot(q[0] - p[0], q[1] - p[1]) < widest * (1.0 - 1e-9))
                continue;
            // From p on the left to q on the right.
            const Turn turn{{(p[0] + q[0]) / 2.0, (p[1] + q[1]) / 2.0},
                            -std::atan2(q[1] - p[1], q[0] - p[0])};
            std::vector<long long> key;
            for (const TableDrawing::Passage& passage : drawing.passages)
                key.push_back(std::llround(turned(path[passage.point], turn)[0] * 1e6));
            // Sorting removes the dependence on where the path starts and how crossings are
            // numbered.
            std::sort(key.begin(), key.end());
            if (!best || key < bestKey) {
                best = turn;
                bestKey = std::move(key);
            }
        }
    for (Point& p : path)
        p = turned(p, *best);
}

} // namespace

Result<TableDrawing> DrawAsTable(const KnotDiagram& diagram) {
    const int n = diagram.crossingCount();
    if (n == 0)
        return Status::Failure("the diagram has no crossings");
    if (n > kMaxCrossingsForTableDrawing) {
        return Status::Failure("the diagram has " + std::to_string(n) +
                               " crossings; drawings as in a table " + "are made up to " +
                               std::to_string(kMaxCrossingsForTableDrawing));
    }
    const GaussTokens tokens = OrientedGaussTokens(diagram);
    const regina::Link link = regina::Link::fromOrientedGauss(tokens.begin(), tokens.end());
    const regina::ModelLinkGraph graph(link);
    if (!graph.cells().isValid())
        return Status::Failure("the diagram is not planar");
    Result<TableDrawing> drawn = PackedDrawing(graph);
    if (!drawn)
        return drawn.status();
    TableDrawing drawing = std::move(*drawn);
    TurnWidestAcross(drawing);
    std::vector<Point>& path = drawing.path;
    // Centred in the square from -1 to 1.
    Point low = path[0], high = path[0];
    for (const Point& p : path)
        for (std::size_t c = 0; c < 2; ++c) {
            low[c] = std::min(low[c], p[c]);
            high[c] = std::max(high[c], p[c]);
        }
    // One scale for both axes keeps angles intact: a box 4 wide and 2 high has half = 2 and ends
    // up spanning -1 to 1 across and -0.5 to 0.5 upwards.
    const double half = std::max(high[0] - low[0], high[1] - low[1]) / 2.0;
    for (Point& p : path)
        for (std::size_t c = 0; c < 2; ++c)
            p[c] = (p[c] - (low[c] + high[c]) / 2.0) / half;
    return drawing;
}

std::vector<int> FirstReachNumbers(const TableDrawing& drawing) {
    std::vector<int> number(std::size_t(drawing.crossingCount()), -1);
    int reached = 0;
    for (const TableDrawing::Passage& passage : drawing.passages)
        if (int& k = number[std::size_t(passage.crossing)]; k < 0)
            k = reached++;
    return number;
}

TableDrawingGeometry GeometryOf(const TableDrawing& drawing) {
    TableDrawingGeometry geometry;
    const std::vector<int> number = FirstReachNumbers(drawing);
    geometry.crossings.resize(number.size());
    // Each crossing is written once per passage, harmlessly, as its passages share one path point.
    for (const TableDrawing::Passage& passage : drawing.passages)
        geometry.crossings[std::size_t(number[std::size_t(passage.crossing)])] =
            drawing.path[passage.point];
    const std::size_t n = drawing.path.size();
    std::vector<std::size_t> unders;
    for (const TableDrawing::Passage& passage : drawing.passages)
        if (!passage.over)
            unders.push_back(passage.point);
    for (std::size_t i = 0; i < unders.size(); ++i) {
        const std::size_t from = unders[i];
        // The last strand wraps round to the first under-passage, closing the knot.
        const std::size_t to = unders[(i + 1) % unders.size()];
        std::vector<TableDrawing::Point> strand;
        std::size_t p = from;
        // Testing after the step matters with a single under-passage: `from` equals `to`, and the
        // strand must run once round the whole path. With n = 24, from 20 to 4 takes points 20 to
        // 23 and 0 to 3.
        do {
            strand.push_back(drawing.path[p]);
            p = (p + 1) % n;
        } while (p != to);
        // The end point is added here and also begins the next strand, so neighbouring strands
        // meet exactly.
        strand.push_back(drawing.path[to]);
        geometry.strands.push_back(std::move(strand));
    }
    return geometry;
}

} // namespace vorla
