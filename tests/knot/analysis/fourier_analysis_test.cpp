#include "knot/analysis/knot_analysis.h"
#include "knot/table/knot_identity.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vorla;

namespace {

KnotCurve Fourier(std::array<double, 3> n, std::array<double, 3> phase,
                  std::array<double, 3> amplitude, ZTerms terms) {
    KnotCurve c;
    c.frequency = n;
    c.phaseDegrees = phase;
    c.amplitude = amplitude;
    c.zTerms = terms;
    return c;
}

// The trefoil on the shadow of frequencies 2 and 3, which no Lissajous
// curve ties: z = 1.08 cos(2t + 112.5) + 0.84 cos(t + 150).
KnotCurve Trefoil() {
    return Fourier({2, 3, 2}, {30, 0, 112.5}, {100, 100, 108.239}, {{83.548, 1, 150}});
}

// z and every term turned upside down: the mirror image.
KnotCurve Upside(KnotCurve c) {
    c.amplitude[2] = -c.amplitude[2];
    for (ZTerm& t : c.zTerms)
        t.amplitude = -t.amplitude;
    return c;
}

std::string Name(const KnotAnalysis& a) {
    return a.identity ? IdentityText(*a.identity) : "";
}

} // namespace

TEST(FourierAnalysis, KnotsOfTheShadowAreNamedFromTheirHeights) {
    const struct {
        const char* what;
        KnotCurve curve;
        const char* name;
        int crossings;
    } cases[] = {
        {"trefoil", Trefoil(), "3_1", 7},
        {"its mirror image", Upside(Trefoil()), "mirror image of 3_1", 7},
        {"figure-eight", Fourier({2, 3, 3}, {30, 0, 90}, {100, 100, 100}, {{67.641, 1, 240}}),
         "4_1", 7},
        {"cinquefoil", Fourier({2, 5, 8}, {18, 0, 337.5}, {100, 100, 108.239}, {{87.526, 3, 162}}),
         "5_1", 13},
        // Negative frequencies are the same curve, run the other way in t.
        {"a negative term frequency",
         Fourier({2, 3, 2}, {30, 0, 112.5}, {100, 100, 108.239}, {{83.548, -1, -150}}), "3_1", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const KnotAnalysis a = AnalyzeKnot(c.curve);
        ASSERT_EQ(a.status, KnotStatus::Knot) << a.reason;
        EXPECT_EQ(a.projection, "xy"); // the shadow is the Lissajous figure, whatever z is
        EXPECT_EQ(Name(a), c.name);
        ASSERT_TRUE(a.diagram);
        EXPECT_EQ(a.diagram->diagram.crossingCount(), c.crossings);
        ASSERT_TRUE(a.clearance);
        EXPECT_GT(a.clearance->distance, 0.05);
        EXPECT_FALSE(a.phaseMarginDegrees); // phase walls are the Lissajous curves'
        EXPECT_EQ(a.zTerms.size(), c.curve.zTerms.size());
    }
}

TEST(FourierAnalysis, ATermOfNoAmplitudeLeavesTheLissajousCurve) {
    KnotCurve plain;
    plain.frequency = {3, 2, 7};
    plain.phaseDegrees = {40.107, 11.459, 0};
    plain.amplitude = {1, 1, 1};
    KnotCurve with = plain;
    with.zTerms = {{0.0, 4, 10}};
    const KnotAnalysis a = AnalyzeKnot(plain), b = AnalyzeKnot(with);
    EXPECT_EQ(Name(b), "5_2");
    EXPECT_EQ(a.gaussCode, b.gaussCode);
    ASSERT_TRUE(b.phaseMarginDegrees);
    EXPECT_EQ(*a.phaseMarginDegrees, *b.phaseMarginDegrees);
    EXPECT_EQ(a.clearance->distance, b.clearance->distance);
}

TEST(FourierAnalysis, CurvesThatDoNotCloseOrMeetThemselvesAreSaidSo) {
    const struct {
        const char* what;
        KnotCurve curve;
        KnotStatus status;
        const char* reason;
    } cases[] = {
        {"x and y share a factor", Fourier({2, 4, 3}, {10, 0, 20}, {1, 1, 1}, {{0.5, 1, 0}}),
         KnotStatus::MeetsItself,
         "the x and y frequencies share the factor 2, so the curve meets itself"},
        {"the shadow folds", Fourier({2, 3, 1}, {0, 0, 20}, {1, 1, 1}, {{0.5, 2, 0}}),
         KnotStatus::MeetsItself,
         "the x and y phases fold the shadow onto itself, so the curve meets itself"},
        // z is even about t = 0 (pz = 0, term phase 0) and the shadow pairs
        // t with -t at some crossing: the heights there are equal.
        {"heights equal at a crossing", Fourier({2, 3, 1}, {30, 0, 0}, {1, 1, 1}, {{0.5, 2, 0}}),
         KnotStatus::MeetsItself,
         "two strands meet above a crossing of the xy shadow (the z terms give them the same "
         "height)"},
        {"a term that does not close", Fourier({2, 3, 1}, {30, 0, 0}, {1, 1, 1}, {{0.5, 2.5, 0}}),
         KnotStatus::NotClosed,
         "the frequency 2.5 of z term 1 is not a whole number, so the curve does not close"},
        {"a term not finite", Fourier({2, 3, 1}, {30, 0, 0}, {1, 1, 1}, {{NAN, 2, 0}}),
         KnotStatus::NotClosed, "the values of z term 1 are not finite numbers"},
        {"a term too large", Fourier({2, 3, 1}, {30, 0, 0}, {1, 1, 1}, {{1, 4e9, 0}}),
         KnotStatus::TooLarge,
         "the frequency 4000000000 of z term 1 is too large to analyse (at most 1000000000)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const KnotAnalysis a = AnalyzeKnot(c.curve);
        EXPECT_EQ(a.status, c.status);
        EXPECT_EQ(a.reason, c.reason);
        EXPECT_FALSE(a.identity);
    }
}

TEST(FourierAnalysis, ACommonFactorOfEveryFrequencyRunsTheLoopAgain) {
    KnotCurve twice = Trefoil();
    for (double& n : twice.frequency)
        n *= 2;
    twice.zTerms[0].frequency = 2;
    const KnotAnalysis a = AnalyzeKnot(twice);
    EXPECT_EQ(a.status, KnotStatus::Repeats);
    EXPECT_EQ(a.repeats, 2);
    EXPECT_EQ(Name(a), "3_1");
    EXPECT_EQ(a.loop->n, (std::array<int, 3>{2, 3, 2}));
    EXPECT_EQ(a.loop->zTerms[0].frequency, 1.0);
}
