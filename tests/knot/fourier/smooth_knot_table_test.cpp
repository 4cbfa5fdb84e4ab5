// The table of smooth curves over the whole of Rolfsen's table: each curve
// is named by the engine as the table says, is printable, comes back from a
// scene file, and has the HOMFLY-PT polynomial of the knot's own braid, as
// Regina alone computes it.
#include "io/scene_file.h"
#include "knot/analysis/knot_analysis.h"
#include "knot/census/knot_finder.h"
#include "knot/fourier/smooth_knot_table.h"
#include "knot/invariants/knot_invariants.h"
#include "knot/invariants/seeded_simplify.h"
#include "knot/knot_test_curve.h"
#include "knot/rolfsen_braids.h"
#include "knot/table/knot_identity.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <link/link.h>

#include <set>

using namespace vorla;

namespace {

// Regina's polynomial of the diagram after Regina's own moves; of
// `smaller` (a diagram of the same knot) when those leave too many
// crossings for its skein algorithm (a Lissajous curve of 149 crossings).
std::string ReginaHomfly(const KnotDiagram& diagram, const KnotDiagram* smaller = nullptr) {
    const auto linkOf = [](const KnotDiagram& d) {
        const GaussTokens tokens = OrientedGaussTokens(d);
        regina::Link link = regina::Link::fromOrientedGauss(tokens.begin(), tokens.end());
        link.intelligentSimplify();
        return link;
    };
    regina::Link link = linkOf(diagram);
    if (link.size() > 24 && smaller)
        link = linkOf(*smaller);
    return link.homflyAZ().str();
}

} // namespace

TEST(SmoothKnotTable, EveryKnotOfTheTableHasAPrintableCurveNamedSo) {
    const std::vector<RolfsenKnot> knots = RolfsenKnots();
    ASSERT_EQ(knots.size(), 249u);
    TempFolder folder;
    std::set<std::string> without;
    int curves = 0;
    for (const RolfsenKnot& knot : knots)
        for (const bool mirror : {false, true}) {
            const std::string name = mirror ? "mirror image of " + knot.name : knot.name;
            const std::vector<const SmoothKnot*> found = SmoothCurvesOf(name);
            // The table's polynomial of the knot, or of its mirror image;
            // the braid's closure is the one or the other.
            const Result<KnotQuery> query = ParseKnotQuery(name, KnotNameTable::BuiltIn());
            ASSERT_TRUE(query) << name;
            if (query->name != name) {
                // An amphichiral knot's mirror image is the knot: one entry.
                EXPECT_EQ(query->name, knot.name);
                continue;
            }
            const KnotMatch& match = query->parts.at(0);
            const std::string table(match.knot->homflyText);
            const std::string homfly =
                match.mirror == KnotMatch::Mirror::MirrorImage ? MirrorHomflyText(table) : table;
            const std::string braid = ReginaHomfly(knot.diagram);
            EXPECT_TRUE(braid == table || braid == MirrorHomflyText(table)) << name;
            if (found.empty()) {
                without.insert(name);
                continue;
            }
            SCOPED_TRACE(name);
            EXPECT_GE(found.front()->clearance, kPrintableClearance);
            for (const SmoothKnot* smooth : found) {
                ++curves;
                const KnotAnalysis a = AnalyzeKnot(smooth->curve);
                ASSERT_EQ(a.status, KnotStatus::Knot) << a.reason;
                ASSERT_TRUE(a.identity && a.diagram && a.clearance);
                // A reflected curve is named as the knot whose polynomials it shares.
                EXPECT_EQ(IdentityText(*a.identity), smooth->reflected ? knot.name : name);
                EXPECT_NEAR(a.clearance->distance, smooth->clearance, 1e-5);
                EXPECT_EQ(ReginaHomfly(a.diagram->diagram, &a.identity->invariants.simplified),
                          homfly);
            }
            // The printable curve comes back from its scene file.
            Scene scene;
            PutInScene(found.front()->curve, scene);
            ASSERT_TRUE(WriteScene(scene, folder.file("k.vorla")).ok);
            const Result<Scene> back = ReadScene(folder.file("k.vorla"));
            ASSERT_TRUE(back);
            EXPECT_EQ(back->zTerms, scene.zTerms);
            EXPECT_EQ(KnotCurveOf(*back).frequency, found.front()->curve.frequency);
            EXPECT_EQ(KnotCurveOf(*back).phaseDegrees, found.front()->curve.phaseDegrees);
        }
    EXPECT_EQ(without, std::set<std::string>{});
    EXPECT_GE(curves, 470);
}

TEST(SmoothKnotTable, SumsAreNamedSoInAnyOrderOfTheirParts) {
    int sums = 0;
    for (const SmoothKnot& knot : SmoothKnotTable()) {
        if (knot.name.find(" # ") == std::string::npos)
            continue;
        SCOPED_TRACE(knot.name);
        ++sums;
        const Result<KnotQuery> query = ParseKnotQuery(knot.name, KnotNameTable::BuiltIn());
        ASSERT_TRUE(query);
        const KnotAnalysis a = AnalyzeKnot(knot.curve);
        ASSERT_TRUE(a.identity && a.clearance) << a.reason;
        EXPECT_TRUE(NamesQuery(IdentityText(*a.identity), *query)) << IdentityText(*a.identity);
        EXPECT_NEAR(a.clearance->distance, knot.clearance, 1e-5);
    }
    EXPECT_GE(sums, 20);
    // Asked the other way round, the square knot is the table's.
    const Result<KnotQuery> square =
        ParseKnotQuery("mirror image of 3_1 # 3_1", KnotNameTable::BuiltIn());
    ASSERT_TRUE(square);
    ASSERT_FALSE(SmoothCurvesOf(*square).empty());
    EXPECT_EQ(SmoothCurvesOf(*square).front()->name, "3_1 # mirror image of 3_1 (square knot)");
}

TEST(SmoothKnotTable, LinesThatAreNotEntriesAreRefusedByNumber) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"# c\n3_1\tfourier\t2,3,2\t30,0,0\t100,100,100\t50,1,0\t0.3\t-\n", ""},
        {"3_1\tfourier\t2,3,2\n", "line 1: expected 8 fields, got 3"},
        {"\n3_1\tspline\t2,3,2\t30,0,0\t100,100,100\t-\t0.3\t-\n",
         "line 2: the kind \"spline\" is not lissajous or fourier"},
        {"3_1\tlissajous\t2,3,2\t30,0,0\t100,100,100\t50,1,0\t0.3\t-\n",
         "line 1: a lissajous curve has no z terms, a fourier curve has some"},
        {"3_1\tfourier\t2,3\t30,0,0\t100,100,100\t50,1,0\t0.3\t-\n",
         "line 1: the frequency, phase and amplitude must be three numbers each"},
        {"3_1\tfourier\t2,3,2\t30,0,0\t100,100,100\t50,1,0\tNaN\t-\n",
         "line 1: the clearance must be a number above 0"},
    };
    for (const auto& c : cases) {
        const Result<std::vector<SmoothKnot>> parsed = ParseSmoothKnots(c.text);
        EXPECT_EQ(parsed ? std::string() : parsed.error(), c.error) << c.text;
    }
}
