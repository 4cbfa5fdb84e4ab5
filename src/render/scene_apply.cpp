#include "render/scene_apply.h"

#include "render/background_state.h"
#include "render/view_state.h"

namespace vorla {

void ApplyToView(const Scene& scene, ViewState& view) {
    view.rotationX = scene.rotationX;
    view.rotationY = scene.rotationY;
    view.rotationZ = scene.rotationZ;
    view.distance = scene.distance;
    view.ribbon = scene.ribbon;
}

void ApplyToBackground(const Scene& scene, BackgroundState& background) {
    background.colour = scene.backgroundColour;
    background.imageWidth = scene.imageWidth;
    background.imageHeight = scene.imageHeight;
}

} // namespace vorla
