// Answers kept by chamber and by diagram give what a fresh analysis gives.
#include "knot/analysis/knot_analysis.h"
#include "knot/analysis/knot_answers.h"
#include "knot/census/phase_map.h"

#include "knot/knot_test_curve.h"

#include <gtest/gtest.h>

using namespace vorla;

namespace {

// A point of the chamber other than the one analysed: a third of the way
// from its centre to a corner of its first piece.
PhasePoint OtherPoint(const PhaseChamber& chamber) {
    const PhasePoint corner = chamber.pieces.front().front();
    return {chamber.centre.dx + (corner.dx - chamber.centre.dx) / 3.0,
            chamber.centre.dy + (corner.dy - chamber.centre.dy) / 3.0};
}

std::string Named(const KnotAnalysis& a) {
    return a.identity ? IdentityText(*a.identity) : std::string("-") + StatusName(a.status);
}

} // namespace

TEST(KnotAnswers, EveryPointOfAChamberGetsItsFreshAnswer) {
    // The map of 3,4,7 worked out into the answers, then every chamber asked
    // at another point: known at once, and the same as working it out there.
    const std::array<int, 3> n = {3, 4, 7};
    KnotAnswers answers;
    PhaseMap map = *PhaseMapOf(n);
    IdentifyPhaseMap(map, {}, {&answers, PhasePoint{180, 180}});
    EXPECT_GT(answers.chamberCount(), 0u);
    int checked = 0;
    for (std::size_t c = 0; c < map.chambers.size(); ++c) {
        const PhasePoint p = OtherPoint(map.chambers[c]);
        const KnotCurve curve = Curve({3, 4, 7}, {p.dx, p.dy, 0});
        const std::optional<KnotAnalysis> known = AnalyzeKnotIfKnown(curve, answers);
        ASSERT_TRUE(known) << "chamber " << c;
        const KnotAnalysis fresh = AnalyzeKnot(curve);
        EXPECT_EQ(Named(*known), Named(fresh)) << "chamber " << c;
        EXPECT_EQ(known->phaseMarginDegrees, fresh.phaseMarginDegrees);
        ASSERT_EQ(known->diagram.has_value(), fresh.diagram.has_value());
        if (fresh.identity) {
            EXPECT_EQ(known->identity->invariants.rawCrossings,
                      fresh.identity->invariants.rawCrossings);
            EXPECT_EQ(known->alexander->coefficients, fresh.alexander->coefficients);
        }
        ++checked;
    }
    EXPECT_EQ(checked, int(map.chambers.size()));
}

TEST(KnotAnswers, OnlyWhatIsKnownIsAnsweredWithoutWork) {
    KnotAnswers answers;
    const KnotCurve fiveTwo = Curve({3, 2, 7}, {39, 12, 0});
    EXPECT_FALSE(AnalyzeKnotIfKnown(fiveTwo, answers)) << "nothing worked out yet";
    // Curves that are no knots need no work.
    const std::optional<KnotAnalysis> flat =
        AnalyzeKnotIfKnown(Curve({2, 4, 5}, {40, 150, 0}), answers);
    ASSERT_TRUE(flat);
    EXPECT_EQ(flat->status, KnotStatus::MeetsItself);

    const KnotAnalysis first = AnalyzeKnot(fiveTwo, &answers);
    EXPECT_EQ(answers.diagramCount(), 1u);
    ASSERT_TRUE(AnalyzeKnotIfKnown(fiveTwo, answers));
    EXPECT_EQ(Named(*AnalyzeKnotIfKnown(fiveTwo, answers)), Named(first));

    // A negative amplitude mirrors the curve: the chamber's answer is not its.
    KnotCurve mirrored = fiveTwo;
    mirrored.amplitude[0] = -1.0;
    const std::optional<KnotAnalysis> known = AnalyzeKnotIfKnown(mirrored, answers);
    if (known) { // only through its own diagram, which it does not share
        EXPECT_EQ(Named(*known), Named(AnalyzeKnot(mirrored)));
    }
    EXPECT_EQ(Named(AnalyzeKnot(mirrored, &answers)), "mirror image of 5_2");
}

TEST(KnotAnswers, ThePhaseMapIsTheSameInAnyOrderAndWithAnswers) {
    PhaseMap plain = *PhaseMapOf({2, 3, 7});
    IdentifyPhaseMap(plain);
    KnotAnswers answers;
    for (const PhasePoint start : {PhasePoint{0, 0}, PhasePoint{200, 90}}) {
        PhaseMap ordered = *PhaseMapOf({2, 3, 7});
        IdentifyPhaseMap(ordered, {}, {&answers, start});
        EXPECT_EQ(ordered.typeOf, plain.typeOf);
        ASSERT_EQ(ordered.types.size(), plain.types.size());
        for (std::size_t t = 0; t < plain.types.size(); ++t)
            EXPECT_EQ(ordered.types[t].name, plain.types[t].name);
    }
}
