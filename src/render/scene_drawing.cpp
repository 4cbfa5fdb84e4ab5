#include "render/scene_drawing.h"

#include "render/background_drawing.h"
#include "render/scene_renderer.h"

#include <GL/gl.h>

namespace vorla {

namespace {

// The tube, lit from the viewer, over the background.
void RenderTubeFrame(SceneRenderer& renderer) {
    // The line's list keeps the model's compilation count current: a change
    // of the curve shows there, and the tube follows it.
    renderer.curveList.Get(renderer.curve, false);
    const GLuint list = renderer.tube.Get(renderer.curve);
    const ViewState& viewState = renderer.view;

    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    DrawBackground(renderer.background, viewState.frameWindow);
    // A light at the viewer, set while the matrix is the eye's own.
    const GLfloat towardsViewer[4] = {0.3f, 0.4f, 1.0f, 0.0f};
    const GLfloat ambient[4] = {0.25f, 0.25f, 0.25f, 1.0f};
    const GLfloat diffuse[4] = {0.85f, 0.85f, 0.85f, 1.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, towardsViewer);
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glTranslatef(0.0f, 0.0f, float(viewState.distance));
    glRotatef(float(viewState.rotationX), 1.0f, 0.0f, 0.0f);
    glRotatef(float(viewState.rotationY), 0.0f, 1.0f, 0.0f);
    glRotatef(float(viewState.rotationZ), 0.0f, 0.0f, 1.0f);

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_CULL_FACE);
    glCallList(list);
    glDisable(GL_CULL_FACE);
    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_LIGHT0);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
}

} // namespace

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
