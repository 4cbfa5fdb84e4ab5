#include "knot/invariants/packed_drawing.h"

#include "knot/geometry/circle_packing.h"
#include "knot/invariants/rounded_edges.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <numeric>
#include <string>

namespace vorla {

namespace {

// The shadow as a triangulated sphere: a vertex for each crossing (numbered
// as Regina's nodes), a chain of vertices along each edge (after them) and
// one for each face (after those); triangles between a crossing or an
// edge's vertex, the next along the edge and the face beside them. An edge
// of a bigon gets a chain of kCirclesPerBigonEdge: a packing squeezes a
// twist (a row of bigons between two faces) into the narrow gap the two
// faces' circles leave, and the longer chains give the twist a little more
// room (SpreadCrossings does the rest).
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

// A path through the circles: a quarter of its segments in each crossing's
// circle, half in the edge's.
constexpr int kSegmentsPerHalfCrossing = kSegmentsPerDrawnEdge / 4;
constexpr int kSegmentsPerEdge = kSegmentsPerDrawnEdge / 2;

// Where `circle` touches `other`.
Complex TouchPoint(const PackedCircle& circle, const PackedCircle& other) {
    const Complex toward = other.centre - circle.centre;
    return circle.centre + circle.radius * toward / std::abs(toward);
}
// The handles of a strand's halves inside a crossing's circle, in radii.
constexpr double kHandleReach = 0.5;

// The directions the two strands take through a crossing's centre, by the
// arcs they enter: at right angles, each as near as can be to its chord
// (from where it enters the circle to where it leaves).
std::array<Complex, 4> CrossingDirections(const std::array<Complex, 4>& touch) {
    const Complex a = touch[2] - touch[0], b = touch[3] - touch[1];
    const double turn =
        (std::conj(a) * b).imag() > 0.0 ? std::numbers::pi / 2 : -std::numbers::pi / 2;
    // The chord of b turned back by the right angle, against the chord of a.
    const double apart = std::arg(b / a * std::polar(1.0, -turn));
    const Complex along = std::polar(1.0, std::arg(a) + apart / 2.0);
    const Complex across = along * std::polar(1.0, turn);
    return {along, across, -along, -across};
}

// How well a packing's crossings are spread over the drawing: first the two
// closest crossings against the median distance from a crossing to its
// nearest, up to a little more than a table's 0.4 of it; then the smallest
// crossing circle against the widest distance between two crossings. The
// disc fixes the scale, so the smallest circle is largest when the circles
// are alike; against the widest distance, so that crossings crowded in one
// place of the disc do not pass for a good drawing.
double Spread(const std::vector<PackedCircle>& crossings) {
    // Squared distances, compared as they are: a root for each of the n^2
    // pairs cost more than the rest of the search.
    double smallest = std::numeric_limits<double>::infinity(), widest2 = 0.0;
    std::vector<double> nearest2(crossings.size(), std::numeric_limits<double>::infinity());
    for (std::size_t c = 0; c < crossings.size(); ++c) {
        smallest = std::min(smallest, crossings[c].radius);
        for (std::size_t d = c + 1; d < crossings.size(); ++d) {
            const double apart2 = std::norm(crossings[c].centre - crossings[d].centre);
            widest2 = std::max(widest2, apart2);
            nearest2[c] = std::min(nearest2[c], apart2);
            nearest2[d] = std::min(nearest2[d], apart2);
        }
    }
    std::sort(nearest2.begin(), nearest2.end());
    const double closest = std::sqrt(nearest2.front() / nearest2[nearest2.size() / 2]);
    return std::min(1.0, closest / 0.45) + smallest / std::sqrt(widest2);
}

struct Framing {
    double spread = -1.0;
    Complex toCentre = 0.0;
};

// The Moebius map of the disc under which the crossings spread best: each
// inner vertex's centre tried at the disc's centre, the best then moved by
// hyperbolic steps while that helps. Deterministic: a fixed order of trials.
Framing BestFraming(const DiscPacking& packing, int crossings) {
    const auto circlesAt = [&](Complex toCentre) {
        std::vector<PackedCircle> circles;
        for (int c = 0; c < crossings; ++c)
            circles.push_back(packing.CircleOf(c, toCentre));
        return circles;
    };
    Framing best;
    for (std::size_t v = 0; v < packing.s.size(); ++v)
        if (packing.s[v] > 0.0)
            if (const double tried = Spread(circlesAt(packing.at[v])); tried > best.spread)
                best = {tried, packing.at[v]};
    // Steps in eight directions from the crossings' mean as seen from the
    // point tried, the best of them taken: the same search, and so the same
    // picture, for the diagram's mirror image, whose packing is this one
    // reflected, whatever way its layout happened to face.
    for (double step = 0.25; step > 1e-3; step /= 2.0)
        for (bool better = true; better && std::abs(best.toCentre) < 0.999;) {
            better = false;
            Complex mean = 0.0;
            for (const PackedCircle& circle : circlesAt(best.toCentre))
                mean += circle.centre;
            const double facing = std::abs(mean) > 1e-9 ? std::arg(mean) : 0.0;
            Framing next = best;
            for (int k = 0; k < 8; ++k) {
                const Complex moved = MoebiusFromCentre(
                    std::polar(step, facing + k * std::numbers::pi / 4), best.toCentre);
                if (const double tried = Spread(circlesAt(moved)); tried > next.spread)
                    next = {tried, moved};
            }
            better = next.spread > best.spread;
            best = next;
        }
    return best;
}

// The drawing from the packing, among those with one of `outerFaces`
// outside, whose crossings spread best.
std::optional<TableDrawing> BestOf(const regina::ModelLinkGraph& graph,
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
        return TouchPoint((*circles)[std::size_t(node)],
                          (*circles)[std::size_t(t.EdgeVertex(node, arc))]);
    };
    std::vector<std::array<Complex, 4>> directions;
    for (int c = 0; c < n; ++c)
        directions.push_back(
            CrossingDirections({touch(c, 0), touch(c, 1), touch(c, 2), touch(c, 3)}));

    // The edges in the knot's order, each from its crossing to the next.
    TableDrawing drawing;
    std::vector<DrawnEdge> edges;
    int node = 0, arc = 0;
    bool over = false;
    do {
        drawing.passages.push_back({0, node, over});
        const regina::ModelLinkGraphArc& far = graph.node(std::size_t(node))->adj(arc);
        const int next = int(far.node()->index()), nextIn = far.arc();
        const PackedCircle &here = (*circles)[std::size_t(node)],
                           &there = (*circles)[std::size_t(next)];
        DrawnEdge edge{node,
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
            const Complex to = k + 1 < chain.size()
                                   ? TouchPoint(circle, (*circles)[std::size_t(chain[k + 1])])
                                   : enter;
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
    bool everyEdgeRound = true;
    for (std::size_t e = 0; e < edges.size(); ++e)
        everyEdgeRound = RoundEdge(edges, e, crossingCircles) && everyEdgeRound;
    if (everyEdgeRound)
        SpreadCrossings(edges, n);
    for (std::size_t e = 0; e < edges.size(); ++e) {
        drawing.passages[e].point = drawing.path.size();
        for (std::size_t k = 0; k + 1 < edges[e].points.size(); ++k)
            drawing.path.push_back({edges[e].points[k].real(), edges[e].points[k].imag()});
    }
    return drawing;
}

} // namespace

Result<TableDrawing> PackedDrawing(const regina::ModelLinkGraph& graph) {
    const regina::ModelLinkGraphCells& cells = graph.cells();
    std::size_t largest = 0;
    for (std::size_t cell = 0; cell < cells.countCells(); ++cell) {
        std::vector<std::size_t> nodes;
        for (const regina::ModelLinkGraphArc& arc : cells.arcs(cell))
            nodes.push_back(arc.node()->index());
        std::sort(nodes.begin(), nodes.end());
        if (const auto twice = std::adjacent_find(nodes.begin(), nodes.end()); twice != nodes.end())
            return Status::Failure("a face of the diagram meets one of its crossings twice (a "
                                   "nugatory crossing), which a table drawing does not show");
        largest = std::max(largest, cells.size(cell));
    }
    // A face of two edges fewer than the largest may still make the better
    // picture outside; smaller ones do not, and each costs a packing.
    std::vector<std::size_t> faces;
    for (std::size_t cell = 0; cell < cells.countCells(); ++cell)
        if (cells.size(cell) + 2 >= largest)
            faces.push_back(cell);
    std::optional<TableDrawing> drawing = BestOf(graph, faces);
    if (!drawing)
        return Status::Failure("no circle packing of the diagram's shadow settled");
    return std::move(*drawing);
}

} // namespace vorla
