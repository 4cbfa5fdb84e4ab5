#pragma once

#include "scene/scene.h"

namespace vorla {

class CurveModel;

// A scene's curve into the curve model, through every setter: the window,
// the command line and the web page take the curve from a scene this one way.
void ApplyToCurveModel(const Scene& scene, CurveModel& model);

} // namespace vorla
