// The chambers of the phase torus against a brute-force count: the torus
// cut into small squares, every square a wall passes through removed, and
// the rest joined into regions across shared sides.
#include "knot/census/phase_map.h"
#include "knot/geometry/phase_chambers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

using namespace vorla;

namespace {

// Whether some wall a dx + b dy = 180 m passes through the closed square
// [x0, x0 + h] x [y0, y0 + h].
bool Crosses(double a, double b, double x0, double y0, double h) {
    const double values[4] = {a * x0 + b * y0, a * (x0 + h) + b * y0, a * x0 + b * (y0 + h),
                              a * (x0 + h) + b * (y0 + h)};
    const double low = *std::min_element(values, values + 4) / 180.0;
    const double high = *std::max_element(values, values + 4) / 180.0;
    return std::floor(high) >= low;
}

struct Regions {
    int count = 0;
    std::vector<int> label; // per square, -1 on a wall
};

Regions BruteForceRegions(const std::array<int, 3>& n, int squares) {
    const double h = 360.0 / squares;
    Regions regions;
    regions.label.assign(std::size_t(squares) * squares, -2);
    for (int i = 0; i < squares; ++i)
        for (int j = 0; j < squares; ++j) {
            const double x = i * h, y = j * h;
            const bool wall = (n[2] >= 2 && Crosses(n[1], -n[0], x, y, h)) ||
                              (n[1] >= 2 && Crosses(n[2], 0, x, y, h)) ||
                              (n[0] >= 2 && Crosses(0, n[2], x, y, h));
            if (wall)
                regions.label[std::size_t(i * squares + j)] = -1;
        }
    for (int start = 0; start < squares * squares; ++start) {
        if (regions.label[std::size_t(start)] != -2)
            continue;
        std::vector<int> stack = {start};
        regions.label[std::size_t(start)] = regions.count;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            const int i = at / squares, j = at % squares;
            const int next[4][2] = {{i + 1, j}, {i - 1, j}, {i, j + 1}, {i, j - 1}};
            for (const auto& [ni, nj] : next) {
                const int k = ((ni + squares) % squares) * squares + (nj + squares) % squares;
                if (regions.label[std::size_t(k)] == -2) {
                    regions.label[std::size_t(k)] = regions.count;
                    stack.push_back(k);
                }
            }
        }
        ++regions.count;
    }
    return regions;
}

} // namespace

TEST(PhaseChambers, MatchTheRegionsOfAFineGrid) {
    constexpr int kSquares = 720;
    const std::array<int, 3> triples[] = {{1, 1, 1}, {1, 1, 2}, {1, 2, 1}, {2, 1, 1}, {1, 2, 3},
                                          {2, 3, 5}, {3, 2, 7}, {3, 4, 5}, {1, 4, 3}, {2, 1, 5}};
    for (const std::array<int, 3>& n : triples) {
        SCOPED_TRACE(testing::Message() << n[0] << "," << n[1] << "," << n[2]);
        const std::vector<PhaseChamber> chambers = PhaseChambers(n);
        const Regions regions = BruteForceRegions(n, kSquares);
        const ChamberLocator chamberAt(n);
        EXPECT_EQ(int(chambers.size()), regions.count);

        // Every region lies in one chamber and no two regions share one; each
        // chamber's area is its region's, within the squares along its edge.
        std::vector<int> chamberOfRegion(std::size_t(regions.count), -1);
        std::vector<long> squaresOfChamber(chambers.size(), 0);
        const double h = 360.0 / kSquares;
        for (int i = 0; i < kSquares; ++i)
            for (int j = 0; j < kSquares; ++j) {
                const int region = regions.label[std::size_t(i * kSquares + j)];
                if (region < 0)
                    continue;
                const int chamber = chamberAt({(i + 0.5) * h, (j + 0.5) * h});
                ASSERT_GE(chamber, 0);
                int& known = chamberOfRegion[std::size_t(region)];
                ASSERT_TRUE(known == -1 || known == chamber) << "a region spans two chambers";
                known = chamber;
                ++squaresOfChamber[std::size_t(chamber)];
            }
        EXPECT_EQ(std::set<int>(chamberOfRegion.begin(), chamberOfRegion.end()).size(),
                  chambers.size());

        double total = 0;
        for (std::size_t c = 0; c < chambers.size(); ++c) {
            const PhaseChamber& chamber = chambers[c];
            total += chamber.Area();
            EXPECT_LE(chamber.Area() - double(squaresOfChamber[c]) / (kSquares * kSquares), 0.02)
                << "chamber " << c;
            EXPECT_GT(chamber.inradiusDegrees, 0.0);
            EXPECT_GE(chamber.phaseMarginDegrees, chamber.inradiusDegrees / 2 - 1e-9);
            EXPECT_EQ(ChamberAt(n, chamber.centre), int(c));
            EXPECT_EQ(ChamberAt(n, chamber.phase), int(c));
            double pieceArea = 0;
            for (const std::vector<PhasePoint>& piece : chamber.pieces)
                for (std::size_t k = 0; k < piece.size(); ++k) {
                    const PhasePoint& p = piece[k];
                    const PhasePoint& q = piece[(k + 1) % piece.size()];
                    EXPECT_TRUE(p.dx >= 0 && p.dx <= 360 && p.dy >= 0 && p.dy <= 360);
                    pieceArea += (p.dx * q.dy - q.dx * p.dy) / 2 / (360.0 * 360.0);
                }
            EXPECT_NEAR(pieceArea, chamber.Area(), 1e-12);
        }
        EXPECT_NEAR(total, 1.0, 1e-12);
    }
}

TEST(PhaseChambers, ClassesAreCarriedOntoEachOtherByTheCurvesOwnSymmetries) {
    // Shifting t by 360/7 degrees moves the phases of 2,3,7 by (720/7, 1080/7).
    const std::array<int, 3> n = {2, 3, 7};
    const std::vector<PhaseChamber> chambers = PhaseChambers(n);
    int classes = 0;
    for (std::size_t c = 0; c < chambers.size(); ++c) {
        const PhaseChamber& chamber = chambers[c];
        classes += chamber.representative == int(c);
        const PhaseChamber& first = chambers[std::size_t(chamber.representative)];
        EXPECT_EQ(first.representative, chamber.representative);
        EXPECT_EQ(first.classSize, chamber.classSize);
        EXPECT_EQ(first.areaNumerator * chamber.areaDenominator,
                  chamber.areaNumerator * first.areaDenominator);
        const PhasePoint shifted{chamber.centre.dx + 720.0 / 7, chamber.centre.dy + 1080.0 / 7};
        const PhasePoint reversed{360 - chamber.centre.dx, 360 - chamber.centre.dy};
        EXPECT_EQ(chambers[std::size_t(ChamberAt(n, shifted))].representative,
                  chamber.representative);
        EXPECT_EQ(chambers[std::size_t(ChamberAt(n, reversed))].representative,
                  chamber.representative);
    }
    EXPECT_LT(classes * 7, int(chambers.size()));
}

TEST(PhaseChambers, RefusesFrequenciesWithACommonFactorOrOutOfRange) {
    const std::pair<std::array<int, 3>, const char*> refused[] = {
        {{2, 4, 5}, "the frequencies are not pairwise coprime"},
        {{0, 1, 1}, "the frequency 0 is outside 1 to 200"},
        {{1, 201, 2}, "the frequency 201 is outside 1 to 200"},
    };
    for (const auto& [n, why] : refused) {
        EXPECT_EQ(CheckChamberFrequencies(n).error, why);
        EXPECT_EQ(PhaseMapOf(n).error(), why);
        EXPECT_TRUE(PhaseChambers(n).empty());
        EXPECT_EQ(ChamberCount(n), 0);
        EXPECT_EQ(ChamberLocator(n)(PhasePoint{10, 20}), -1);
    }
}
