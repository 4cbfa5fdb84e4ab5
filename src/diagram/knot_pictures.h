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
    // The table drawing was not laid out yet and so not drawn (TableLater).
    bool tablePending = false;
};

// Whether the table drawing waits for its layout (the first time an answer
// is drawn), or is left for later when it would have to.
enum class TableLayoutWait { Wait, Later };

// Both pictures `points` on a side at the given pixel ratio.
KnotPictures DrawKnotPictures(const KnotAnalysis& analysis, double points, double pixelRatio,
                              TableLayoutWait wait = TableLayoutWait::Wait);
// The table drawing alone, as DrawKnotPictures draws it, laid out first if
// it was not: what follows a picture left pending.
std::vector<std::uint8_t> DrawTablePicture(const KnotAnalysis& analysis, double points,
                                           double pixelRatio);

} // namespace vorla
