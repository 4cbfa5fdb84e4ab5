#include "render/tiled_picture.h"

#include "render/frame_readback.h"
#include "render/render_state.h"
#include "render/scene_renderer.h"

#include <algorithm>
#include <cstring>

namespace vorla {

namespace {

std::size_t RowBytes(int width, PixelLayout layout) {
    const std::size_t bytes = std::size_t(width) * 3;
    return layout == PixelLayout::BgrBottomUp ? (bytes + 3) & ~std::size_t(3) : bytes;
}

} // namespace

TiledPicture::TiledPicture(int width, int height, int tileSide)
    : m_width(width), m_height(height), m_tileSide(std::max(1, tileSide)) {}

int TiledPicture::canvasWidth() const {
    return std::min(m_width, m_tileSide);
}
int TiledPicture::canvasHeight() const {
    return std::min(m_height, m_tileSide);
}
int TiledPicture::tiles() const {
    return ((m_width + m_tileSide - 1) / m_tileSide) * ((m_height + m_tileSide - 1) / m_tileSide);
}

FramePixels TiledPicture::Draw(SceneRenderer& renderer, PixelLayout layout,
                               const std::function<void()>& drawAndResolve) const {
    const auto read = [layout](int width, int height) {
        return layout == PixelLayout::RgbTopDown ? ReadFrameRgbTopDown(width, height)
                                                 : ReadFrameBgrBottomUp(width, height);
    };
    if (tiles() == 1) {
        SetViewportProjection(m_width, m_height);
        renderer.view.frameWindow = {-1.0, 1.0, -1.0, 1.0};
        drawAndResolve();
        return read(m_width, m_height);
    }
    const std::size_t rowBytes = RowBytes(m_width, layout);
    FramePixels picture(rowBytes * std::size_t(m_height), 0);
    for (int y = 0; y < m_height; y += m_tileSide)
        for (int x = 0; x < m_width; x += m_tileSide) {
            const int tileWidth = std::min(m_tileSide, m_width - x);
            const int tileHeight = std::min(m_tileSide, m_height - y);
            renderer.view.frameWindow =
                SetTileProjection(m_width, m_height, x, y, tileWidth, tileHeight);
            drawAndResolve();
            const FramePixels tile = read(tileWidth, tileHeight);
            const std::size_t tileRowBytes = RowBytes(tileWidth, layout);
            for (int row = 0; row < tileHeight; ++row) {
                // Rows count from the top in one layout, from the bottom in the other.
                const int pictureRow =
                    layout == PixelLayout::RgbTopDown ? m_height - y - tileHeight + row : y + row;
                std::memcpy(&picture[std::size_t(pictureRow) * rowBytes + std::size_t(x) * 3],
                            &tile[std::size_t(row) * tileRowBytes], std::size_t(tileWidth) * 3);
            }
        }
    renderer.view.frameWindow = {-1.0, 1.0, -1.0, 1.0};
    return picture;
}

} // namespace vorla
