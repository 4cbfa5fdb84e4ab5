#pragma once

#include "knot/analysis/knot_analysis.h"
#include "knot/geometry/polyline_diagram.h"

#include <functional>
#include <vector>

namespace vorla {

// Which knot a closed polyline through `points` is (the last point joins the
// first): projected along the first direction that shows it without
// degeneracy (ProjectPolyline), then simplified and named as a Lissajous
// knot is. The analysis has `polyline` in place of the Lissajous `diagram`,
// and no loop, margin or clearance. A failure for points that are not a
// closed curve (not finite, fewer than four) or for a curve that meets
// itself, naming the point or segments. `goOn` (may be empty) is asked as
// the projection goes whether to go on (false: the failure "stopped").
// Defined beside SolveKnot.
Result<KnotAnalysis> AnalyzePolyline(const std::vector<Point3>& points,
                                     const std::function<bool()>& goOn = {});

} // namespace vorla
