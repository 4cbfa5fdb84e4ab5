#include "mesh/tube_model.h"
#include "mesh/tube_resolution.h"
#include "support/value_of.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace vorla;

namespace {

double Distance(const Point3& a, const Point3& b) {
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// From p to the segment a-b.
double DistanceToSegment(const Point3& p, const Point3& a, const Point3& b) {
    const Point3 ab{b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const double length2 = ab[0] * ab[0] + ab[1] * ab[1] + ab[2] * ab[2];
    double s = ((p[0] - a[0]) * ab[0] + (p[1] - a[1]) * ab[1] + (p[2] - a[2]) * ab[2]) / length2;
    s = std::clamp(s, 0.0, 1.0);
    return Distance(p, {a[0] + s * ab[0], a[1] + s * ab[1], a[2] + s * ab[2]});
}

Scene ThreeTwistKnot() {
    Scene scene;
    scene.amplitude = {100.0, 100.0, 100.0};
    scene.frequency = {3, 2, 7};
    scene.phase = {39, 12, 0};
    return scene;
}

} // namespace

TEST(TubeResolution, RingsStayWithinTheToleranceWithTheFewestSides) {
    for (const auto& [radius, tolerance] : {std::pair{2.0, 0.01}, std::pair{0.5, 0.01},
                                            std::pair{10.0, 0.001}, std::pair{2.0, 0.2}}) {
        SCOPED_TRACE(radius);
        const int sides = RingSides(radius, tolerance);
        const double corner = RingVertexRadius(radius, sides);
        const double edgeMiddle = corner * std::cos(std::numbers::pi / sides);
        EXPECT_LE(corner - radius, tolerance * (1 + 1e-12));
        EXPECT_LE(radius - edgeMiddle, tolerance * (1 + 1e-12));
        if (sides > 8) {
            const double fewer = RingVertexRadius(radius, sides - 1);
            EXPECT_GT(fewer - radius, tolerance);
        }
        // The polygon's area is the circle's: the tube's volume is the exact one.
        const double area =
            0.5 * sides * std::sin(2.0 * std::numbers::pi / sides) * corner * corner;
        EXPECT_NEAR(area / (std::numbers::pi * radius * radius), 1.0, 1e-12);
    }
}

// Every chord's middle, pushed out to the tube's far side, stays within the
// tolerance of the exact tube there; and the chords are not much finer.
TEST(TubeResolution, ChordsFollowTheCurveWithinTheTolerance) {
    for (const double tolerance : {0.01, 0.1}) {
        SCOPED_TRACE(tolerance);
        LissajousCurve curve;
        curve.n = {3, 2, 7};
        curve.phase = {DegreesToRadians(39), DegreesToRadians(12), 0.0};
        curve.amplitude = {38.0, 38.0, 38.0};
        const double radius = 2.0;
        const std::vector<double> t =
            CurvatureSpacedParameters(curve, 1.0, radius, tolerance, 200000);
        ASSERT_GT(t.size(), 8u);
        double worst = 0.0;
        for (std::size_t i = 0; i < t.size(); ++i) {
            const double a = t[i];
            const double b = i + 1 < t.size() ? t[i + 1] : curve.period;
            ASSERT_LT(a, b);
            const double middle = 0.5 * (a + b);
            const auto v = curve.Tangent(middle), acc = curve.Acceleration(middle);
            const double speed = std::hypot(v[0], v[1], v[2]);
            const double curvature =
                std::hypot(v[1] * acc[2] - v[2] * acc[1], v[2] * acc[0] - v[0] * acc[2],
                           v[0] * acc[1] - v[1] * acc[0]) /
                (speed * speed * speed);
            const double sagitta =
                DistanceToSegment(curve.Point(middle), curve.Point(a), curve.Point(b));
            worst = std::max(worst, sagitta * (1.0 + radius * curvature));
        }
        EXPECT_LE(worst, tolerance * 1.05);
        EXPECT_GE(worst, tolerance * 0.5);
    }
}

// The default 80 mm three-twist knot: a binary STL of at most 2 MB whose
// volume is the exact tube's (pi r^2 times the curve's length) to 0.5%.
TEST(TubeResolution, DefaultModelIsSmallAndHasTheExactVolume) {
    const TubeModel model = ValueOf(PrepareTubeModel(ThreeTwistKnot(), {}));
    const TubeMesh mesh = BuildModelTube(model);
    const std::size_t stlBytes = 84 + 50 * mesh.triangles.size();
    EXPECT_LE(stlBytes, 2u * 1024u * 1024u);
    const MeshCheck check = CheckMesh(mesh);
    ASSERT_TRUE(check.watertight);

    // The exact length, by a fine sum over the curve; the model is the curve
    // scaled so that its box (200 a side) and the tube fill 80 mm.
    double exactLength = 0.0;
    const int steps = 2'000'000;
    LissajousCurve unit;
    unit.n = {3, 2, 7};
    unit.phase = {DegreesToRadians(39), DegreesToRadians(12), 0.0};
    unit.amplitude = {100, 100, 100};
    for (int i = 0; i < steps; ++i) {
        const auto v = unit.Tangent(kTwoPi * (i + 0.5) / steps);
        exactLength += std::hypot(v[0], v[1], v[2]) * kTwoPi / steps;
    }
    const double modelScale = (80.0 - 2.0 * model.ringRadiusMm) / 200.0; // extent 2 x 100
    const double exactVolume =
        std::numbers::pi * model.radiusMm * model.radiusMm * exactLength * modelScale;
    EXPECT_NEAR(check.volume / exactVolume, 1.0, 0.005);
    std::printf("default model: %zu rings of %d, %zu bytes as STL, volume %.2f of %.2f mm3\n",
                model.line.points.size(), model.segments, stlBytes, check.volume, exactVolume);
}

// A tolerance that would need more triangles than any slicer takes makes no
// model, rather than one coarser than asked.
TEST(TubeResolution, ATooFineToleranceIsRefusedNotIgnored) {
    TubeModelOptions options;
    options.sizeMm = 100000.0;
    options.toleranceMm = 0.001;
    const Result<TubeModel> model = PrepareTubeModel(ThreeTwistKnot(), options);
    ASSERT_FALSE(model);
    EXPECT_NE(model.error().find("within 0.001 mm of the exact one would take more than 20 "
                                 "million triangles"),
              std::string::npos)
        << model.error();
}
