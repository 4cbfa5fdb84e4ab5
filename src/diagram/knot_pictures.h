#pragma once

#include "knot/analysis/knot_analysis.h"

#include <cstdint>
#include <vector>

namespace vorla {

// The knot window's two pictures as PNG bytes (empty where there is none):
// the curve's projection, and the knot as a table draws it.
struct KnotPictures {
    std::vector<std::uint8_t> projection;
    std::vector<std::uint8_t> table;
};

// Both pictures `points` on a side at the given pixel ratio.
KnotPictures DrawKnotPictures(const KnotAnalysis& analysis, double points, double pixelRatio);

} // namespace vorla
