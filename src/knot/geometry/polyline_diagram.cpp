#include "knot/geometry/polyline_diagram.h"

#include "scene/number_text.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>

namespace vorla {

namespace {

Point3 Minus(const Point3& a, const Point3& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
double Dot(const Point3& a, const Point3& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
Point3 Cross(const Point3& a, const Point3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
Point3 Unit(const Point3& a) {
    const double length = std::sqrt(Dot(a, a));
    return {a[0] / length, a[1] / length, a[2] / length};
}

// The k-th direction tried: a golden-angle spiral over the upper half of the
// sphere, starting near the z-axis but on no axis or coordinate plane, where
// polylines drawn on a grid have their degenerate views.
Point3 DirectionTried(int k) {
    const double goldenAngle = std::numbers::pi * (3.0 - std::sqrt(5.0));
    const double z = 1.0 - (k + 0.5) / kProjectionDirectionsTried;
    const double r = std::sqrt(1.0 - z * z);
    return {r * std::cos(goldenAngle * (k + 1)), r * std::sin(goldenAngle * (k + 1)), z};
}

// The distance between segments p0-p1 and q0-q1 in space.
double SegmentDistance(const Point3& p0, const Point3& p1, const Point3& q0, const Point3& q1) {
    const Point3 d1 = Minus(p1, p0), d2 = Minus(q1, q0), r = Minus(p0, q0);
    const double a = Dot(d1, d1), e = Dot(d2, d2), f = Dot(d2, r);
    const double c = Dot(d1, r), b = Dot(d1, d2), denom = a * e - b * b;
    double s = denom > 0.0 ? std::clamp((b * f - c * e) / denom, 0.0, 1.0) : 0.0;
    double t = (b * s + f) / e;
    if (t < 0.0 || t > 1.0) {
        t = std::clamp(t, 0.0, 1.0);
        s = std::clamp((t * b - c) / a, 0.0, 1.0);
    }
    double sum = 0.0;
    for (int i = 0; i < 3; ++i) {
        const double gap = p0[i] + d1[i] * s - q0[i] - d2[i] * t;
        sum += gap * gap;
    }
    return std::sqrt(sum);
}

struct Flat {
    double x, y;
};
double Cross2(Flat a, Flat b) {
    return a.x * b.y - a.y * b.x;
}

struct Found {
    int first, second; // segments, first < second
    double at1, at2;   // fractions along them
    double height1, height2;
};

// What one direction shows: the crossings, or that the view is degenerate,
// or where the polyline meets itself.
struct View {
    std::vector<Found> crossings;
    bool degenerate = false;
    std::optional<Status> failure;
};

class Projector {
public:
    // `unit`: the length in the caller's units of a length of 1 here, for
    // messages.
    Projector(const ClosedPolyline& polyline, double size, double unit)
        : m_points(polyline.points), m_index(polyline.index), m_meetDistance(1e-9 * size),
          m_unit(unit) {}

    // `goOn` (may be empty) is asked now and then whether to go on; false
    // ends the look with the failure "stopped".
    View Look(const Point3& direction, const Point3& u, const Point3& v,
              const std::function<bool()>& goOn) const;

private:
    bool Adjacent(int i, int j) const {
        const int n = int(m_points.size());
        return j == i + 1 || (i == 0 && j == n - 1);
    }
    const Point3& End(int i) const { return m_points[std::size_t(i + 1) % m_points.size()]; }
    // Whether segments i and j meet in space; the failure naming them if so.
    std::optional<Status> Meeting(int i, int j) const;
    // Tests the pair in the plane; false when the view is degenerate there.
    bool TestPair(int i, int j, const std::vector<Flat>& flat, const std::vector<double>& height,
                  View& view) const;

    const std::vector<Point3>& m_points;
    const std::vector<std::size_t>& m_index;
    const double m_meetDistance;
    const double m_unit;
};

std::optional<Status> Projector::Meeting(int i, int j) const {
    const double distance =
        SegmentDistance(m_points[std::size_t(i)], End(i), m_points[std::size_t(j)], End(j));
    if (distance > m_meetDistance)
        return std::nullopt;
    const auto name = [this](int s) {
        return "the segment from point " + std::to_string(m_index[std::size_t(s)]) + " to point " +
               std::to_string(m_index[(std::size_t(s) + 1) % m_index.size()]);
    };
    return Status::Failure("the curve meets itself: " + name(i) + " comes within " +
                           GeneralText(distance * m_unit, 3) + " of " + name(j));
}

bool Projector::TestPair(int i, int j, const std::vector<Flat>& flat,
                         const std::vector<double>& height, View& view) const {
    constexpr double kEnd = 1e-9, kParallel = 1e-12;
    const std::size_t n = flat.size(), i1 = (std::size_t(i) + 1) % n, j1 = (std::size_t(j) + 1) % n;
    const Flat a = flat[std::size_t(i)], c = flat[std::size_t(j)];
    const Flat r{flat[i1].x - a.x, flat[i1].y - a.y}, s{flat[j1].x - c.x, flat[j1].y - c.y};
    const Flat ac{c.x - a.x, c.y - a.y};
    const double denom = Cross2(r, s);
    const double lengths = std::hypot(r.x, r.y) * std::hypot(s.x, s.y);
    if (std::abs(denom) <= kParallel * lengths) {
        // Along each other: degenerate if they are on one line and overlap.
        const double offLine = std::abs(Cross2(ac, r)) / std::max(std::hypot(r.x, r.y), 1e-300);
        if (offLine > m_meetDistance)
            return true;
        const double rr = r.x * r.x + r.y * r.y;
        const double t0 = (ac.x * r.x + ac.y * r.y) / rr;
        const double t1 = t0 + (s.x * r.x + s.y * r.y) / rr;
        if (std::max(t0, t1) < -kEnd || std::min(t0, t1) > 1.0 + kEnd)
            return true;
        if (auto meeting = Meeting(i, j))
            view.failure = std::move(meeting);
        return false;
    }
    const double t = Cross2(ac, s) / denom, w = Cross2(ac, r) / denom;
    if (t < -kEnd || t > 1.0 + kEnd || w < -kEnd || w > 1.0 + kEnd)
        return true;
    const double hi = height[std::size_t(i)] + (height[i1] - height[std::size_t(i)]) * t;
    const double hj = height[std::size_t(j)] + (height[j1] - height[std::size_t(j)]) * w;
    if (std::abs(hi - hj) <= m_meetDistance || t < kEnd || t > 1.0 - kEnd || w < kEnd ||
        w > 1.0 - kEnd) {
        if (auto meeting = Meeting(i, j)) {
            view.failure = std::move(meeting);
            return false;
        }
        if (t < kEnd || t > 1.0 - kEnd || w < kEnd || w > 1.0 - kEnd)
            return false; // a vertex on the other strand
    }
    view.crossings.push_back({i, j, t, w, hi, hj});
    return true;
}

View Projector::Look(const Point3& direction, const Point3& u, const Point3& v,
                     const std::function<bool()>& goOn) const {
    const std::size_t n = m_points.size();
    std::vector<Flat> flat(n);
    std::vector<double> height(n);
    Flat low{HUGE_VAL, HUGE_VAL}, high{-HUGE_VAL, -HUGE_VAL};
    for (std::size_t k = 0; k < n; ++k) {
        flat[k] = {Dot(m_points[k], u), Dot(m_points[k], v)};
        height[k] = Dot(m_points[k], direction);
        low = {std::min(low.x, flat[k].x), std::min(low.y, flat[k].y)};
        high = {std::max(high.x, flat[k].x), std::max(high.y, flat[k].y)};
    }
    // Segments are sorted into a grid of cells by their bounding boxes; a
    // pair is tested in the one cell holding the low corner of where their
    // boxes overlap. Long segments halve the grid until the cells they
    // cover stay within a bound.
    const auto boxOf = [&](std::size_t k) {
        const Flat a = flat[k], b = flat[(k + 1) % n];
        return std::pair<Flat, Flat>{
            {std::min(a.x, b.x) - m_meetDistance, std::min(a.y, b.y) - m_meetDistance},
            {std::max(a.x, b.x) + m_meetDistance, std::max(a.y, b.y) + m_meetDistance}};
    };
    int side = std::clamp(int(std::ceil(std::sqrt(double(n)))), 1, 2048);
    const auto cellOf = [&](double value, double from, double to) {
        const double span = to - from;
        if (!(span > 0.0))
            return 0;
        return std::clamp(int((value - from) / span * side), 0, side - 1);
    };
    std::vector<std::array<int, 4>> cells(n); // x0, y0, x1, y1 of each segment
    for (;;) {
        std::size_t covered = 0;
        for (std::size_t k = 0; k < n; ++k) {
            const auto [lo, hi] = boxOf(k);
            cells[k] = {cellOf(lo.x, low.x, high.x), cellOf(lo.y, low.y, high.y),
                        cellOf(hi.x, low.x, high.x), cellOf(hi.y, low.y, high.y)};
            covered += std::size_t(cells[k][2] - cells[k][0] + 1) * (cells[k][3] - cells[k][1] + 1);
        }
        if (covered <= 32 * n + std::size_t(side) * side || side == 1)
            break;
        side /= 2;
    }
    std::vector<std::size_t> start(std::size_t(side) * side + 1, 0);
    for (const auto& c : cells)
        for (int y = c[1]; y <= c[3]; ++y)
            for (int x = c[0]; x <= c[2]; ++x)
                ++start[std::size_t(y) * side + x + 1];
    for (std::size_t k = 1; k < start.size(); ++k)
        start[k] += start[k - 1];
    std::vector<int> members(start.back());
    std::vector<std::size_t> fill(start.begin(), start.end() - 1);
    for (std::size_t k = 0; k < n; ++k)
        for (int y = cells[k][1]; y <= cells[k][3]; ++y)
            for (int x = cells[k][0]; x <= cells[k][2]; ++x)
                members[fill[std::size_t(y) * side + x]++] = int(k);

    View view;
    for (int y = 0; y < side; ++y) {
        if (goOn && !goOn()) {
            view.failure = Status::Failure("stopped");
            return view;
        }
        for (int x = 0; x < side; ++x) {
            const std::size_t cell = std::size_t(y) * side + x;
            for (std::size_t a = start[cell]; a < start[cell + 1]; ++a) {
                for (std::size_t b = a + 1; b < start[cell + 1]; ++b) {
                    const int i = std::min(members[a], members[b]);
                    const int j = std::max(members[a], members[b]);
                    const auto& ci = cells[std::size_t(i)];
                    const auto& cj = cells[std::size_t(j)];
                    if (Adjacent(i, j) || std::max(ci[0], cj[0]) != x ||
                        std::max(ci[1], cj[1]) != y)
                        continue;
                    if (!TestPair(i, j, flat, height, view)) {
                        view.degenerate = true;
                        if (view.failure)
                            return view;
                    }
                    if (long(view.crossings.size()) > kMaxPolylineCrossings) {
                        view.failure =
                            Status::Failure("the curve's projection has more than " +
                                            std::to_string(kMaxPolylineCrossings) + " crossings");
                        return view;
                    }
                }
            }
        }
    }
    return view;
}

// The diagram of the crossings found seen along `direction`, or nothing when
// two of them lie at one place of a strand (three strands through a point).
std::optional<PolylineDiagram> DiagramOf(const std::vector<Found>& found,
                                         const std::vector<Point3>& points, const Point3& direction,
                                         const Point3& u, const Point3& v) {
    struct Passage {
        double place;
        int crossing;
        bool over;
    };
    std::vector<Passage> passages;
    for (std::size_t k = 0; k < found.size(); ++k) {
        const bool firstOver = found[k].height1 > found[k].height2;
        passages.push_back({found[k].first + found[k].at1, int(k), firstOver});
        passages.push_back({found[k].second + found[k].at2, int(k), !firstOver});
    }
    std::sort(passages.begin(), passages.end(),
              [](const Passage& a, const Passage& b) { return a.place < b.place; });
    for (std::size_t k = 1; k < passages.size(); ++k)
        if (passages[k].place - passages[k - 1].place < 1e-9)
            return std::nullopt;

    const std::size_t n = points.size();
    const auto flatStep = [&](double place) {
        const std::size_t k = std::size_t(place);
        const Point3 step = Minus(points[(k + 1) % n], points[k]);
        return Flat{Dot(step, u), Dot(step, v)};
    };
    const auto flatPoint = [&](double place) {
        const std::size_t k = std::size_t(place);
        const Flat step = flatStep(place);
        const double f = place - double(k);
        return Flat{Dot(points[k], u) + step.x * f, Dot(points[k], v) + step.y * f};
    };
    PolylineDiagram result{direction, u, v, {}, {}};
    std::vector<int> number(found.size(), -1); // by first visit
    for (const Passage& passage : passages) {
        int& id = number[std::size_t(passage.crossing)];
        if (id < 0) {
            id = int(result.crossings.size());
            const Found& f = found[std::size_t(passage.crossing)];
            const bool firstOver = f.height1 > f.height2;
            const double over = firstOver ? f.first + f.at1 : f.second + f.at2;
            const double under = firstOver ? f.second + f.at2 : f.first + f.at1;
            // Right-handed when the under-strand runs to the left of the
            // over-strand's direction, seen from the viewer.
            const int sign = Cross2(flatStep(over), flatStep(under)) > 0.0 ? 1 : -1;
            const Flat at = flatPoint(over);
            result.crossings.push_back({over, under, sign, at.x, at.y});
            result.diagram.signs.push_back(sign);
        }
        result.diagram.passages.push_back({id, passage.over});
    }
    return result;
}

} // namespace

Result<ClosedPolyline> ClosedPolylineOf(const std::vector<Point3>& points) {
    ClosedPolyline polyline;
    for (std::size_t k = 0; k < points.size(); ++k) {
        for (int axis = 0; axis < 3; ++axis)
            if (!std::isfinite(points[k][std::size_t(axis)]))
                return Status::Failure(
                    "point " + std::to_string(k) + " has " +
                    (std::isnan(points[k][std::size_t(axis)]) ? "NaN" : "an infinite") +
                    " as its " + "xyz"[axis] + " coordinate");
        if (polyline.points.empty() || points[k] != polyline.points.back()) {
            polyline.points.push_back(points[k]);
            polyline.index.push_back(k);
        }
    }
    if (polyline.points.size() > 1 && polyline.points.back() == polyline.points.front()) {
        polyline.points.pop_back();
        polyline.index.pop_back();
    }
    if (polyline.points.size() < 4)
        return Status::Failure("a closed curve needs at least 4 different points, and there " +
                               std::string(polyline.points.size() == 1 ? "is " : "are ") +
                               std::to_string(polyline.points.size()));
    return polyline;
}

Result<PolylineDiagram> ProjectPolyline(const ClosedPolyline& given,
                                        const std::function<bool()>& goOn) {
    // Worked out on the curve moved to the origin and scaled to size 1, so
    // that its name does not depend on its units: a curve of size 1e200
    // squares its coordinates past a double, one of 1e-200 below it.
    Point3 low = given.points.front(), high = given.points.front();
    for (const Point3& p : given.points)
        for (std::size_t axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], p[axis]);
            high[axis] = std::max(high[axis], p[axis]);
        }
    Point3 centre{};
    double half = 0.0; // half the largest extent; halves keep 1e308 apart from -1e308 finite
    for (std::size_t axis = 0; axis < 3; ++axis) {
        centre[axis] = low[axis] / 2 + high[axis] / 2;
        half = std::max(half, high[axis] / 2 - low[axis] / 2);
    }
    if (!(half >= std::numeric_limits<double>::min()))
        return Status::Failure("the curve is too small to tell its points apart: it spans " +
                               GeneralText(2 * half, 3) +
                               ", below the least a double holds "
                               "with its full precision");
    ClosedPolyline polyline{given.points, given.index};
    for (Point3& p : polyline.points)
        for (std::size_t axis = 0; axis < 3; ++axis)
            p[axis] = (p[axis] / 2 - centre[axis] / 2) / half;
    const std::vector<Point3>& points = polyline.points;
    const double size = 1.0;
    const Projector projector(polyline, size, 2 * half);

    // Neighbouring segments share a point; they meet elsewhere only when
    // the curve turns straight back.
    const std::size_t n = points.size();
    for (std::size_t k = 0; k < n; ++k) {
        const Point3 in = Minus(points[k], points[(k + n - 1) % n]);
        const Point3 out = Minus(points[(k + 1) % n], points[k]);
        const Point3 normal = Cross(in, out);
        if (Dot(in, out) < 0.0 &&
            std::sqrt(Dot(normal, normal)) <= 1e-12 * std::sqrt(Dot(in, in) * Dot(out, out)))
            return Status::Failure("the curve meets itself: it turns straight back at point " +
                                   std::to_string(polyline.index[k]));
    }

    for (int k = 0; k < kProjectionDirectionsTried; ++k) {
        const Point3 direction = DirectionTried(k);
        const Point3 u = Unit(Cross({0.0, 1.0, 0.0}, direction));
        const Point3 v = Cross(direction, u);
        View view = projector.Look(direction, u, v, goOn);
        if (view.failure)
            return std::move(*view.failure);
        if (view.degenerate)
            continue;
        if (std::optional<PolylineDiagram> diagram =
                DiagramOf(view.crossings, points, direction, u, v)) {
            // The crossings' places in the plane, in the curve's own units.
            for (PolylineCrossing& crossing : diagram->crossings) {
                crossing.u = crossing.u * 2 * half + Dot(centre, u);
                crossing.v = crossing.v * 2 * half + Dot(centre, v);
            }
            return std::move(*diagram);
        }
    }
    return Status::Failure("no view of the curve among " +
                           std::to_string(kProjectionDirectionsTried) +
                           " directions shows its crossings apart from its points");
}

} // namespace vorla
