#include "render/background_drawing.h"

#include "render/background_state.h"

#include <GL/gl.h>

namespace vorla {

void DrawBackground(const BackgroundState& backgroundState,
                    const std::array<double, 4>& frameWindow) {
    glPushMatrix();
    glLoadIdentity();
    if (backgroundState.hasImage) {
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, backgroundState.texture);
    } else {
        const std::uint32_t c = backgroundState.colour;
        glColor4f(float((c & 0xFF) / 255.0), float(((c >> 8) & 0xFF) / 255.0),
                  float(((c >> 16) & 0xFF) / 255.0), 1.0f);
    }

    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(frameWindow[0], frameWindow[1], frameWindow[2], frameWindow[3], -1, 1);
    glMatrixMode(GL_MODELVIEW);

    // t = 0 is the picture's first (top) row, placed at the top edge.
    glBegin(GL_QUADS);
    glTexCoord2f(0, 1);
    glVertex3f(-1, -1, 0);
    glTexCoord2f(1, 1);
    glVertex3f(1, -1, 0);
    glTexCoord2f(1, 0);
    glVertex3f(1, 1, 0);
    glTexCoord2f(0, 0);
    glVertex3f(-1, 1, 0);
    glEnd();

    glDisable(GL_TEXTURE_2D);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

} // namespace vorla
