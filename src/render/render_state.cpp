#include "render/render_state.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace vorla {

void InitRenderState() {
    glShadeModel(GL_SMOOTH);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f); // alpha 0: the ribbon's blend reads it
    glHint(GL_POLYGON_SMOOTH_HINT, GL_NICEST);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
}

void SetViewportProjection(int width, int height) {
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, double(width) / double(height), double(0.1f), 1000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

std::array<double, 4> SetTileProjection(int width, int height, int x, int y, int tileWidth,
                                        int tileHeight) {
    const std::array<double, 4> window = {
        -1.0 + 2.0 * x / width, -1.0 + 2.0 * (x + tileWidth) / width, -1.0 + 2.0 * y / height,
        -1.0 + 2.0 * (y + tileHeight) / height};
    glViewport(0, 0, tileWidth, tileHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The whole frame's projection, then the tile's part of it stretched
    // over the viewport (in clip coordinates, before the division by w).
    glScaled(2.0 / (window[1] - window[0]), 2.0 / (window[3] - window[2]), 1.0);
    glTranslated(-(window[0] + window[1]) / 2.0, -(window[2] + window[3]) / 2.0, 0.0);
    gluPerspective(45.0, double(width) / double(height), double(0.1f), 1000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    return window;
}

} // namespace vorla
