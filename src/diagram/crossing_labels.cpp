#include "diagram/crossing_labels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace vorla {

namespace {

constexpr int kDirections = 24;                         // every 15 degrees
constexpr double kRadii[] = {1.0, 1.35, 1.8, 2.4, 3.2}; // of the least distance

double PointSegmentDistance(PagePoint p, PagePoint a, PagePoint b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    const double t =
        length2 > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

double PointBoxDistance(PagePoint p, PagePoint centre, double width, double height) {
    const double dx = std::max(0.0, std::abs(p.x - centre.x) - width / 2);
    const double dy = std::max(0.0, std::abs(p.y - centre.y) - height / 2);
    return std::hypot(dx, dy);
}

// Whether the segments ab and cd cross or touch.
bool SegmentsMeet(PagePoint a, PagePoint b, PagePoint c, PagePoint d) {
    const auto side = [](PagePoint p, PagePoint q, PagePoint r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    const double d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
    return ((d1 > 0) != (d2 > 0) || d1 == 0 || d2 == 0) &&
           ((d3 > 0) != (d4 > 0) || d3 == 0 || d4 == 0);
}

struct Box {
    PagePoint centre;
    double width, height;
};

double BoxBoxDistance(const Box& p, const Box& q) {
    const double dx = std::max(0.0, std::abs(p.centre.x - q.centre.x) - (p.width + q.width) / 2);
    const double dy = std::max(0.0, std::abs(p.centre.y - q.centre.y) - (p.height + q.height) / 2);
    return std::hypot(dx, dy);
}

} // namespace

double BoxSegmentDistance(PagePoint centre, double width, double height, PagePoint a, PagePoint b) {
    const double left = centre.x - width / 2, right = centre.x + width / 2;
    const double top = centre.y - height / 2, bottom = centre.y + height / 2;
    const PagePoint corners[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    if (PointBoxDistance(a, centre, width, height) == 0.0)
        return 0.0;
    for (int i = 0; i < 4; ++i)
        if (SegmentsMeet(a, b, corners[i], corners[(i + 1) % 4]))
            return 0.0;
    double distance = std::min(PointBoxDistance(a, centre, width, height),
                               PointBoxDistance(b, centre, width, height));
    for (const PagePoint& corner : corners)
        distance = std::min(distance, PointSegmentDistance(corner, a, b));
    return distance;
}

std::vector<PagePoint> PlaceCrossingLabels(const std::vector<CrossingLabel>& labels,
                                           const std::vector<std::vector<PagePoint>>& strands,
                                           double lineWidth) {
    std::vector<PagePoint> places;
    std::vector<Box> placed;
    const double wanted = lineWidth; // clear of a strand's edge by a line width
    for (const CrossingLabel& label : labels) {
        const double least = 0.5 * std::hypot(label.width, label.height) + lineWidth;
        const double reach = least * kRadii[std::size(kRadii) - 1] +
                             std::hypot(label.width, label.height) + 2 * lineWidth;
        // The strands' pieces near this crossing, once.
        std::vector<std::pair<PagePoint, PagePoint>> near;
        for (const std::vector<PagePoint>& strand : strands)
            for (std::size_t i = 0; i + 1 < strand.size(); ++i)
                if (PointSegmentDistance(label.crossing, strand[i], strand[i + 1]) <= reach)
                    near.emplace_back(strand[i], strand[i + 1]);
        PagePoint best = label.crossing;
        double bestClearance = -std::numeric_limits<double>::infinity();
        for (const double radius : kRadii) {
            for (int k = 0; k < kDirections && bestClearance < wanted; ++k) {
                const double angle = 2.0 * std::numbers::pi * k / kDirections;
                const PagePoint centre{label.crossing.x + least * radius * std::cos(angle),
                                       label.crossing.y + least * radius * std::sin(angle)};
                double clearance = std::numeric_limits<double>::infinity();
                for (const auto& [a, b] : near)
                    clearance = std::min(
                        clearance, BoxSegmentDistance(centre, label.width, label.height, a, b) -
                                       lineWidth / 2);
                for (const Box& other : placed)
                    clearance = std::min(
                        clearance, BoxBoxDistance({centre, label.width, label.height}, other));
                if (clearance > bestClearance) {
                    bestClearance = clearance;
                    best = centre;
                }
            }
            if (bestClearance >= wanted)
                break;
        }
        places.push_back(best);
        placed.push_back({best, label.width, label.height});
    }
    return places;
}

} // namespace vorla
