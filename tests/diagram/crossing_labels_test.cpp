#include "diagram/crossing_labels.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vorla;

namespace {

double Clearance(PagePoint centre, const CrossingLabel& label,
                 const std::vector<std::vector<PagePoint>>& strands) {
    double least = 1e9;
    for (const auto& strand : strands)
        for (std::size_t i = 0; i + 1 < strand.size(); ++i)
            least = std::min(least, BoxSegmentDistance(centre, label.width, label.height, strand[i],
                                                       strand[i + 1]));
    return least;
}

} // namespace

TEST(CrossingLabels, StandInTheRoomBetweenTheStrandsClearOfEvery) {
    const double lineWidth = 3.0;
    const CrossingLabel label{{100, 100}, 10, 12};
    // A plus, then the same with a diagonal through where the first number went.
    std::vector<std::vector<PagePoint>> strands = {{{40, 100}, {160, 100}},
                                                   {{100, 40}, {100, 160}}};
    const PagePoint first = PlaceCrossingLabels({label}, strands, lineWidth).at(0);
    EXPECT_GE(Clearance(first, label, strands), 1.5 * lineWidth);
    EXPECT_LT(std::hypot(first.x - 100, first.y - 100), 30) << "beside its crossing";
    strands.push_back({{100 + 3 * (first.x - 100), 100 + 3 * (first.y - 100)},
                       {100 - 3 * (first.x - 100), 100 - 3 * (first.y - 100)}});
    const PagePoint second = PlaceCrossingLabels({label}, strands, lineWidth).at(0);
    EXPECT_GE(Clearance(second, label, strands), 1.5 * lineWidth);

    // Two crossings close together: their numbers do not cover each other.
    const CrossingLabel near{{112, 100}, 10, 12};
    const std::vector<PagePoint> both = PlaceCrossingLabels({label, near}, strands, lineWidth);
    EXPECT_TRUE(std::abs(both[0].x - both[1].x) >= 10 || std::abs(both[0].y - both[1].y) >= 12);
}

TEST(CrossingLabels, BoxToSegmentDistance) {
    const struct {
        PagePoint a, b;
        double distance;
    } cases[] = {
        {{-10, 0}, {10, 0}, 0.0},               // through the box
        {{-10, 8}, {10, 8}, 3.0},               // above it
        {{9, 9}, {20, 20}, 4 * std::sqrt(2.0)}, // off a corner, along the diagonal
        {{2, -1}, {3, 1}, 0.0},                 // inside
    };
    for (const auto& c : cases)
        EXPECT_NEAR(BoxSegmentDistance({0, 0}, 10, 10, c.a, c.b), c.distance, 1e-9)
            << c.a.x << "," << c.a.y;
}
