#pragma once

#include "mesh/web_page.h"
#include "scene/scene.h"

namespace vorla {

// The page's geometry for a scene, as the window draws it: the line or the
// ribbon of its samples in the gradient's colours, or (tube) the lit tube.
// The caption is the caller's: it knows the knot.
WebPageContent WebPageOfScene(const Scene& scene, bool tube);

} // namespace vorla
