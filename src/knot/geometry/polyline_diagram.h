#pragma once

#include "knot/geometry/knot_diagram.h"
#include "scene/status.h"

#include <array>
#include <functional>
#include <vector>

namespace vorla {

using Point3 = std::array<double, 3>;

// A crossing of a closed polyline's projection. A strand's place is its
// segment's index plus the fraction of the way along it (segment i runs from
// point i to point i + 1, the last back to the first).
struct PolylineCrossing {
    double over;  // place of the strand on top (nearer the viewer)
    double under; // of the strand beneath
    int sign;     // +1 right-handed
    double u, v;  // position in the projection plane
};

// A closed polyline's diagram, seen from the end of `direction` (a unit
// vector) onto the plane of `u` and `v`; u, v, direction are right-handed,
// so the diagram shows the knot, not its mirror image.
struct PolylineDiagram {
    Point3 direction{};
    Point3 u{}, v{};
    std::vector<PolylineCrossing> crossings; // in the order of the knot's first visit
    KnotDiagram diagram;
};

// A closed polyline as the analysis takes it: finite points, none equal to
// the one before it, at least four. `index` numbers each point as the caller
// gave it, for messages.
struct ClosedPolyline {
    std::vector<Point3> points;
    std::vector<std::size_t> index;
};

// The polyline through `points`, a point equal to the one before it (the
// last to the first too, for a curve whose end repeats its start) dropped;
// or why there is none (a coordinate that is not finite, fewer than four
// points), naming the point.
Result<ClosedPolyline> ClosedPolylineOf(const std::vector<Point3>& points);

// Directions tried, in this order, until one shows no degenerate view: no
// vertex on another strand, no two strands along each other and no three
// through one point.
inline constexpr int kProjectionDirectionsTried = 64;

// Projections with more crossings than this are not followed further.
inline constexpr long kMaxPolylineCrossings = 100000;

// The diagram of a closed polyline seen along
// the first direction tried that shows it without degeneracy. A failure says
// where the polyline meets itself (two of its segments closer than a
// billionth of its size), that its projection has more than
// kMaxPolylineCrossings crossings, or that no direction tried showed it
// cleanly. `goOn` (may be empty) is asked as the work goes whether to go on:
// false ends it with the failure "stopped".
Result<PolylineDiagram> ProjectPolyline(const ClosedPolyline& polyline,
                                        const std::function<bool()>& goOn = {});

} // namespace vorla
