#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace vorla {

// A knot diagram drawn in the plane as a knot table draws it: its shadow (the
// 4-valent graph of its crossings) laid out with the faces the diagram's own
// combinatorics give, so that strands cross only at the crossings.
struct TableDrawing {
    using Point = std::array<double, 2>;
    // The knot as one closed path (the last point joins the first) in the
    // direction of the knot, within the square from -1 to 1.
    std::vector<Point> path;
    // The passages through the crossings in order along the path: where on
    // the path (the crossing's point, shared by its two passages), which
    // crossing (numbered from 0) and whether the path passes over there.
    struct Passage {
        std::size_t point;
        int crossing;
        bool over;
    };
    std::vector<Passage> passages;
    int crossingCount() const { return int(passages.size() / 2); }
};

} // namespace vorla
