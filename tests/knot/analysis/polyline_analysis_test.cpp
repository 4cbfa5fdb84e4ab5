#include "curve/lissajous_curve.h"
#include "knot/analysis/polyline_analysis.h"
#include "knot/words/knot_report.h"
#include "support/value_of.h"

#include <gtest/gtest.h>

using namespace vorla;

// A Lissajous curve sampled as points is named as its exact analysis names
// it, mirror images and sums included.
TEST(PolylineAnalysis, SampledLissajousCurvesKeepTheirNames) {
    const struct {
        std::array<double, 3> frequency, phaseDegrees;
    } cases[] = {
        {{3, 2, 7}, {40.107, 11.459, 0}},                                    // 5_2
        {{3, 2, 7}, {-40.107, -11.459, 0}}, {{3, 4, 5}, {17, 54, 0}},        // 8_21
        {{2, 3, 5}, {10, 20, 0}},           {{2, 5, 7}, {18.75, 111.25, 0}}, // mirror image of 10_1
    };
    for (const auto& c : cases) {
        const KnotCurve curve{c.frequency, c.phaseDegrees, {1, 1, 1}, {true, true, true}, {}};
        const KnotAnalysis exact = AnalyzeKnot(curve);
        ASSERT_EQ(exact.status, KnotStatus::Knot);
        LissajousCurve sampled;
        for (std::size_t i = 0; i < 3; ++i) {
            sampled.n[i] = c.frequency[i];
            sampled.phase[i] = DegreesToRadians(c.phaseDegrees[i]);
        }
        const KnotAnalysis named = ValueOf(AnalyzePolyline(SampleEvenly(sampled, 4000)));
        ASSERT_TRUE(named.identity && exact.identity);
        EXPECT_EQ(IdentityText(*named.identity), IdentityText(*exact.identity))
            << c.frequency[0] << c.frequency[1] << c.frequency[2];
        EXPECT_EQ(named.alexander, exact.alexander);
        // The report tells points from a Lissajous curve by their projection.
        EXPECT_NE(KnotReportText(named).find("(projection along "), std::string::npos);
        EXPECT_NE(KnotReportJson(named).find("\"projection\": \"along "), std::string::npos);
    }
}

// A curve's name does not depend on its units: 5_2 scaled and moved to the
// ends of a double's range is named alike, and where the numbers truly
// cannot hold the curve the reason says so.
TEST(PolylineAnalysis, TheNameDoesNotDependOnTheCurvesUnits) {
    LissajousCurve sampled;
    sampled.n = {3, 2, 7};
    sampled.phase = {DegreesToRadians(40.107), DegreesToRadians(11.459), 0.0};
    const std::vector<Point3> points = SampleEvenly(sampled, 1000);
    const struct {
        double scale, shift;
    } cases[] = {{1.0, 0.0}, {1e200, 0.0}, {1e-200, 0.0}, {8e307, 0.0}, {1e-3, 1e6}};
    for (const auto& c : cases) {
        std::vector<Point3> scaled = points;
        for (Point3& p : scaled)
            for (double& x : p)
                x = x * c.scale + c.shift;
        const Result<KnotAnalysis> named = AnalyzePolyline(scaled);
        ASSERT_TRUE(named) << c.scale << ": " << named.error();
        ASSERT_TRUE(named->identity);
        EXPECT_EQ(IdentityText(*named->identity), "5_2") << c.scale;
    }
    std::vector<Point3> tiny = points;
    for (Point3& p : tiny)
        for (double& x : p)
            x *= 1e-310;
    const Result<KnotAnalysis> refused = AnalyzePolyline(tiny);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().find("too small"), std::string::npos) << refused.error();
}
