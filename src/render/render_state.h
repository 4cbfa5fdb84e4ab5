#pragma once

#include <array>

namespace vorla {

// The GL state that stays fixed for the whole run.
void InitRenderState();

// Viewport and perspective projection for a client area of width x height
// device pixels (height at least 1); leaves the model-view matrix current.
void SetViewportProjection(int width, int height);
// The same projection for the part of a width x height frame from pixel
// (x, y) (from the bottom left) of tileWidth x tileHeight, drawn into a
// viewport of that size; gives that part as left, right, bottom, top in the
// whole frame's -1 to 1.
std::array<double, 4> SetTileProjection(int width, int height, int x, int y, int tileWidth,
                                        int tileHeight);

} // namespace vorla
