#pragma once

#include "knot/analysis/knot_analysis.h"
#include "knot/census/phase_map.h"
#include "knot/invariants/table_drawing.h"

namespace vorla {

// The module that works out knots (Regina's engine, FLINT): the window
// loads it in the thread of its first knot analysis. The rest of an
// analysis (the curve's checks, its diagram, answers known before) is
// plain code the window has itself.
struct KnotModule {
    static constexpr const char* kFile = "vorla3d-knots.so";
    static constexpr const char* kEntry = "vorla3d_knots_module";

    KnotSolver solve;
    void (*identifyPhaseMap)(PhaseMap& map, const std::function<void(long, long)>& progress,
                             const ChamberOrder& order);
    Result<TableDrawing> (*drawAsTable)(const KnotDiagram& diagram);
};

} // namespace vorla
