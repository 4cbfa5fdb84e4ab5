#pragma once

namespace vorla {

class SceneRenderer;

// Draws one frame of the renderer's curve and background into the current GL
// context's back buffer, without swapping, so a frame can be drawn into any
// surface and read back. Needs the model-view matrix current.
void RenderFrame(SceneRenderer& renderer);

} // namespace vorla
