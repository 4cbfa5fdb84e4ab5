// The simplification that keeps its moves up to date near each move must
// make exactly the moves of one that checks the whole diagram at every step.
#include "knot/geometry/lissajous_diagram.h"
#include "knot/invariants/seeded_simplify.h"

#include <link/link.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

using namespace vorla;

namespace {

// Advances the caller's state, so successive calls walk one sequence fixed by the seed.
std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// Every available move found afresh after every move.
void WholeScanSimplify(regina::Link& link, std::uint64_t seed) {
    link.simplifyToLocalMinimum(true);
    std::size_t attempts = 0, cap = 0;
    for (;;) {
        std::vector<std::pair<std::size_t, int>> moves;
        // The order, by crossing and then side, matters: the random number picks an index into
        // this list.
        for (std::size_t i = 0; i < link.size(); ++i)
            for (int side = 0; side < 2; ++side)
                if (link.r3(link.crossing(i), side, true, false))
                    moves.emplace_back(i, side);
        // The cap only grows between reductions: 3 moves and later 5 raise it from 60 to 100. A
        // diagram with no moves at the outset leaves it at 0, so the return comes before the
        // modulo by zero.
        cap = std::max(cap, 20 * moves.size());
        if (attempts >= cap)
            return;
        const auto [crossing, side] = moves[std::size_t(SplitMix(seed) % moves.size())];
        // Performed unchecked, since the scan above has just tested this move on the same link.
        link.r3(link.crossing(crossing), side, false, true);
        if (link.simplifyToLocalMinimum(true))
            attempts = cap = 0;
        else
            ++attempts;
    }
}

} // namespace

TEST(SeededSimplify, MakesTheMovesOfAWholeScan) {
    struct Case {
        std::array<int, 3> n;
        double dx, dy;
    };
    // Seen along z, a curve a,b,c has 2ab - a - b crossings: 7 for 2,3,5 and 337 for 13,14,15.
    const Case cases[] = {
        {{3, 4, 7}, 0.3, 0.7},    {{5, 7, 11}, 0.21, 0.53},   {{4, 9, 11}, 0.6, 0.1},
        {{7, 9, 10}, 0.3, 0.7},   {{2, 3, 5}, 0.11, 0.22},    {{9, 10, 13}, 0.37, 0.61},
        {{11, 13, 17}, 0.3, 0.7}, {{11, 12, 13}, 0.41, 0.29}, {{13, 14, 15}, 0.23, 0.67}};
    int compared = 0;
    for (const Case& c : cases) {
        ClosedCurve curve;
        curve.n = c.n;
        curve.phase = {c.dx * std::numbers::pi, c.dy * std::numbers::pi, 0.0};
        const GaussTokens tokens = OrientedGaussTokens(ProjectAlong(curve, 2).diagram);
        for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            regina::Link kept = regina::Link::fromOrientedGauss(tokens.begin(), tokens.end());
            // Copied before either simplification, so both start with the same crossing numbering.
            regina::Link whole = kept;
            SeededSimplify(kept, seed);
            WholeScanSimplify(whole, seed);
            // Comparing the Gauss codes, not just the sizes, catches runs that diverge yet end
            // equally small.
            EXPECT_EQ(kept.orientedGauss(), whole.orientedGauss())
                << c.n[0] << "," << c.n[1] << "," << c.n[2] << " seed " << seed;
            ++compared;
        }
    }
    // Nine curves with six seeds each.
    EXPECT_EQ(compared, 54);
}
