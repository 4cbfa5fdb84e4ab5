#pragma once

#include "curve/curve_model.h"
#include "render/background_state.h"
#include "render/curve_display_list.h"
#include "render/tube_drawing.h"
#include "render/view_state.h"
#include "scene/scene.h"

namespace vorla {

// Everything a frame is drawn from: the curve, the view, the background and
// the GL objects made from them. The window and the command line each own
// one, and RenderFrame draws it into whatever context is current.
class SceneRenderer {
public:
    SceneRenderer() = default;
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Frees the display lists and the background texture; the context they
    // were made in must be current. The picture's size and name stay.
    void ReleaseGlObjects();

    // The scene as every picture of it is drawn (the command line's, the
    // window's exports): its curve (unless `curveToo` is false, for a frame
    // whose curve is the last one's), its view (rotation, distance, ribbon;
    // the tube switch is the viewer's) and its background colour and picture
    // size. The picture itself is loaded apart (LoadBackgroundTexture), as it
    // needs a file and a context.
    void Show(const Scene& scene, bool curveToo = true);

    CurveModel curve;
    ViewState view;
    BackgroundState background;
    CurveDisplayList curveList;
    TubeDisplayList tube;
};

} // namespace vorla
