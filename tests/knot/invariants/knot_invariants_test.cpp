#include "knot/analysis/knot_analysis.h"
#include "knot/analysis/knot_answers.h"
#include "knot/invariants/alexander.h"
#include "knot/invariants/hyperbolic_volume.h"
#include "knot/invariants/knot_invariants.h"
#include "knot/words/identity_report.h"

#include <gtest/gtest.h>

#include <array>

namespace vorla {
namespace {

// The chamber across dy + 180 degrees holds the curve's mirror image, as the
// same diagram reflected in its plane; the two are worked out as one, so a
// knot and its mirror image get diagrams of one size (both within the
// polynomials' limit or neither), mirror-image polynomials and the same
// volume, and the answer known from the mirror image is the one solving
// gives. Cases of 22 to 58 crossings before simplification.
TEST(KnotInvariants, ADiagramAndItsReflectionSimplifyAlike) {
    struct Case {
        std::array<double, 3> frequency;
        std::array<double, 2> phase;
    };
    for (const Case& c :
         {Case{{5, 7, 11}, {20, 50}}, Case{{4, 7, 11}, {12, 102}}, Case{{3, 5, 7}, {15, 135}}}) {
        SCOPED_TRACE(testing::Message()
                     << c.frequency[0] << "," << c.frequency[1] << "," << c.frequency[2] << " at "
                     << c.phase[0] << "," << c.phase[1]);
        KnotCurve curve;
        curve.frequency = c.frequency;
        curve.phaseDegrees = {c.phase[0], c.phase[1], 0.0};
        curve.amplitude = {1.0, 1.0, 1.0};
        KnotCurve across = curve;
        across.phaseDegrees[1] += 180.0;
        const KnotAnalysis here = AnalyzeKnot(curve), there = AnalyzeKnot(across);
        ASSERT_TRUE(here.diagram && there.diagram);
        const KnotDiagram& diagram = here.diagram->diagram;
        const KnotDiagram& reflected = there.diagram->diagram;
        ASSERT_EQ(reflected.signs, ReflectedDiagram(diagram).signs);

        const KnotInvariants a = ComputeInvariants(diagram), b = ComputeInvariants(reflected);
        EXPECT_EQ(a.simplifiedCrossings, b.simplifiedCrossings);
        EXPECT_EQ(b.simplified.signs, ReflectedDiagram(a.simplified).signs);
        EXPECT_EQ(b.homfly, a.mirrorHomfly);
        ASSERT_EQ(b.volume.has_value(), a.volume.has_value()); // none for the square knot
        if (a.volume) {
            EXPECT_EQ(*b.volume, *a.volume) << "the same bits";
        }
        EXPECT_EQ(ComputeAlexander(reflected).coefficients, ComputeAlexander(diagram).coefficients);

        // Known from the mirror image's answer, the answer is the one solving gives.
        KnotAnswers answers(false);
        AnalyzeKnot(curve, &answers);
        const KnotAnalysis known = AnalyzeKnot(across, &answers);
        EXPECT_EQ(answers.diagramCount(), 2u) << "the mirror image's answer kept too";
        ASSERT_TRUE(known.identity && there.identity);
        EXPECT_EQ(IdentityText(*known.identity), IdentityText(*there.identity));
        EXPECT_EQ(known.identity->invariants.jones, there.identity->invariants.jones);
        EXPECT_EQ(known.identity->invariants.simplified.signs,
                  there.identity->invariants.simplified.signs);
        EXPECT_EQ(known.alexander->coefficients, there.alexander->coefficients);
    }
}

} // namespace
} // namespace vorla
