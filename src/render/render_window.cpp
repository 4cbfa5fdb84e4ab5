#include "render/render_window.h"
#include "render/tube_drawing.h"

#include "curve/curve_model.h"
#include "render/background_state.h"
#include "render/gl_render_window.h"
#include "render/render_state.h"
#include "render/scene_drawing.h"
#include "render/surface_format.h"

#include <QOpenGLContext>

#include <GL/gl.h>

RenderWindow renderWindow;

namespace {

void ShowMessageBox(const QString& caption, const QString& text, QMessageBox::Icon icon) {
    // No owner window: the message stands on its own, as the render window may not exist.
    QMessageBox box(icon, caption, text, QMessageBox::Ok);
    box.exec();
}

RenderWindowReporter& Reporter() {
    static RenderWindowReporter reporter = ShowMessageBox;
    return reporter;
}

bool OpenFailed(const QString& text) {
    CloseRenderWindow();
    Reporter()(QStringLiteral("ERROR"), text, QMessageBox::Warning);
    return false;
}

} // namespace

bool MakeRenderContextCurrent() {
    QOpenGLContext* context = renderWindow.renderingContext.get();
    if (!context || !renderWindow.window)
        return false;
    if (QOpenGLContext::currentContext() == context)
        return true;
    return context->makeCurrent(renderWindow.window.get());
}

void SetRenderWindowReporter(RenderWindowReporter reporter) {
    Reporter() = reporter ? std::move(reporter) : RenderWindowReporter(ShowMessageBox);
}

bool OpenRenderWindow(const QString& title, int width, int height, int colourBits) {
    return OpenRenderWindow(title, width, height, colourBits, RenderSurfaceFormat());
}

bool OpenRenderWindow(const QString& title, int width, int height, int /*colourBits*/,
                      const QSurfaceFormat& format) {
    renderWindow.window = std::make_unique<GLRenderWindow>();
    GLRenderWindow& window = *renderWindow.window;
    window.setTitle(title);
    window.setFormat(format);
    window.resize(width, height);
    window.setFramePosition(QPoint(0, 0));
    window.create();
    if (!window.handle())
        return OpenFailed(QStringLiteral("Window Creation Error."));

    // The visual the window got: double buffered, with destination alpha.
    const QSurfaceFormat visual = window.format();
    if (visual.swapBehavior() == QSurfaceFormat::SingleBuffer || visual.alphaBufferSize() < 8)
        return OpenFailed(QStringLiteral("Can't Find A Suitable PixelFormat."));

    renderWindow.renderingContext = std::make_unique<QOpenGLContext>();
    QOpenGLContext& context = *renderWindow.renderingContext;
    context.setFormat(format);
    if (!context.create())
        return OpenFailed(QStringLiteral("Can't Create A GL Rendering Context."));
    if (!SatisfiesRenderFormat(context.format()))
        return OpenFailed(QStringLiteral("Can't Find A Suitable PixelFormat."));
    if (!context.makeCurrent(&window))
        return OpenFailed(QStringLiteral("Can't Activate The GL Rendering Context."));

    window.show();
    window.raise();
    window.requestActivate();

    const qreal ratio = window.devicePixelRatio();
    ResizeViewport(qRound(width * ratio), qRound(height * ratio));
    InitRenderState();
    return true;
}

void CloseRenderWindow() {
    // Qt reports no failure for any of these steps, so there is nothing to say.
    if (renderWindow.renderingContext) {
        renderWindow.renderingContext->doneCurrent();
        renderWindow.renderingContext.reset();
    }
    if (renderWindow.window) {
        renderWindow.window->destroy();
        renderWindow.window.reset();
    }
}

void ReleaseRenderWindow() {
    if (MakeRenderContextCurrent()) {
        renderWindow.sampledFrame.Release();
        curveModel.ReleaseDisplayList();
        ReleaseTubeDisplayList();
        if (backgroundState.texture != 0)
            glDeleteTextures(1, &backgroundState.texture);
        backgroundState.texture = 0;
        backgroundState.hasImage = false;
    }
    CloseRenderWindow();
}

void ResizeViewport(int width, int height) {
    if (height == 0)
        height = 1;
    renderWindow.clientWidth = width;
    renderWindow.clientHeight = height;
    if (MakeRenderContextCurrent()) {
        // Without multisampled buffers frames go straight to the back buffer,
        // smoothed by the GL's line and polygon smoothing.
        if (!renderWindow.sampledFrame.Resize(width, height))
            renderWindow.sampledFrame.Release();
        SetViewportProjection(width, height);
    }
}

bool RedrawWithoutSwap() {
    if (!MakeRenderContextCurrent())
        return false;
    const SampledFrame& frame = renderWindow.sampledFrame;
    if (frame.ready())
        frame.Bind();
    RenderFrame();
    if (frame.ready())
        frame.ResolveInto(0);
    return true;
}

void DrawScene() {
    if (!RedrawWithoutSwap())
        return;
    GLRenderWindow* window = renderWindow.window.get();
    // Swapping to a window that is not on screen has undefined results.
    if (window->isExposed()) {
        renderWindow.renderingContext->swapBuffers(window);
        ++renderWindow.framesShown;
    }
    ++renderWindow.framesDrawn;
}
