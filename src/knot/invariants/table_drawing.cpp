#include "knot/invariants/table_drawing.h"

#include "knot/geometry/circle_packing.h"
#include "knot/invariants/seeded_simplify.h"

#include <link/link.h>
#include <link/modellinkgraph.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <numeric>

namespace vorla {

namespace {

using Point = TableDrawing::Point;

// Each edge of the shadow is cut into this many pieces, so that the strands
// of a bigon (two edges between the same crossings) get room to part.
constexpr int kPiecesPerEdge = 4;
// Rounds of the four-point subdivision: each doubles the points.
constexpr int kSmoothingRounds = 3;

// The shadow graph cut into pieces, with a point in every face.
struct LayoutGraph {
    int crossings = 0;
    // The points inside each edge, in the order from (node, arc) to the far
    // end, indexed by 4 * node + arc.
    std::vector<std::vector<int>> edgeInterior;
    std::vector<std::vector<int>> neighbours;
    std::vector<std::vector<int>> faces; // corner points, as Regina walks them
    int points = 0;

    int AddPoint() {
        neighbours.emplace_back();
        return points++;
    }
    void Join(int a, int b) {
        neighbours[std::size_t(a)].push_back(b);
        neighbours[std::size_t(b)].push_back(a);
    }
};

LayoutGraph BuildGraph(const regina::ModelLinkGraph& graph) {
    LayoutGraph g;
    g.crossings = int(graph.size());
    for (int node = 0; node < g.crossings; ++node)
        g.AddPoint();
    g.edgeInterior.resize(std::size_t(4 * g.crossings));
    for (int node = 0; node < g.crossings; ++node) {
        for (int arc = 0; arc < 4; ++arc) {
            const regina::ModelLinkGraphArc& far = graph.node(std::size_t(node))->adj(arc);
            const int farNode = int(far.node()->index()), farArc = far.arc();
            if (4 * farNode + farArc < 4 * node + arc)
                continue; // made from the other end
            std::vector<int> inside;
            int previous = node;
            for (int k = 1; k < kPiecesPerEdge; ++k) {
                inside.push_back(g.AddPoint());
                g.Join(previous, inside.back());
                previous = inside.back();
            }
            g.Join(previous, farNode);
            g.edgeInterior[std::size_t(4 * node + arc)] = inside;
            std::reverse(inside.begin(), inside.end());
            g.edgeInterior[std::size_t(4 * farNode + farArc)] = inside;
        }
    }
    const regina::ModelLinkGraphCells& cells = graph.cells();
    for (std::size_t cell = 0; cell < cells.countCells(); ++cell) {
        std::vector<int> corners;
        for (const regina::ModelLinkGraphArc& arc : cells.arcs(cell)) {
            const int node = int(arc.node()->index());
            corners.push_back(node);
            const auto& inside = g.edgeInterior[std::size_t(4 * node + arc.arc())];
            corners.insert(corners.end(), inside.begin(), inside.end());
        }
        g.faces.push_back(std::move(corners));
    }
    return g;
}

// Whether the face's boundary passes no crossing twice.
bool IsSimpleFace(const std::vector<int>& corners, int crossings) {
    std::vector<int> nodes;
    for (int c : corners)
        if (c < crossings)
            nodes.push_back(c);
    std::sort(nodes.begin(), nodes.end());
    return std::adjacent_find(nodes.begin(), nodes.end()) == nodes.end();
}

// Solves A x = b for the symmetric positive definite A (dense, row-major) by
// Cholesky, for two right-hand sides at once.
void SolveInPlace(std::vector<double>& a, std::size_t n, std::vector<Point>& b) {
    for (std::size_t j = 0; j < n; ++j) {
        double diagonal = a[j * n + j];
        for (std::size_t k = 0; k < j; ++k)
            diagonal -= a[j * n + k] * a[j * n + k];
        const double root = std::sqrt(diagonal);
        a[j * n + j] = root;
        for (std::size_t i = j + 1; i < n; ++i) {
            double sum = a[i * n + j];
            for (std::size_t k = 0; k < j; ++k)
                sum -= a[i * n + k] * a[j * n + k];
            a[i * n + j] = sum / root;
        }
    }
    for (int c = 0; c < 2; ++c) {
        for (std::size_t i = 0; i < n; ++i) {
            double sum = b[i][std::size_t(c)];
            for (std::size_t k = 0; k < i; ++k)
                sum -= a[i * n + k] * b[k][std::size_t(c)];
            b[i][std::size_t(c)] = sum / a[i * n + i];
        }
        for (std::size_t i = n; i-- > 0;) {
            double sum = b[i][std::size_t(c)];
            for (std::size_t k = i + 1; k < n; ++k)
                sum -= a[k * n + i] * b[k][std::size_t(c)];
            b[i][std::size_t(c)] = sum / a[i * n + i];
        }
    }
}

// Every point the mean of its neighbours, inside a fixed frame on the unit
// circle: a ring of points, each joined to one corner of the outer face and
// the next, so that the crossings on the outer face are free to move in too
// and their strands pass through them without a corner. Regina walks each
// face with the face on its left, so the outer face's walk goes clockwise
// round the drawing.
std::vector<Point> TutteLayout(LayoutGraph& g, std::size_t outer) {
    const std::vector<int>& rim = g.faces[outer];
    for (std::size_t f = 0; f < g.faces.size(); ++f) {
        if (f == outer)
            continue;
        const int centre = g.AddPoint();
        for (int corner : g.faces[f])
            g.Join(centre, corner);
    }
    std::vector<int> frame;
    for (std::size_t i = 0; i < rim.size(); ++i)
        frame.push_back(g.AddPoint());
    std::vector<Point> at(std::size_t(g.points), Point{0.0, 0.0});
    std::vector<int> unknown(std::size_t(g.points), -1);
    std::vector<bool> fixed(std::size_t(g.points), false);
    for (std::size_t i = 0; i < rim.size(); ++i) {
        g.Join(frame[i], rim[i]);
        g.Join(frame[i], rim[(i + 1) % rim.size()]);
        const double angle = -2.0 * std::numbers::pi * (double(i) + 0.5) / double(rim.size());
        at[std::size_t(frame[i])] = {std::cos(angle), std::sin(angle)};
        fixed[std::size_t(frame[i])] = true;
    }
    std::size_t n = 0;
    for (int p = 0; p < g.points; ++p)
        if (!fixed[std::size_t(p)])
            unknown[std::size_t(p)] = int(n++);
    std::vector<double> a(n * n, 0.0);
    std::vector<Point> b(n, Point{0.0, 0.0});
    for (int p = 0; p < g.points; ++p) {
        if (fixed[std::size_t(p)])
            continue;
        const std::size_t row = std::size_t(unknown[std::size_t(p)]);
        for (int q : g.neighbours[std::size_t(p)]) {
            a[row * n + row] += 1.0;
            if (fixed[std::size_t(q)]) {
                b[row][0] += at[std::size_t(q)][0];
                b[row][1] += at[std::size_t(q)][1];
            } else {
                a[row * n + std::size_t(unknown[std::size_t(q)])] -= 1.0;
            }
        }
    }
    SolveInPlace(a, n, b);
    for (int p = 0; p < g.points; ++p)
        if (!fixed[std::size_t(p)])
            at[std::size_t(p)] = b[std::size_t(unknown[std::size_t(p)])];
    return at;
}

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

// The four-point scheme (weights -1, 9, 9, -1 over 16) on a closed path: it
// keeps every point and puts a new one between each two, converging to a
// smooth curve through the original points.
std::vector<Point> Subdivide(const std::vector<Point>& path) {
    const std::size_t n = path.size();
    std::vector<Point> out;
    out.reserve(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        const Point& p0 = path[(i + n - 1) % n];
        const Point& p1 = path[i];
        const Point& p2 = path[(i + 1) % n];
        const Point& p3 = path[(i + 2) % n];
        out.push_back(p1);
        out.push_back({(-p0[0] + 9.0 * p1[0] + 9.0 * p2[0] - p3[0]) / 16.0,
                       (-p0[1] + 9.0 * p1[1] + 9.0 * p2[1] - p3[1]) / 16.0});
    }
    return out;
}

// The shadow's Tutte embedding, its strands smoothed by subdivision: for
// diagrams whose faces pass a crossing twice, which no circle packing has.
TableDrawing TutteDrawing(const regina::ModelLinkGraph& graph, LayoutGraph& g, std::size_t outer) {
    const std::vector<Point> at = TutteLayout(g, outer);
    // Along the knot: out of node 0 by arc 0 (the lower strand leaving), in
    // by some arc, out by the opposite one. Arcs 1 and 3 are the upper strand.
    TableDrawing drawing;
    int node = 0, arc = 0;
    bool over = false;
    do {
        drawing.passages.push_back({drawing.path.size(), node, over});
        drawing.path.push_back(at[std::size_t(node)]);
        for (int inside : g.edgeInterior[std::size_t(4 * node + arc)])
            drawing.path.push_back(at[std::size_t(inside)]);
        const regina::ModelLinkGraphArc& far = graph.node(std::size_t(node))->adj(arc);
        node = int(far.node()->index());
        over = far.arc() % 2 == 1;
        arc = (far.arc() + 2) % 4;
    } while (!(node == 0 && arc == 0));
    for (int round = 0; round < kSmoothingRounds; ++round)
        drawing.path = Subdivide(drawing.path);
    for (TableDrawing::Passage& passage : drawing.passages)
        passage.point <<= kSmoothingRounds;
    return drawing;
}

// The shadow as a triangulated sphere: a vertex for each crossing (numbered
// as Regina's nodes), a chain of vertices along each edge (after them) and
// one for each face (after those); triangles between a crossing or an
// edge's vertex, the next along the edge and the face beside them. An edge
// of a bigon gets a chain of kCirclesPerBigonEdge: a packing squeezes a
// twist (a row of bigons between two faces) into the narrow gap the two
// faces' circles leave, and the longer chains make the twist take the room
// its crossings need.
constexpr int kCirclesPerBigonEdge = 3;

struct ShadowTriangulation {
    int crossings = 0;
    int faceBase = 0;
    // The vertices along each edge from the end at (node, arc), by
    // 4 * node + arc.
    std::vector<std::vector<int>> chainFrom;
    std::vector<std::vector<int>> flowers;
    int EdgeVertex(int node, int arc) const {
        return chainFrom[std::size_t(4 * node + arc)].front();
    }
};

ShadowTriangulation Triangulate(const regina::ModelLinkGraph& graph) {
    ShadowTriangulation t;
    const int n = t.crossings = int(graph.size());
    const regina::ModelLinkGraphCells& cells = graph.cells();
    const auto cellOf = [&](int node, int arc) {
        return cells.cell(graph.node(std::size_t(node))->arc(arc));
    };
    t.chainFrom.resize(std::size_t(4 * n));
    std::vector<std::array<int, 2>> ends; // the arcs, 4 * node + arc, at an edge's two ends
    int next = n;
    for (int node = 0; node < n; ++node)
        for (int arc = 0; arc < 4; ++arc) {
            if (!t.chainFrom[std::size_t(4 * node + arc)].empty())
                continue;
            const regina::ModelLinkGraphArc& far = graph.node(std::size_t(node))->adj(arc);
            const int farArc = 4 * int(far.node()->index()) + far.arc();
            const bool bigon = cells.size(cellOf(node, arc)) == 2 ||
                               cells.size(cellOf(farArc / 4, farArc % 4)) == 2;
            std::vector<int> chain;
            for (int k = 0; k < (bigon ? kCirclesPerBigonEdge : 1); ++k)
                chain.push_back(next++);
            t.chainFrom[std::size_t(4 * node + arc)] = chain;
            std::reverse(chain.begin(), chain.end());
            t.chainFrom[std::size_t(farArc)] = chain;
            ends.push_back({4 * node + arc, farArc});
        }
    const int faceBase = t.faceBase = next;
    const auto faceLeftOf = [&](int node, int arc) { return faceBase + int(cellOf(node, arc)); };
    t.flowers.resize(std::size_t(faceBase) + cells.countCells());
    // Regina numbers a node's arcs clockwise, and a face lies to the left of
    // each arc leaving a node: counterclockwise round a crossing, arc 0, the
    // face after it, arc 3, and so on.
    for (int node = 0; node < n; ++node)
        for (int arc : {0, 3, 2, 1}) {
            t.flowers[std::size_t(node)].push_back(t.EdgeVertex(node, arc));
            t.flowers[std::size_t(node)].push_back(faceLeftOf(node, arc));
        }
    for (const auto& [from, to] : ends) {
        const std::vector<int>& chain = t.chainFrom[std::size_t(from)];
        const int left = faceLeftOf(from / 4, from % 4), right = faceLeftOf(to / 4, to % 4);
        for (std::size_t k = 0; k < chain.size(); ++k) {
            const int before = k == 0 ? from / 4 : chain[k - 1];
            const int after = k + 1 == chain.size() ? to / 4 : chain[k + 1];
            t.flowers[std::size_t(chain[k])] = {after, left, before, right};
        }
    }
    for (std::size_t cell = 0; cell < cells.countCells(); ++cell)
        for (const regina::ModelLinkGraphArc& arc : cells.arcs(cell)) {
            const int node = int(arc.node()->index());
            std::vector<int>& flower = t.flowers[std::size_t(faceBase) + cell];
            flower.push_back(node);
            const std::vector<int>& chain = t.chainFrom[std::size_t(4 * node + arc.arc())];
            flower.insert(flower.end(), chain.begin(), chain.end());
        }
    return t;
}

using Complex = std::complex<double>;

// The arc inside a circle from p to q on its rim that meets the rim at
// right angles at both ends (a geodesic of the disc): a rational quadratic
// Bezier curve with the circle's centre as its middle control point, so
// that a strand passing from one circle into the one it touches keeps its
// direction.
struct RimToRim {
    Complex p, q, centre;
    double weight;
    RimToRim(const PackedCircle& circle, Complex from, Complex to)
        : p(from), q(to), centre(circle.centre),
          weight(
              std::abs(std::sin(std::arg((to - circle.centre) / (from - circle.centre)) / 2.0))) {}
    Complex At(double t) const {
        const double a = (1 - t) * (1 - t), b = 2 * t * (1 - t) * weight, c = t * t;
        return (a * p + b * centre + c * q) / (a + b + c);
    }
};

// A cubic Bezier curve from `from` leaving along `out` to `to` arriving along
// `in` (unit directions), its handles `reach` long.
struct Handles {
    Complex p0, p1, p2, p3;
    Handles(Complex from, Complex out, Complex to, Complex in, double reach)
        : p0(from), p1(from + reach * out), p2(to - reach * in), p3(to) {}
    Complex At(double t) const {
        const double u = 1 - t;
        return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
    }
};

template <class Curve> void Append(std::vector<Complex>& points, const Curve& curve, int segments) {
    for (int k = 1; k <= segments; ++k)
        points.push_back(curve.At(double(k) / segments));
}

constexpr int kSegmentsPerHalfCrossing = 16;
constexpr int kSegmentsPerEdge = 32;
// The handles of a strand's halves inside a crossing's circle, in radii.
constexpr double kHandleReach = 0.5;

// An edge of the drawing: from crossing `from`, leaving along `leaving`, to
// crossing `to`, arriving along `arriving`, through `points` (both crossings
// included).
struct PackedEdge {
    int from, to;
    Complex leaving, arriving;
    std::vector<Complex> points;
};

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
constexpr int kSegmentsPerRoundedEdge = 2 * kSegmentsPerHalfCrossing + kSegmentsPerEdge;

// Replaces the edge's path through the circles by one smooth curve from its
// crossing to the next, leaving and arriving the same way, where that
// curve meets no other strand, keeps off the other crossings and the
// other strands: the packing's path bends wherever two circles touch, the
// curve only where the knot turns.
void RoundEdge(std::vector<PackedEdge>& edges, std::size_t which,
               const std::vector<PackedCircle>& crossings) {
    const PackedEdge& edge = edges[which];
    const Complex a = edge.points.front(), b = edge.points.back();
    const double reach = kRoundedReach * std::abs(b - a);
    std::vector<Complex> curve{a};
    Append(curve, Handles(a, edge.leaving, b, edge.arriving, reach), kSegmentsPerRoundedEdge);
    curve.back() = b;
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
                return;
    }
    for (std::size_t k = 0; k + 1 < curve.size(); ++k)
        for (std::size_t j = k + 2; j + 1 < curve.size(); ++j)
            if (SegmentsMeet(curve[k], curve[k + 1], curve[j], curve[j + 1]))
                return;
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
                    return;
                if (!curveNearEnds[k] && !otherNearEnds &&
                    SegmentDistance(curve[k], other[j], other[j + 1]) < clearance)
                    return;
            }
        }
    }
    edges[which].points = std::move(curve);
}

// The directions the two strands take through a crossing's centre, by the
// arcs they enter: at right angles, each as near as can be to its chord
// (from where it enters the circle to where it leaves).
std::array<Complex, 4> CrossingDirections(const std::array<Complex, 4>& touch, Complex centre) {
    const Complex a = touch[2] - touch[0], b = touch[3] - touch[1];
    const double turn =
        (std::conj(a) * b).imag() > 0.0 ? std::numbers::pi / 2 : -std::numbers::pi / 2;
    // The chord of b turned back by the right angle, against the chord of a.
    const double apart = std::arg(b / a * std::polar(1.0, -turn));
    const Complex along = std::polar(1.0, std::arg(a) + apart / 2.0);
    const Complex across = along * std::polar(1.0, turn);
    (void)centre;
    return {along, across, -along, -across};
}

// How well a packing's crossings are spread over the drawing: the smallest
// crossing circle against the widest distance between two crossings. The
// disc fixes the scale, so the smallest circle is largest when the circles
// are alike; against the widest distance, so that crossings crowded in one
// place of the disc do not pass for a good drawing.
double Spread(const std::vector<PackedCircle>& crossings) {
    double smallest = std::numeric_limits<double>::infinity(), widest = 0.0;
    std::vector<double> nearest(crossings.size(), std::numeric_limits<double>::infinity());
    for (std::size_t c = 0; c < crossings.size(); ++c) {
        smallest = std::min(smallest, crossings[c].radius);
        for (std::size_t d = c + 1; d < crossings.size(); ++d) {
            const double apart = std::abs(crossings[c].centre - crossings[d].centre);
            widest = std::max(widest, apart);
            nearest[c] = std::min(nearest[c], apart);
            nearest[d] = std::min(nearest[d], apart);
        }
    }
    std::sort(nearest.begin(), nearest.end());
    const double closest = nearest.front() / nearest[nearest.size() / 2];
    return std::min(1.0, closest / 0.45) + smallest / widest;
}

struct Framing {
    double spread = -1.0;
    Complex toCentre = 0.0;
};

// The Moebius map of the disc under which the crossings spread best: each
// inner vertex's centre tried at the disc's centre, the best then moved by
// hyperbolic steps while that helps. Deterministic: a fixed order of trials.
Framing BestFraming(const DiscPacking& packing, int crossings) {
    const auto spread = [&](Complex toCentre) {
        std::vector<PackedCircle> circles;
        for (int c = 0; c < crossings; ++c)
            circles.push_back(packing.CircleOf(c, toCentre));
        return Spread(circles);
    };
    Framing best{spread(0.0), 0.0};
    for (std::size_t v = 0; v < packing.s.size(); ++v)
        if (packing.s[v] > 0.0)
            if (const double tried = spread(packing.at[v]); tried > best.spread)
                best = {tried, packing.at[v]};
    for (double step = 0.25; step > 1e-3; step /= 2.0)
        for (bool better = true; better && std::abs(best.toCentre) < 0.999;) {
            better = false;
            for (int k = 0; k < 8; ++k) {
                const Complex moved =
                    MoebiusFromCentre(std::polar(step, k * std::numbers::pi / 4), best.toCentre);
                if (const double tried = spread(moved); tried > best.spread) {
                    best = {tried, moved};
                    better = true;
                }
            }
        }
    return best;
}

// The knot through the circles of the shadow's maximal packing: every
// crossing at its circle's centre, the strands crossing there at right
// angles; along each edge through the edge's circle, meeting the rims at
// right angles where circles touch, so that the strand's direction is
// continuous. Each face large enough is tried outside, with the disc's
// Moebius maps, for the best spread crossings.
std::optional<TableDrawing> PackedDrawing(const regina::ModelLinkGraph& graph,
                                          const std::vector<std::size_t>& outerFaces) {
    const ShadowTriangulation t = Triangulate(graph);
    const int n = t.crossings;
    std::optional<std::vector<PackedCircle>> circles;
    double bestSpread = -1.0;
    for (std::size_t face : outerFaces) {
        const Result<DiscPacking> packing = MaximalCirclePacking(t.flowers, t.faceBase + int(face));
        if (!packing)
            continue;
        const Framing framing = BestFraming(*packing, n);
        if (framing.spread > bestSpread) {
            bestSpread = framing.spread;
            circles = packing->Circles(framing.toCentre);
        }
    }
    if (!circles)
        return std::nullopt;
    const auto touch = [&](int node, int arc) {
        const PackedCircle& c = (*circles)[std::size_t(node)];
        const Complex toward = (*circles)[std::size_t(t.EdgeVertex(node, arc))].centre - c.centre;
        return c.centre + c.radius * toward / std::abs(toward);
    };
    std::vector<std::array<Complex, 4>> directions;
    for (int c = 0; c < n; ++c)
        directions.push_back(
            CrossingDirections({touch(c, 0), touch(c, 1), touch(c, 2), touch(c, 3)},
                               (*circles)[std::size_t(c)].centre));

    // The edges in the knot's order, each from its crossing to the next.
    TableDrawing drawing;
    std::vector<PackedEdge> edges;
    int node = 0, arc = 0;
    bool over = false;
    do {
        drawing.passages.push_back({0, node, over});
        const regina::ModelLinkGraphArc& far = graph.node(std::size_t(node))->adj(arc);
        const int next = int(far.node()->index()), nextIn = far.arc();
        const PackedCircle &here = (*circles)[std::size_t(node)],
                           &there = (*circles)[std::size_t(next)];
        PackedEdge edge{node,
                        next,
                        directions[std::size_t(node)][std::size_t((arc + 2) % 4)],
                        directions[std::size_t(next)][std::size_t(nextIn)],
                        {here.centre}};
        const Complex leave = touch(node, arc), enter = touch(next, nextIn);
        Append(edge.points,
               Handles(here.centre, edge.leaving, leave, (leave - here.centre) / here.radius,
                       kHandleReach * here.radius),
               kSegmentsPerHalfCrossing);
        // Through the edge's circles, from where each touches the one before
        // to where it touches the next.
        const std::vector<int>& chain = t.chainFrom[std::size_t(4 * node + arc)];
        Complex from = leave;
        for (std::size_t k = 0; k < chain.size(); ++k) {
            const PackedCircle& circle = (*circles)[std::size_t(chain[k])];
            Complex to = enter;
            if (k + 1 < chain.size()) {
                const Complex toward = (*circles)[std::size_t(chain[k + 1])].centre - circle.centre;
                to = circle.centre + circle.radius * toward / std::abs(toward);
            }
            Append(edge.points, RimToRim(circle, from, to),
                   kSegmentsPerEdge / int(chain.size()) +
                       (k == 0 ? kSegmentsPerEdge % int(chain.size()) : 0));
            from = to;
        }
        Append(edge.points,
               Handles(enter, (there.centre - enter) / there.radius, there.centre, edge.arriving,
                       kHandleReach * there.radius),
               kSegmentsPerHalfCrossing);
        edges.push_back(std::move(edge));
        node = next;
        over = nextIn % 2 == 1;
        arc = (nextIn + 2) % 4;
    } while (!(node == 0 && arc == 0));

    std::vector<PackedCircle> crossingCircles(circles->begin(), circles->begin() + n);
    for (std::size_t e = 0; e < edges.size(); ++e)
        RoundEdge(edges, e, crossingCircles);
    for (std::size_t e = 0; e < edges.size(); ++e) {
        drawing.passages[e].point = drawing.path.size();
        for (std::size_t k = 0; k + 1 < edges[e].points.size(); ++k)
            drawing.path.push_back({edges[e].points[k].real(), edges[e].points[k].imag()});
    }
    return drawing;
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
    LayoutGraph g = BuildGraph(graph);
    // The largest face that passes no crossing twice goes outside.
    std::size_t outer = g.faces.size();
    for (std::size_t f = 0; f < g.faces.size(); ++f)
        if (IsSimpleFace(g.faces[f], n) &&
            (outer == g.faces.size() || g.faces[f].size() > g.faces[outer].size()))
            outer = f;
    if (outer == g.faces.size())
        return Status::Failure("every face of the diagram passes some crossing twice");
    bool everyFaceSimple = true;
    for (const std::vector<int>& face : g.faces)
        everyFaceSimple = everyFaceSimple && IsSimpleFace(face, n);
    std::optional<TableDrawing> packed;
    if (everyFaceSimple) {
        std::vector<std::size_t> faces;
        for (std::size_t f = 0; f < g.faces.size(); ++f)
            if (g.faces[f].size() + 2 * kPiecesPerEdge >= g.faces[outer].size())
                faces.push_back(f);
        packed = PackedDrawing(graph, faces);
    }
    TableDrawing drawing = packed ? std::move(*packed) : TutteDrawing(graph, g, outer);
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
