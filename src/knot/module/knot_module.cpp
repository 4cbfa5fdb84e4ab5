#include "knot/module/knot_module.h"
#include "knot/analysis/knot_solver.h"

namespace vorla {
namespace {

constexpr KnotModule kModule{SolveKnot, IdentifyPhaseMap, DrawAsTable};

} // namespace
} // namespace vorla

extern "C" __attribute__((visibility("default"))) const void* vorla3d_knots_module() {
    return &vorla::kModule;
}
