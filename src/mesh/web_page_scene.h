#pragma once

#include "knot/analysis/knot_analysis.h"
#include "mesh/web_page.h"
#include "scene/scene.h"

#include <string>

namespace vorla {

// The page of a scene, as the window draws it: the line or the ribbon of its
// samples in the gradient's colours, or (tube) the lit tube; captioned with
// the knot (worked out with `solve`: SolveKnot, or the window's knot
// module's), titled with the scene's name ("knot52"; empty for one never saved).
WebPageContent WebPageOfScene(const Scene& scene, bool tube, const std::string& sceneName,
                              KnotSolver solve);

} // namespace vorla
