#include "knot/invariants/tutte_drawing.h"

#include <link/modellinkgraph.h>

#include <algorithm>
#include <cmath>
#include <numbers>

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

// The drawing from the Tutte embedding with `outer` outside.
TableDrawing LaidOut(const regina::ModelLinkGraph& graph, LayoutGraph& g, std::size_t outer) {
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

} // namespace

Result<TableDrawing> TutteDrawing(const regina::ModelLinkGraph& graph) {
    const int n = int(graph.size());
    LayoutGraph g = BuildGraph(graph);
    // The largest face that passes no crossing twice goes outside.
    std::size_t outer = g.faces.size();
    for (std::size_t f = 0; f < g.faces.size(); ++f)
        if (IsSimpleFace(g.faces[f], n) &&
            (outer == g.faces.size() || g.faces[f].size() > g.faces[outer].size()))
            outer = f;
    if (outer == g.faces.size())
        return Status::Failure("every face of the diagram passes some crossing twice");
    return LaidOut(graph, g, outer);
}

} // namespace vorla
