#pragma once

#include "knot/analysis/knot_analysis.h"
#include "scene/scene.h"

#include <string>
#include <vector>

namespace vorla {

// A few lines that say what a picture of the scene shows: which knot (or why
// it is none), its frequencies and phases as the scene holds them, and its
// Alexander polynomial. For pages and titles shared without the program.
// `solve`: SolveKnot, or the window's knot module's.
std::vector<std::string> KnotCaption(const Scene& scene, KnotSolver solve);

} // namespace vorla
