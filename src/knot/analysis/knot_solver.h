#pragma once

#include "knot/analysis/knot_analysis.h"
#include "knot/analysis/knot_answers.h"

#include <memory>

namespace vorla {

// What a knot analysis works out for a diagram not answered before: the
// simplified diagram and its invariants (Regina), the Alexander polynomial
// (FLINT), the names from the built-in table, and a table layout on demand.
// With `reflection`, the answer of the diagram reflected in its plane, it is
// that one's mirror image, bit for bit what solving gives (a diagram and its
// reflection are worked out as one), at the cost of naming it.
std::shared_ptr<const KnotAnswer> SolveKnot(const KnotDiagram& diagram,
                                            const KnotAnswer* reflection = nullptr);

} // namespace vorla
