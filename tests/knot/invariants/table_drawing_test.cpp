// The drawing as a knot table draws it, checked by its geometry alone: where
// the path meets itself, and what knot Regina reads from those meetings.
#include "knot/invariants/census_diagrams.h"
#include "knot/invariants/homfly_of_diagram.h"
#include "knot/invariants/homfly_polynomial.h"
#include "knot/invariants/knot_invariants.h"
#include "knot/invariants/seeded_simplify.h"
#include "knot/invariants/table_drawing.h"
#include "knot/invariants/table_drawing_metrics.h"
#include "knot/rolfsen_braids.h"

#include <link/link.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <set>

using namespace vorla;

namespace {

using Point = TableDrawing::Point;

double Cross(const Point& a, const Point& b) {
    return a[0] * b[1] - a[1] * b[0];
}

Point Minus(const Point& a, const Point& b) {
    return {a[0] - b[0], a[1] - b[1]};
}

// The points where two segments of the closed path that do not follow each
// other meet (touching counts; overlapping segments give their ends),
// rounded so that the four touches at a crossing's shared point are one.
std::set<std::pair<long long, long long>> MeetingPoints(const std::vector<Point>& path) {
    std::set<std::pair<long long, long long>> meetings;
    const std::size_t n = path.size();
    const auto key = [](const Point& p) {
        return std::make_pair(std::llround(p[0] * 1e7), std::llround(p[1] * 1e7));
    };
    // Segments in blocks of 16, a block looked into only where its bounding
    // box meets the segment's (the largest drawings have some 5000 points).
    constexpr std::size_t kBlock = 16;
    const auto boxOf = [&](std::size_t from, std::size_t to) { // segments from..to-1
        std::array<double, 4> box{1e9, 1e9, -1e9, -1e9};
        for (std::size_t k = from; k < to; ++k)
            for (const Point& p : {path[k], path[(k + 1) % n]}) {
                box[0] = std::min(box[0], p[0] - 1e-9);
                box[1] = std::min(box[1], p[1] - 1e-9);
                box[2] = std::max(box[2], p[0] + 1e-9);
                box[3] = std::max(box[3], p[1] + 1e-9);
            }
        return box;
    };
    std::vector<std::array<double, 4>> blocks;
    for (std::size_t from = 0; from < n; from += kBlock)
        blocks.push_back(boxOf(from, std::min(n, from + kBlock)));
    for (std::size_t i = 0; i < n; ++i) {
        const Point &a = path[i], &b = path[(i + 1) % n];
        const std::array<double, 4> mine = boxOf(i, i + 1);
        for (std::size_t j = i + 2; j < n; ++j) {
            if (j % kBlock == 0 || j == i + 2) {
                const std::array<double, 4>& block = blocks[j / kBlock];
                if (block[0] > mine[2] || mine[0] > block[2] || block[1] > mine[3] ||
                    mine[1] > block[3]) {
                    j = (j / kBlock + 1) * kBlock - 1; // past this block
                    continue;
                }
            }
            if (i == 0 && j == n - 1)
                continue;
            const Point &c = path[j], &d = path[(j + 1) % n];
            const Point r = Minus(b, a), s = Minus(d, c);
            const double denominator = Cross(r, s);
            if (std::abs(denominator) < 1e-15) {
                if (std::abs(Cross(Minus(c, a), r)) < 1e-15) // collinear: any overlap counts
                    for (const Point& p : {c, d})
                        if (std::abs(Cross(Minus(p, a), r)) < 1e-15 &&
                            (p[0] - a[0]) * r[0] + (p[1] - a[1]) * r[1] >= 0 &&
                            (p[0] - b[0]) * r[0] + (p[1] - b[1]) * r[1] <= 0)
                            meetings.insert(key(p));
                continue;
            }
            const double t = Cross(Minus(c, a), s) / denominator;
            const double u = Cross(Minus(c, a), r) / denominator;
            constexpr double kSlack = 1e-12;
            if (t >= -kSlack && t <= 1 + kSlack && u >= -kSlack && u <= 1 + kSlack)
                meetings.insert(key({a[0] + t * r[0], a[1] + t * r[1]}));
        }
    }
    return meetings;
}

// The diagram as the drawing shows it: the passages in order, each crossing's
// sign from the directions of its two strands on the page.
KnotDiagram ReadBack(const TableDrawing& drawing) {
    KnotDiagram diagram;
    diagram.signs.assign(std::size_t(drawing.crossingCount()), 0);
    const std::size_t n = drawing.path.size();
    std::vector<Point> overDirection(diagram.signs.size()), underDirection(diagram.signs.size());
    for (const TableDrawing::Passage& passage : drawing.passages) {
        diagram.passages.push_back({passage.crossing, passage.over});
        const Point direction =
            Minus(drawing.path[(passage.point + 1) % n], drawing.path[(passage.point + n - 1) % n]);
        (passage.over ? overDirection : underDirection)[std::size_t(passage.crossing)] = direction;
    }
    // Right-handed: the under strand passes from the right of the over
    // strand to its left.
    for (std::size_t c = 0; c < diagram.signs.size(); ++c)
        diagram.signs[c] = Cross(overDirection[c], underDirection[c]) > 0 ? 1 : -1;
    return diagram;
}

std::string Homfly(const KnotDiagram& diagram) {
    const GaussTokens tokens = OrientedGaussTokens(diagram);
    return regina::Link::fromOrientedGauss(tokens.begin(), tokens.end()).homflyAZ().str();
}

} // namespace

TEST(TableDrawing, EveryKnotOfRolfsensTableIsDrawnWithItsCrossingsOnly) {
    // The simplified diagram of each of the 249 knots: the path meets itself
    // only at its crossings, and the crossings as drawn make the same knot.
    const std::vector<RolfsenKnot> knots = RolfsenKnots();
    ASSERT_EQ(knots.size(), 249u);
    for (const auto& [name, raw] : knots) {
        const KnotInvariants invariants = ComputeInvariants(raw);
        const Result<TableDrawing> drawing = DrawAsTable(invariants.simplified);
        ASSERT_TRUE(drawing) << name << ": " << drawing.error();
        EXPECT_EQ(drawing->crossingCount(), invariants.simplifiedCrossings) << name;
        EXPECT_EQ(MeetingPoints(drawing->path).size(), std::size_t(drawing->crossingCount()))
            << name;
        EXPECT_EQ(Homfly(ReadBack(*drawing)), invariants.homfly) << name;
        for (const Point& p : drawing->path)
            ASSERT_TRUE(std::abs(p[0]) <= 1.0 + 1e-12 && std::abs(p[1]) <= 1.0 + 1e-12);
        // The geometry given to programs: a strand from each passage under a
        // crossing to the next, together the whole path once.
        const TableDrawingGeometry geometry = GeometryOf(*drawing);
        const std::size_t crossings = std::size_t(drawing->crossingCount());
        ASSERT_EQ(geometry.crossings.size(), crossings) << name;
        ASSERT_EQ(geometry.strands.size(), crossings) << name;
        std::size_t points = 0;
        for (const std::vector<Point>& strand : geometry.strands) {
            points += strand.size() - 1;
            for (const Point& end : {strand.front(), strand.back()})
                EXPECT_NE(std::find(geometry.crossings.begin(), geometry.crossings.end(), end),
                          geometry.crossings.end())
                    << name << ": a strand ends off a crossing";
        }
        EXPECT_EQ(points, drawing->path.size()) << name;
    }
}

TEST(TableDrawing, ADiagramsReflectionIsDrawnAsItsMirrorImage) {
    // The reflected diagram's crossings where the drawing's are, reflected
    // across the horizontal or the vertical (or as they are, where the
    // shadow is its own mirror image): the orientation follows from the
    // picture alone, not from how a layout faced or crossings are numbered.
    for (const auto& [name, raw] : RolfsenKnots()) {
        const KnotDiagram diagram = ComputeInvariants(raw).simplified;
        const Result<TableDrawing> drawn = DrawAsTable(diagram);
        const Result<TableDrawing> reflected = DrawAsTable(ReflectedDiagram(diagram));
        ASSERT_TRUE(drawn && reflected) << name;
        const std::vector<Point> ours = GeometryOf(*drawn).crossings;
        const std::vector<Point> theirs = GeometryOf(*reflected).crossings;
        double least = 1e9; // the farthest a crossing is from its image, under the best of the four
        for (const double sx : {1.0, -1.0})
            for (const double sy : {1.0, -1.0}) {
                double farthest = 0.0;
                for (const Point& p : ours) {
                    double nearest = 1e9;
                    for (const Point& q : theirs)
                        nearest = std::min(nearest, std::hypot(sx * p[0] - q[0], sy * p[1] - q[1]));
                    farthest = std::max(farthest, nearest);
                }
                least = std::min(least, farthest);
            }
        EXPECT_LT(least, 1e-6) << name;
    }
}

TEST(TableDrawing, DiagramsItDoesNotDrawAreNamed) {
    EXPECT_EQ(DrawAsTable(KnotDiagram{}).error(), "the diagram has no crossings");
    // The closure of a long two-strand braid: more crossings than drawn.
    std::vector<int> word(kMaxCrossingsForTableDrawing + 1, 1);
    KnotDiagram torus;
    ASSERT_TRUE(DiagramFromBraid(2, word, torus));
    const Result<TableDrawing> drawing = DrawAsTable(torus);
    EXPECT_FALSE(drawing);
    EXPECT_NE(drawing.error().find("61 crossings"), std::string::npos) << drawing.error();
    // The closure of s1^3 s2 on three strands: the trefoil with a nugatory
    // crossing, which no circle packing of its faces draws.
    KnotDiagram nugatory;
    ASSERT_TRUE(DiagramFromBraid(3, {1, 1, 1, 2}, nugatory));
    EXPECT_NE(DrawAsTable(nugatory).error().find("twice (a nugatory crossing)"), std::string::npos)
        << DrawAsTable(nugatory).error();
}

// The measures a knot table's pictures are held to: the crossings spread
// out, strands crossing near right angles and keeping off the crossings they
// do not pass, no corners at 64 points an edge. The worst figures of a set
// are printed, with the knot they belong to; a set that is only measured
// prints how many of its drawings fall short instead of failing.
class Legibility {
public:
    enum class Goal { Required, Measured };
    Legibility(std::string set, Goal goal) : m_set(std::move(set)), m_goal(goal) {
        m_worst.closestCrossings = m_worst.strandClearance = 1e9;
    }
    void Check(const std::string& name, const TableDrawing& drawing) {
        const TableDrawingMetrics m = MeasureTableDrawing(drawing);
        EXPECT_GE(m.pointsPerEdge, 64) << name;
        const bool legible = m.closestCrossings >= 0.4 && m.smallestAngle >= 60.0 &&
                             m.strandClearance >= 0.25 && m.largestTurn <= 25.0;
        m_shortfalls += legible ? 0 : 1;
        if (m_goal == Goal::Required) {
            EXPECT_GE(m.closestCrossings, 0.4) << name;
            EXPECT_GE(m.smallestAngle, 60.0) << name;
            EXPECT_GE(m.strandClearance, 0.25) << name;
            EXPECT_LE(m.largestTurn, 25.0) << name;
        }
        Keep(m.closestCrossings, m_worst.closestCrossings, 0, true, name);
        Keep(m.smallestAngle, m_worst.smallestAngle, 1, true, name);
        Keep(m.strandClearance, m_worst.strandClearance, 2, true, name);
        Keep(m.largestTurn, m_worst.largestTurn, 3, false, name);
        ++m_count;
    }
    ~Legibility() {
        std::printf(
            "%s (%d, %d short): closest crossings %.3f (%s), smallest angle %.1f (%s), strand "
            "clearance %.3f (%s), largest turn %.1f (%s)\n",
            m_set.c_str(), m_count, m_shortfalls, m_worst.closestCrossings, m_at[0].c_str(),
            m_worst.smallestAngle, m_at[1].c_str(), m_worst.strandClearance, m_at[2].c_str(),
            m_worst.largestTurn, m_at[3].c_str());
    }

private:
    void Keep(double value, double& held, int which, bool lower, const std::string& name) {
        if (lower ? value < held : value > held) {
            held = value;
            m_at[which] = name;
        }
    }
    std::string m_set;
    Goal m_goal;
    int m_shortfalls = 0;
    TableDrawingMetrics m_worst;
    std::string m_at[4];
    int m_count = 0;
};

TEST(TableDrawing, EveryKnotOfRolfsensTableIsLegible) {
    Legibility legibility("Rolfsen's table", Legibility::Goal::Required);
    for (const auto& [name, raw] : RolfsenKnots()) {
        const Result<TableDrawing> drawing = DrawAsTable(ComputeInvariants(raw).simplified);
        ASSERT_TRUE(drawing) << name << ": " << drawing.error();
        legibility.Check(name, *drawing);
    }
}

TEST(TableDrawing, CensusDiagramsAreDrawnWithTheirCrossingsOnlyAndLegible) {
    // The census's own simplified diagrams, 5 to 40 crossings: the path
    // meets itself only at its crossings, the crossings as drawn make the
    // knot whose HOMFLY-PT polynomial Regina gave, and from 11 crossings the
    // drawings are held to a table's measures. Beyond 14 crossings those are
    // printed, not required: a few clasps deep inside stay tighter than the
    // rest.
    Legibility upTo14("census, 11-14 crossings", Legibility::Goal::Required);
    Legibility upTo40("census, 15-40 crossings", Legibility::Goal::Measured);
    const std::vector<CensusDiagram> census = CensusDiagrams();
    ASSERT_FALSE(census.empty());
    for (std::size_t i = 0; i < census.size(); ++i) {
        const KnotDiagram diagram = DiagramOfTokens(census[i].tokens);
        const int n = diagram.crossingCount();
        // Named by its line in the file and its crossings.
        const std::string name =
            "diagram " + std::to_string(i + 1) + " (" + std::to_string(n) + ")";
        const Result<TableDrawing> drawing = DrawAsTable(diagram);
        ASSERT_TRUE(drawing) << name << ": " << drawing.error();
        EXPECT_EQ(MeetingPoints(drawing->path).size(), std::size_t(n)) << name;
        const std::optional<HomflyPolynomial> drawn = HomflyOfDiagram(ReadBack(*drawing));
        ASSERT_TRUE(drawn) << name;
        EXPECT_EQ(*drawn, HomflyPolynomial::Parse(census[i].reginaHomfly)) << name;
        if (n >= 11)
            (n <= 14 ? upTo14 : upTo40).Check(name, *drawing);
    }
}
