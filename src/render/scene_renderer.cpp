#include "render/scene_renderer.h"

#include "curve/scene_curve.h"
#include "render/scene_apply.h"

#include <GL/gl.h>

namespace vorla {

void SceneRenderer::ReleaseGlObjects() {
    curveList.Release();
    tube.Release();
    if (background.texture != 0)
        glDeleteTextures(1, &background.texture);
    background.texture = 0;
    background.hasImage = false;
}

void SceneRenderer::Show(const Scene& scene, bool curveToo) {
    if (curveToo)
        ApplyToCurveModel(scene, curve);
    ApplyToView(scene, view);
    ApplyToBackground(scene, background);
}

} // namespace vorla
