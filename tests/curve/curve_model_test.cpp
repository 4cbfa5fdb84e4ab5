#include "curve/curve_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vorla;

TEST(CurveModel, ConstructionSetsDefaults) {
    CurveModel model;
    EXPECT_TRUE(model.dirty);
    EXPECT_TRUE(model.points.empty());
    EXPECT_EQ(model.points.capacity(), 0u);
    EXPECT_EQ(model.gradientRepeat, 1);
    EXPECT_EQ(model.curveWidth, 1.0f);
    // Phases are 1.0 radian, so t = 0 gives cos 1 on every axis.
    const double c = std::cos(1.0);
    EXPECT_EQ(model.EvaluatePoint(0.0), Vector3(c, c, c));
}

TEST(CurveModel, EvaluatePointKeepsTheOrderOfOperations) {
    CurveModel model;
    model.SetAmplitudes(1.5, 2.5, 0.25);
    model.SetFrequencies(3.0, 2.0, 7.0);
    model.SetPhases(10.0, 90.0, 33.0);
    for (double t : {0.0, 0.001, 1.234, 6.283}) {
        const Vector3 p = model.EvaluatePoint(t);
        EXPECT_EQ(p.x, std::cos(3.0 * t + model.phase[0]) * 1.5);
        EXPECT_EQ(p.y, std::cos(2.0 * t + model.phase[1]) * 2.5);
        EXPECT_EQ(p.z, std::cos(7.0 * t + model.phase[2]) * 0.25);
    }
}

TEST(CurveModel, SwitchedOffAxisGivesExactZero) {
    CurveModel model;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    model.SetAmplitudes(nan, 1e300, 2.0);
    model.SetFrequencies(1e300, nan, 1.0);
    model.SetAxesEnabled(false, false, true);
    for (double t : {0.0, 0.5, 3.0}) {
        const Vector3 p = model.EvaluatePoint(t);
        EXPECT_EQ(p.x, 0.0);
        EXPECT_EQ(p.y, 0.0);
        EXPECT_EQ(p.z, std::cos(1.0 * t + 1.0) * 2.0);
    }
}

TEST(CurveModel, DegreesToRadiansMultipliesBeforeDividing) {
    struct Case {
        double degrees;
        double radians;
    };
    const Case cases[] = {
        {90.0, 1.5707963267948966},   {359.0, 6.265732014659642},
        {180.0, 3.141592653589793},   {0.0, 0.0},
        {-45.0, -0.7853981633974483}, {360.0, 0.0},
        {450.0, 1.5707963267948966},  {-405.0, -0.7853981633974483},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DegreesToRadians(c.degrees), c.radians) << c.degrees;
        CurveModel model;
        model.SetPhases(c.degrees, c.degrees, c.degrees);
        EXPECT_EQ(model.phase[1], c.radians) << c.degrees;
    }
    // Where x * (pi / 180) and x * pi / 180 part ways, the latter is the one kept.
    int differing = 0;
    for (int d = 1; d < 360; ++d) {
        const double viaProduct = double(d) * 3.141592653589793 / 180;
        if (viaProduct != double(d) * (3.141592653589793 / 180))
            ++differing;
        EXPECT_EQ(DegreesToRadians(d), viaProduct);
        // Whole turns are reduced away exactly, however many.
        EXPECT_EQ(DegreesToRadians(d + 360.0 * 1000), viaProduct);
    }
    EXPECT_GT(differing, 0);
}

// A phase beyond the largest double over pi used to overflow to infinity and
// make every point NaN; reduced first, every finite phase is an angle.
TEST(CurveModel, EveryFinitePhaseIsAnAngle) {
    for (double degrees : {1e308, -1e308, 5.8e307, 1.7976931348623157e308, 1e17 + 90.0}) {
        const double radians = DegreesToRadians(degrees);
        EXPECT_TRUE(std::isfinite(radians)) << degrees;
        EXPECT_LT(std::abs(radians), 6.283185307179586) << degrees;
        CurveModel model;
        model.SetPhases(degrees, 0.0, 0.0);
        EXPECT_TRUE(std::isfinite(model.EvaluatePoint(0.3).x)) << degrees;
    }
    EXPECT_TRUE(std::isnan(DegreesToRadians(std::numeric_limits<double>::infinity())));
    EXPECT_TRUE(std::isnan(DegreesToRadians(std::nan(""))));
}

TEST(CurveModel, GradientRepeatBelowOneStoresOne) {
    const std::pair<int, int> cases[] = {{0, 1}, {-1, 1}, {-2147483647 - 1, 1}, {1, 1}, {7, 7}};
    for (auto [given, stored] : cases) {
        CurveModel model;
        model.SetGradientRepeat(given);
        EXPECT_EQ(model.gradientRepeat, stored) << given;
    }
}

TEST(CurveModel, CurveWidthIsStoredUnclamped) {
    for (int w : {3, 0, -4, 100}) {
        CurveModel model;
        model.SetCurveWidth(w);
        EXPECT_EQ(model.curveWidth, float(w));
    }
}

TEST(CurveModel, EverySetterMarksDirtyEvenWithTheSameValue) {
    using Setter = void (*)(CurveModel&);
    const Setter setters[] = {
        [](CurveModel& m) { m.SetAmplitudes(1, 1, 1); },
        [](CurveModel& m) { m.SetFrequencies(1, 1, 1); },
        [](CurveModel& m) { m.SetPhases(0, 0, 0); },
        [](CurveModel& m) { m.SetAxesEnabled(true, true, true); },
        [](CurveModel& m) { m.SetStartColour(1, 1, 1); },
        [](CurveModel& m) { m.SetMidColour(1, 1, 1); },
        [](CurveModel& m) { m.SetGradientRepeat(1); },
        [](CurveModel& m) { m.SetCurveWidth(1); },
    };
    for (Setter set : setters) {
        CurveModel model;
        model.dirty = false;
        set(model);
        EXPECT_TRUE(model.dirty);
        EXPECT_TRUE(model.points.empty());
    }
}

TEST(CurveModel, ZTermsAddToTheHeightAndGoWithTheZAxis) {
    CurveModel model;
    model.SetAmplitudes(1.0, 1.0, 0.5);
    model.SetFrequencies(2.0, 3.0, 1.0);
    model.SetPhases(30.0, 0.0, 10.0);
    const Vector3 plain = model.EvaluatePoint(0.7);
    model.SetZTerms({{0.25, 4.0, 90.0}, {-0.5, 1.0, 0.0}});
    const Vector3 with = model.EvaluatePoint(0.7);
    EXPECT_EQ(with.x, plain.x); // the shadow stays
    EXPECT_EQ(with.y, plain.y);
    EXPECT_NEAR(with.z - plain.z, 0.25 * std::cos(4.0 * 0.7 + M_PI / 2) - 0.5 * std::cos(0.7),
                1e-15);

    // Tangent and acceleration are the derivatives of the same sum.
    const LissajousCurve curve = model.Curve();
    const double h = 1e-5;
    for (const double t : {0.0, 1.3, 4.0}) {
        const auto a = curve.Point(t - h), b = curve.Point(t + h), p = curve.Point(t);
        EXPECT_NEAR(curve.Tangent(t)[2], (b[2] - a[2]) / (2 * h), 1e-8);
        EXPECT_NEAR(curve.Acceleration(t)[2], (b[2] - 2 * p[2] + a[2]) / (h * h), 1e-4);
    }

    model.SetAxesEnabled(true, true, false);
    EXPECT_EQ(model.EvaluatePoint(0.7).z, 0.0);
}

TEST(ZTerms, HoldAtMostFourAndRemoveInPlace) {
    ZTerms terms{{1, 1, 0}, {2, 2, 0}, {3, 3, 0}};
    EXPECT_TRUE(terms.Add({4, 4, 0}));
    EXPECT_FALSE(terms.Add({5, 5, 0}));
    EXPECT_EQ(terms.size(), kMaxZTerms);
    terms.RemoveAt(1);
    ASSERT_EQ(terms.size(), 3u);
    EXPECT_EQ(terms[1].amplitude, 3);
    EXPECT_EQ(terms, (ZTerms{{1, 1, 0}, {3, 3, 0}, {4, 4, 0}}));
    EXPECT_THROW((ZTerms{{1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}}),
                 std::length_error);
}
