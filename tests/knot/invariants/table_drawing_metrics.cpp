#include "knot/invariants/table_drawing_metrics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace vorla {

namespace {

using Point = TableDrawing::Point;

double Distance(const Point& a, const Point& b) {
    return std::hypot(a[0] - b[0], a[1] - b[1]);
}

double PointSegmentDistance(const Point& p, const Point& a, const Point& b) {
    const double dx = b[0] - a[0], dy = b[1] - a[1];
    const double length2 = dx * dx + dy * dy;
    const double t = length2 > 0.0
                         ? std::clamp(((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / length2, 0.0, 1.0)
                         : 0.0;
    return std::hypot(p[0] - (a[0] + t * dx), p[1] - (a[1] + t * dy));
}

double DirectionDegrees(const Point& from, const Point& to) {
    return std::atan2(to[1] - from[1], to[0] - from[0]) * 180.0 / std::numbers::pi;
}

} // namespace

TableDrawingMetrics MeasureTableDrawing(const TableDrawing& drawing) {
    TableDrawingMetrics m;
    const std::vector<Point>& path = drawing.path;
    const std::size_t n = path.size();
    const int crossings = drawing.crossingCount();
    std::vector<Point> at(static_cast<std::size_t>(crossings));
    std::vector<std::vector<std::size_t>> passagesOf(static_cast<std::size_t>(crossings));
    for (std::size_t i = 0; i < drawing.passages.size(); ++i) {
        const TableDrawing::Passage& passage = drawing.passages[i];
        at[std::size_t(passage.crossing)] = path[passage.point];
        passagesOf[std::size_t(passage.crossing)].push_back(i);
    }

    // The scale: the median distance from a crossing to its nearest neighbour.
    std::vector<double> nearest;
    double closest = std::numeric_limits<double>::infinity();
    for (int c = 0; c < crossings; ++c) {
        double least = std::numeric_limits<double>::infinity();
        for (int d = 0; d < crossings; ++d)
            if (d != c)
                least = std::min(least, Distance(at[std::size_t(c)], at[std::size_t(d)]));
        nearest.push_back(least);
        closest = std::min(closest, least);
    }
    std::sort(nearest.begin(), nearest.end());
    const double median = nearest[nearest.size() / 2];
    m.closestCrossings = closest / median;

    // The angle between the two strands at each crossing.
    const auto tangent = [&](std::size_t point) {
        return DirectionDegrees(path[(point + n - 1) % n], path[(point + 1) % n]);
    };
    for (int c = 0; c < crossings; ++c) {
        const auto& both = passagesOf[std::size_t(c)];
        double angle = std::fmod(std::abs(tangent(drawing.passages[both[0]].point) -
                                          tangent(drawing.passages[both[1]].point)),
                                 180.0);
        angle = std::min(angle, 180.0 - angle);
        m.smallestAngle = std::min(m.smallestAngle, angle);
    }

    // Each crossing against the path away from its own edges: the stretch
    // from the passage before each of its passages to the one after.
    m.strandClearance = std::numeric_limits<double>::infinity();
    const std::size_t passages = drawing.passages.size();
    for (int c = 0; c < crossings; ++c) {
        std::vector<bool> own(n, false);
        for (std::size_t i : passagesOf[std::size_t(c)]) {
            const std::size_t from = drawing.passages[(i + passages - 1) % passages].point;
            const std::size_t to = drawing.passages[(i + 1) % passages].point;
            for (std::size_t p = from; p != to; p = (p + 1) % n)
                own[p] = true;
        }
        for (std::size_t p = 0; p < n; ++p)
            if (!own[p] && !own[(p + 1) % n])
                m.strandClearance = std::min(
                    m.strandClearance,
                    PointSegmentDistance(at[std::size_t(c)], path[p], path[(p + 1) % n]) / median);
    }

    // Corners: the turn between neighbouring segments.
    for (std::size_t p = 0; p < n; ++p) {
        double turn = std::abs(DirectionDegrees(path[p], path[(p + 1) % n]) -
                               DirectionDegrees(path[(p + n - 1) % n], path[p]));
        turn = std::min(turn, 360.0 - turn);
        m.largestTurn = std::max(m.largestTurn, turn);
    }
    m.pointsPerEdge = int(n);
    for (std::size_t i = 0; i < passages; ++i) {
        const std::size_t from = drawing.passages[i].point;
        const std::size_t to = drawing.passages[(i + 1) % passages].point;
        m.pointsPerEdge = std::min(m.pointsPerEdge, int((to + n - from) % n));
    }
    return m;
}

} // namespace vorla
