// The maximal packing checked by what a packing is: every edge two circles
// that touch, every neighbour of the outer vertex touching the unit circle
// from inside, whichever point of the disc is moved to its centre.
#include "knot/geometry/circle_packing.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vorla;

namespace {

// The octahedron, its vertices +z, +x, +y, -x, -y, -z, each flower
// counterclockwise as seen from outside.
const std::vector<std::vector<int>> kOctahedron = {{1, 2, 3, 4}, {2, 0, 4, 5}, {3, 0, 1, 5},
                                                   {4, 0, 2, 5}, {1, 0, 3, 5}, {4, 3, 2, 1}};

void ExpectPacked(const DiscPacking& packing, const std::vector<std::vector<int>>& flowers,
                  std::complex<double> toCentre) {
    const std::vector<PackedCircle> circles = packing.Circles(toCentre);
    for (std::size_t v = 0; v < flowers.size(); ++v) {
        if (int(v) == packing.outer)
            continue;
        EXPECT_GT(circles[v].radius, 0.0);
        EXPECT_LE(std::abs(circles[v].centre) + circles[v].radius, 1.0 + 1e-9) << v;
        for (int u : flowers[v]) {
            const double apart = std::abs(circles[v].centre - circles[std::size_t(u)].centre);
            if (u == packing.outer)
                EXPECT_NEAR(apart + circles[v].radius, 1.0, 1e-9) << v;
            else
                EXPECT_NEAR(apart, circles[v].radius + circles[std::size_t(u)].radius, 1e-9)
                    << v << " and " << u;
        }
    }
}

} // namespace

TEST(CirclePacking, TheOctahedronPacksAsFourEqualCirclesRoundOne) {
    const Result<DiscPacking> packing = MaximalCirclePacking(kOctahedron, 5);
    ASSERT_TRUE(packing) << packing.error();
    const std::vector<PackedCircle> circles = packing->Circles(0.0);
    // Four circles of radius sqrt 2 - 1 touching the unit circle and each
    // other, and one of 3 - 2 sqrt 2 at the centre.
    EXPECT_NEAR(circles[0].radius, 3.0 - 2.0 * std::sqrt(2.0), 1e-10);
    EXPECT_NEAR(std::abs(circles[0].centre), 0.0, 1e-10);
    for (int v : {1, 2, 3, 4})
        EXPECT_NEAR(circles[std::size_t(v)].radius, std::sqrt(2.0) - 1.0, 1e-10) << v;
    for (std::complex<double> toCentre : {std::complex<double>(0.0), {0.3, -0.2}, {-0.1, 0.85}})
        ExpectPacked(*packing, kOctahedron, toCentre);
}

TEST(CirclePacking, AnyVertexGoesOutside) {
    // Each vertex of the octahedron outside in turn: the others fill the disc.
    for (int outer = 0; outer < 6; ++outer) {
        const Result<DiscPacking> packing = MaximalCirclePacking(kOctahedron, outer);
        ASSERT_TRUE(packing) << outer << ": " << packing.error();
        ExpectPacked(*packing, kOctahedron, 0.0);
    }
}

TEST(CirclePacking, ATriangulationWithNothingInsideItsRimIsRefused) {
    // The tetrahedron: every vertex but the outer one touches it.
    const Result<DiscPacking> packing =
        MaximalCirclePacking({{1, 2, 3}, {0, 3, 2}, {0, 1, 3}, {0, 2, 1}}, 3);
    EXPECT_FALSE(packing);
    EXPECT_EQ(packing.error(), "the triangulation has no vertex inside its rim");
}
