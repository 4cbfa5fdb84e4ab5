#include "knot/invariants/rounded_edges.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace vorla {

namespace {

using Complex = std::complex<double>;

double SegmentDistance(Complex p, Complex a, Complex b) {
    const Complex ab = b - a;
    const double length2 = std::norm(ab);
    const double t =
        length2 > 0.0 ? std::clamp((std::conj(ab) * (p - a)).real() / length2, 0.0, 1.0) : 0.0;
    return std::abs(p - (a + t * ab));
}

// A bounding box, grown by a margin.
struct Box {
    double left, bottom, right, top;
    bool Meets(const Box& other) const {
        return left <= other.right && other.left <= right && bottom <= other.top &&
               other.bottom <= top;
    }
};

Box BoxOf(const std::vector<Complex>& points, double margin) {
    Box box{points[0].real(), points[0].imag(), points[0].real(), points[0].imag()};
    for (Complex p : points) {
        box.left = std::min(box.left, p.real());
        box.right = std::max(box.right, p.real());
        box.bottom = std::min(box.bottom, p.imag());
        box.top = std::max(box.top, p.imag());
    }
    return {box.left - margin, box.bottom - margin, box.right + margin, box.top + margin};
}

bool SegmentsMeet(Complex a, Complex b, Complex c, Complex d) {
    const auto cross = [](Complex u, Complex v) { return (std::conj(u) * v).imag(); };
    const double d1 = cross(b - a, c - a), d2 = cross(b - a, d - a);
    const double d3 = cross(d - c, a - c), d4 = cross(d - c, b - c);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

// The share of a crossing circle's radius a rounded edge keeps from the
// crossings it does not pass, and of the smallest crossing circle's radius
// from the other strands.
constexpr double kRoundedCrossingClearance = 0.9;
constexpr double kRoundedStrandClearance = 0.5;
// The handles of a rounded edge, in its chord.
constexpr double kRoundedReach = 0.4;

// Segments this near a crossing at an edge's end are not compared with the
// other strands there: all four meet at the crossing.
constexpr std::size_t kSegmentsAtCrossing = 3;

// Whether one rounded curve per edge together make the drawing: no curve
// meets itself or another away from the crossings they share, and each
// keeps `clearance` from every crossing it does not pass. Only what can
// have changed is looked at: the curves of the `changed` edges against
// everything, and the `moved` crossings against every curve.
bool FitTogether(const std::vector<DrawnEdge>& edges,
                 const std::vector<std::vector<Complex>>& curves, const std::vector<Complex>& at,
                 double clearance, const std::vector<bool>& changed,
                 const std::vector<bool>& moved) {
    std::vector<Box> boxes;
    for (const std::vector<Complex>& curve : curves)
        boxes.push_back(BoxOf(curve, 0.0));
    for (std::size_t e = 0; e < edges.size(); ++e) {
        const std::vector<Complex>& curve = curves[e];
        const Box grown = BoxOf(curve, clearance);
        for (std::size_t c = 0; c < at.size(); ++c) {
            const bool outside = at[c].real() < grown.left || at[c].real() > grown.right ||
                                 at[c].imag() < grown.bottom || at[c].imag() > grown.top;
            if (outside || !(changed[e] || moved[c]) || int(c) == edges[e].from ||
                int(c) == edges[e].to)
                continue;
            for (std::size_t k = 0; k + 1 < curve.size(); ++k)
                if (SegmentDistance(at[c], curve[k], curve[k + 1]) < clearance)
                    return false;
        }
        if (!changed[e])
            continue;
        for (std::size_t k = 0; k + 1 < curve.size(); ++k)
            for (std::size_t j = k + 2; j + 1 < curve.size(); ++j)
                if (SegmentsMeet(curve[k], curve[k + 1], curve[j], curve[j + 1]))
                    return false;
    }
    for (std::size_t e = 0; e < edges.size(); ++e)
        for (std::size_t f = e + 1; f < edges.size(); ++f) {
            if (!(changed[e] || changed[f]) || !boxes[e].Meets(boxes[f]))
                continue;
            const std::vector<Complex>&a = curves[e], &b = curves[f];
            const std::size_t lastA = a.size() - 2, lastB = b.size() - 2;
            for (std::size_t k = 0; k + 1 < a.size(); ++k)
                for (std::size_t j = 0; j + 1 < b.size(); ++j) {
                    const bool startA = k < kSegmentsAtCrossing,
                               endA = lastA - k < kSegmentsAtCrossing;
                    const bool startB = j < kSegmentsAtCrossing,
                               endB = lastB - j < kSegmentsAtCrossing;
                    const bool shared = (startA && startB && edges[e].from == edges[f].from) ||
                                        (startA && endB && edges[e].from == edges[f].to) ||
                                        (endA && startB && edges[e].to == edges[f].from) ||
                                        (endA && endB && edges[e].to == edges[f].to);
                    if (!shared && SegmentsMeet(a[k], a[k + 1], b[j], b[j + 1]))
                        return false;
                }
        }
    return true;
}

// The spacing the drawing's crossings would have, spread evenly over its
// extent (kEvenSpacing times the widest distance between two crossings over
// the root of their number), and the closest two crossings against it.
constexpr double kEvenSpacing = 0.7;
std::pair<double, double> Crowding(const std::vector<Complex>& at) {
    double closest = std::numeric_limits<double>::infinity(), widest = 0.0;
    for (std::size_t c = 0; c < at.size(); ++c)
        for (std::size_t d = c + 1; d < at.size(); ++d) {
            const double apart = std::abs(at[c] - at[d]);
            closest = std::min(closest, apart);
            widest = std::max(widest, apart);
        }
    const double spacing = kEvenSpacing * widest / std::sqrt(double(at.size()));
    return {closest / spacing, spacing};
}

// Where SpreadCrossings stops: the two closest crossings this share of the
// even spacing apart; and the most rounds it takes.
constexpr double kSpreadEnough = 0.5;
constexpr int kMostSpreadRounds = 60;
// The share of the even spacing a moved edge keeps from the crossings it
// does not pass.
constexpr double kSpreadClearance = 0.3;

// The distance from crossing c to its nearest.
double NearestTo(const std::vector<Complex>& at, std::size_t c) {
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t d = 0; d < at.size(); ++d)
        if (d != c)
            nearest = std::min(nearest, std::abs(at[c] - at[d]));
    return nearest;
}

// Moves the crossings by `by` (shares of their pushes) if the drawing keeps
// fitting and, against the even spacing, the two closest crossings come
// further apart, or (moving one crossing, `alone`) stay as far apart while
// that crossing gets further from its nearest; whether it did.
bool TryMove(std::vector<DrawnEdge>& edges, std::vector<Complex>& at,
             const std::vector<Complex>& by, int alone = -1) {
    const auto [closest, spacing] = Crowding(at);
    std::vector<Complex> tried = at;
    std::vector<bool> moved(at.size(), false), changed(edges.size(), false);
    for (std::size_t c = 0; c < at.size(); ++c) {
        tried[c] += by[c];
        moved[c] = by[c] != 0.0;
    }
    const auto [triedClosest, triedSpacing] = Crowding(tried);
    if (alone < 0 ? triedClosest <= closest
                  : triedClosest < closest || NearestTo(tried, std::size_t(alone)) / triedSpacing <=
                                                  NearestTo(at, std::size_t(alone)) / spacing)
        return false;
    std::vector<std::vector<Complex>> curves;
    for (std::size_t e = 0; e < edges.size(); ++e) {
        changed[e] = moved[std::size_t(edges[e].from)] || moved[std::size_t(edges[e].to)];
        curves.push_back(changed[e] ? RoundedCurve(edges[e], tried[std::size_t(edges[e].from)],
                                                   tried[std::size_t(edges[e].to)])
                                    : edges[e].points);
    }
    if (!FitTogether(edges, curves, tried, kSpreadClearance * triedSpacing, changed, moved))
        return false;
    at = std::move(tried);
    for (std::size_t e = 0; e < edges.size(); ++e)
        edges[e].points = std::move(curves[e]);
    return true;
}

} // namespace

void SpreadCrossings(std::vector<DrawnEdge>& edges, int crossings) {
    std::vector<Complex> at(static_cast<std::size_t>(crossings));
    for (const DrawnEdge& edge : edges)
        at[std::size_t(edge.from)] = edge.points.front();
    if (at.size() < 3)
        return;
    for (int round = 0; round < kMostSpreadRounds; ++round) {
        const auto [closest, spacing] = Crowding(at);
        if (closest >= kSpreadEnough)
            return;
        // Each pair closer than the even spacing pushed apart by what it lacks.
        std::vector<Complex> push(at.size(), 0.0);
        std::vector<double> nearest(at.size(), std::numeric_limits<double>::infinity());
        for (std::size_t c = 0; c < at.size(); ++c)
            for (std::size_t d = c + 1; d < at.size(); ++d) {
                const Complex apart = at[c] - at[d];
                const double distance = std::abs(apart);
                nearest[c] = std::min(nearest[c], distance);
                nearest[d] = std::min(nearest[d], distance);
                if (distance > 0.0 && distance < spacing) {
                    const Complex by = (spacing - distance) / 2.0 * apart / distance;
                    push[c] += by;
                    push[d] -= by;
                }
            }
        // All at once; else each crossing alone, the most crowded first.
        bool moved = false;
        for (double share = 0.5; share >= 1.0 / 32.0 && !moved; share /= 2.0) {
            std::vector<Complex> by = push;
            for (Complex& b : by)
                b *= share;
            moved = TryMove(edges, at, by);
        }
        std::vector<std::size_t> order;
        if (!moved) {
            order.resize(at.size());
            std::iota(order.begin(), order.end(), 0);
            std::stable_sort(order.begin(), order.end(),
                             [&](std::size_t a, std::size_t b) { return nearest[a] < nearest[b]; });
        }
        for (std::size_t c : order) {
            if (push[c] == 0.0)
                continue;
            bool movedThis = false;
            for (double share = 0.5; share >= 1.0 / 32.0 && !movedThis; share /= 2.0) {
                std::vector<Complex> by(at.size(), 0.0);
                by[c] = share * push[c];
                movedThis = TryMove(edges, at, by, int(c));
            }
            moved = moved || movedThis;
        }
        if (!moved)
            return;
    }
}

std::vector<Complex> RoundedCurve(const DrawnEdge& edge, Complex a, Complex b) {
    std::vector<Complex> curve{a};
    Append(curve, Handles(a, edge.leaving, b, edge.arriving, kRoundedReach * std::abs(b - a)),
           kSegmentsPerDrawnEdge);
    curve.back() = b;
    return curve;
}

// Replaces the edge's path through the circles by one smooth curve from its
// crossing to the next, leaving and arriving the same way, where that
// curve meets no other strand, keeps off the other crossings and the
// other strands: the packing's path bends wherever two circles touch, the
// curve only where the knot turns.
bool RoundEdge(std::vector<DrawnEdge>& edges, std::size_t which,
               const std::vector<PackedCircle>& crossings) {
    const DrawnEdge& edge = edges[which];
    const Complex a = edge.points.front(), b = edge.points.back();
    std::vector<Complex> curve = RoundedCurve(edge, a, b);
    double smallest = std::numeric_limits<double>::infinity();
    for (const PackedCircle& c : crossings)
        smallest = std::min(smallest, c.radius);
    const double radiusA = crossings[std::size_t(edge.from)].radius;
    const double radiusB = crossings[std::size_t(edge.to)].radius;
    // Near its own crossings a strand meets the others there.
    const auto nearEnds = [&](Complex p) {
        return std::abs(p - a) < radiusA || std::abs(p - b) < radiusB;
    };
    for (std::size_t c = 0; c < crossings.size(); ++c) {
        if (int(c) == edge.from || int(c) == edge.to)
            continue;
        for (std::size_t k = 0; k + 1 < curve.size(); ++k)
            if (SegmentDistance(crossings[c].centre, curve[k], curve[k + 1]) <
                kRoundedCrossingClearance * crossings[c].radius)
                return false;
    }
    for (std::size_t k = 0; k + 1 < curve.size(); ++k)
        for (std::size_t j = k + 2; j + 1 < curve.size(); ++j)
            if (SegmentsMeet(curve[k], curve[k + 1], curve[j], curve[j + 1]))
                return false;
    std::vector<bool> curveNearEnds;
    for (Complex p : curve)
        curveNearEnds.push_back(nearEnds(p));
    const double clearance = kRoundedStrandClearance * smallest;
    const Box box = BoxOf(curve, clearance);
    for (std::size_t e = 0; e < edges.size(); ++e) {
        const std::vector<Complex>& other = edges[e].points;
        if (e == which || !box.Meets(BoxOf(other, 0.0)))
            continue;
        bool previousNear = nearEnds(other.front());
        for (std::size_t j = 0; j + 1 < other.size(); ++j) {
            const bool nextNear = nearEnds(other[j + 1]);
            const bool otherNearEnds = previousNear || nextNear;
            previousNear = nextNear;
            for (std::size_t k = 0; k + 1 < curve.size(); ++k) {
                const bool near = curveNearEnds[k] || curveNearEnds[k + 1];
                if (otherNearEnds && near)
                    continue;
                if (SegmentsMeet(curve[k], curve[k + 1], other[j], other[j + 1]))
                    return false;
                if (!curveNearEnds[k] && !otherNearEnds &&
                    SegmentDistance(curve[k], other[j], other[j + 1]) < clearance)
                    return false;
            }
        }
    }
    edges[which].points = std::move(curve);
    return true;
}

} // namespace vorla
