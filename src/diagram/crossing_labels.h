#pragma once

#include <vector>

namespace vorla {

// A point on the page, in page points (y down).
struct PagePoint {
    double x = 0.0;
    double y = 0.0;
};

// One crossing's number: where the crossing is and how large its text is.
struct CrossingLabel {
    PagePoint crossing;
    double width = 0.0;
    double height = 0.0;
};

// Where each number's box goes (its centre): beside its crossing, in the
// room between the strands, clear of every strand drawn (`strands`,
// polylines of lines `lineWidth` wide) and of the numbers placed before it.
// The nearest spot that keeps a line width clear wins; where none does, the
// clearest one. The same input gives the same places.
std::vector<PagePoint> PlaceCrossingLabels(const std::vector<CrossingLabel>& labels,
                                           const std::vector<std::vector<PagePoint>>& strands,
                                           double lineWidth);

// How far the box of `width` by `height` centred at `centre` keeps from the
// segment from `a` to `b` (0 where they meet).
double BoxSegmentDistance(PagePoint centre, double width, double height, PagePoint a, PagePoint b);

} // namespace vorla
