#include "knot/invariants/table_drawing.h"

#include "knot/invariants/packed_drawing.h"
#include "knot/invariants/seeded_simplify.h"

#include <link/link.h>
#include <link/modellinkgraph.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vorla {

namespace {

using Point = TableDrawing::Point;

// Turns the path so that its widest extent (its two farthest points) lies
// across, about the middle of those two, `anchor` on the left half (or,
// straight above or below the middle, the upper one): the same picture for
// the same diagram whichever way the layout happened to face.
void TurnWidestAcross(std::vector<Point>& path, Point anchor) {
    constexpr std::size_t kStride = 4; // every fourth point is close enough
    double widest = -1.0, angle = 0.0;
    Point middle{0.0, 0.0};
    for (std::size_t i = 0; i < path.size(); i += kStride)
        for (std::size_t j = i + kStride; j < path.size(); j += kStride) {
            const double d = std::hypot(path[j][0] - path[i][0], path[j][1] - path[i][1]);
            if (d > widest) {
                widest = d;
                angle = std::atan2(path[j][1] - path[i][1], path[j][0] - path[i][0]);
                middle = {(path[i][0] + path[j][0]) / 2.0, (path[i][1] + path[j][1]) / 2.0};
            }
        }
    const auto turned = [&middle](const Point& p, double by) {
        const double x = p[0] - middle[0], y = p[1] - middle[1];
        return Point{x * std::cos(by) - y * std::sin(by), x * std::sin(by) + y * std::cos(by)};
    };
    double by = -angle;
    const Point a = turned(anchor, by);
    if (a[0] > 1e-9 || (std::abs(a[0]) <= 1e-9 && a[1] < 0.0))
        by += std::numbers::pi;
    for (Point& p : path)
        p = turned(p, by);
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
    std::vector<Point> path = std::move(drawing.path);
    TurnWidestAcross(path, path[drawing.passages.front().point]);
    // Centred in the square from -1 to 1.
    Point low = path[0], high = path[0];
    for (const Point& p : path)
        for (std::size_t c = 0; c < 2; ++c) {
            low[c] = std::min(low[c], p[c]);
            high[c] = std::max(high[c], p[c]);
        }
    const double half = std::max(high[0] - low[0], high[1] - low[1]) / 2.0;
    for (Point& p : path)
        for (std::size_t c = 0; c < 2; ++c)
            p[c] = (p[c] - (low[c] + high[c]) / 2.0) / half;
    drawing.path = std::move(path);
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
        const std::size_t to = unders[(i + 1) % unders.size()];
        std::vector<TableDrawing::Point> strand;
        std::size_t p = from;
        do {
            strand.push_back(drawing.path[p]);
            p = (p + 1) % n;
        } while (p != to);
        strand.push_back(drawing.path[to]);
        geometry.strands.push_back(std::move(strand));
    }
    return geometry;
}

} // namespace vorla
