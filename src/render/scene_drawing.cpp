#include "render/scene_drawing.h"

#include "render/scene_renderer.h"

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

void RenderFrame(SceneRenderer& renderer) {
    const ViewState& viewState = renderer.view;
    if (viewState.tube) {
        RenderTubeFrame(renderer);
        return;
    }
    const bool ribbon = viewState.ribbon;
    // Under a line, a plain colour fills the frame as a clear to that colour
    // does, sample for sample, at a fraction of a full-frame quad's cost.
    const bool clearToColour = !ribbon && !renderer.background.hasImage;
    if (clearToColour) {
        const std::uint32_t c = renderer.background.colour;
        glClearColor(float((c & 0xFF) / 255.0), float(((c >> 8) & 0xFF) / 255.0),
                     float(((c >> 16) & 0xFF) / 255.0), 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f); // alpha 0 again, for the ribbon's blend
    } else {
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glLoadIdentity();
    glTranslatef(0.0f, 0.0f, float(viewState.distance));
    glRotatef(float(viewState.rotationX), 1.0f, 0.0f, 0.0f);
    glRotatef(float(viewState.rotationY), 0.0f, 1.0f, 0.0f);
    glRotatef(float(viewState.rotationZ), 0.0f, 0.0f, 1.0f);

    glEnable(GL_BLEND);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    if (ribbon) {
        // The ribbon goes first onto the cleared (alpha 0) buffer; the
        // saturating blend lets each pixel take colour only until its
        // destination alpha is full, which antialiases the polygon edges.
        glBlendFunc(GL_SRC_ALPHA_SATURATE, GL_ONE);
        glEnable(GL_POLYGON_SMOOTH);
    } else {
        glDisable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        if (!clearToColour)
            DrawBackground(renderer.background,
                           viewState.frameWindow); // opaque, replacing the cleared pixels
        glEnable(GL_BLEND);
    }

    const GLuint list = renderer.curveList.Get(renderer.curve, ribbon);
    if (ribbon) {
        glCallList(list);
    } else {
        // Multisampled lines come out faint and broken where they lie on a
        // pixel boundary (a quarter of their colour, with gaps), and smoothed
        // lines made of many short segments lose colour. So the line is drawn
        // twice, single-sampled: an aliased core of its full colour, solid
        // wherever it lies, then the smoothed line over it for soft edges.
        glLineWidth(float(renderer.curve.curveWidth * viewState.pixelRatio));
        glDisable(GL_MULTISAMPLE);
        glDisable(GL_LINE_SMOOTH);
        glCallList(list);
        glEnable(GL_LINE_SMOOTH);
        glCallList(list);
        glEnable(GL_MULTISAMPLE);
    }

    glDisable(GL_POLYGON_SMOOTH);
    glDisable(GL_LINE_SMOOTH);
    if (ribbon)
        DrawBackground(renderer.background,
                       viewState.frameWindow); // fills only what the ribbon left uncovered
    glDisable(GL_BLEND);
}

} // namespace vorla
