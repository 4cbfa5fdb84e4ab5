#pragma once

#include "render/frame_readback.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace vorla {

class SceneRenderer;

enum class PixelLayout {
    RgbTopDown,  // a PNG's or GIF's rows
    BgrBottomUp, // a BMP's pixel array, rows padded to 4 bytes
};

// A picture drawn in tiles of at most `tileSide` pixels a side, so that its
// size is not bound by the largest framebuffer the GL can make at once (a
// multisampled 12000 x 12000 is already too much for Mesa's llvmpipe): each
// tile is drawn with its part of the frustum and copied into place. A
// picture that fits one tile is drawn as the window draws it.
// Tiles of 4096 pixels a side keep the multisampled framebuffer at 384 MB.
inline constexpr int kPictureTileSide = 4096;

class TiledPicture {
public:
    TiledPicture(int width, int height, int tileSide);

    // The canvas size the tiles need.
    int canvasWidth() const;
    int canvasHeight() const;
    int tiles() const;

    // drawAndResolve draws the renderer's frame into the canvas and makes it
    // readable; it is called once a tile, with the projection and the
    // renderer's frame window set for that tile.
    FramePixels Draw(SceneRenderer& renderer, PixelLayout layout,
                     const std::function<void()>& drawAndResolve) const;

private:
    int m_width;
    int m_height;
    int m_tileSide;
};

} // namespace vorla
