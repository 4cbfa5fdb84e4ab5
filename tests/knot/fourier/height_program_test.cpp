#include "knot/fourier/height_program.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vorla;

namespace {

double Height(const HeightSolution& h, double t) {
    double z = 0;
    for (const ZTerm& w : h.waves)
        z += w.amplitude * std::cos(w.frequency * t + w.phase);
    return z;
}

} // namespace

TEST(HeightProgram, TheHeightsOrderEveryCrossingWithTheMarginSaid) {
    // Four crossings of made-up parameters, each strand to lie over as given.
    const std::vector<CrossingOrder> crossings = {{0.3, 2.9}, {4.1, 1.2}, {5.5, 3.7}, {2.2, 0.9}};
    const std::optional<HeightSolution> h = SolveHeights(crossings, {1, 2, 3});
    ASSERT_TRUE(h);
    EXPECT_GT(h->margin, 0.0);
    for (const CrossingOrder& c : crossings)
        EXPECT_GE(Height(*h, c.over) - Height(*h, c.under), h->margin - 1e-9);
    for (const ZTerm& w : h->waves)
        EXPECT_LE(w.amplitude, 1.0 / std::cos(3.14159265358979 / 8) + 1e-9); // the octagon
}

TEST(HeightProgram, OrdersNoHeightsCanGiveAreRefused) {
    const struct {
        const char* what;
        std::vector<CrossingOrder> crossings;
        std::vector<int> frequencies;
    } cases[] = {
        {"a crossing both ways", {{0.3, 2.9}, {2.9, 0.3}}, {1, 2, 3}},
        // Whole frequencies repeat after a turn: t and t + 2 pi are one height.
        {"a point and itself a turn later", {{1.0, 1.0 + 2 * 3.14159265358979}}, {1, 2}},
        {"no frequency", {{0.3, 2.9}}, {}},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(SolveHeights(c.crossings, c.frequencies)) << c.what;
}
