#include "knot/analysis/knot_analysis.h"
#include "knot/invariants/hyperbolic_volume.h"
#include "knot/invariants/knot_invariants.h"

#include <gtest/gtest.h>

#include <array>

namespace vorla {
namespace {

KnotDiagram ReflectedInItsPlane(KnotDiagram diagram) {
    for (int& sign : diagram.signs)
        sign = -sign;
    return diagram;
}

// The chamber across dy + 180 degrees holds the curve's mirror image, as the
// same diagram reflected in its plane; simplification treats the two as one,
// so a knot and its mirror image get diagrams of one size (both within the
// polynomials' limit or neither) and mirror-image polynomials. Cases of
// 40 to 60 crossings before simplification, where runs differ most.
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
        ASSERT_EQ(reflected.signs, ReflectedInItsPlane(diagram).signs);

        const KnotInvariants a = ComputeInvariants(diagram), b = ComputeInvariants(reflected);
        EXPECT_EQ(a.simplifiedCrossings, b.simplifiedCrossings);
        EXPECT_EQ(b.simplified.signs, ReflectedInItsPlane(a.simplified).signs);
        EXPECT_EQ(b.homfly, a.mirrorHomfly);
        ASSERT_EQ(b.volume.has_value(), a.volume.has_value()); // none for the square knot
        if (a.volume) {
            EXPECT_EQ(VolumeText(*b.volume), VolumeText(*a.volume)) << "as the census keys it";
        }
    }
}

} // namespace
} // namespace vorla
