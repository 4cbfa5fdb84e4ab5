#pragma once

#include "curve/scene_curve.h"
#include "scene/scene.h"

namespace vorla {

struct BackgroundState;
struct ViewState;

// A scene into the state that draws it. The window program and the command
// line both go through these, so one scene gives one picture (the curve
// through ApplyToCurveModel, in curve/scene_curve.h).

// Rotation, distance and the ribbon switch.
void ApplyToView(const Scene& scene, ViewState& view);

// The background colour and the picture's size as the scene records it. The
// picture itself is loaded apart (LoadBackgroundTexture), as it needs a file
// and a context; its name comes with it.
void ApplyToBackground(const Scene& scene, BackgroundState& background);

} // namespace vorla
