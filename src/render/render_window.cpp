#include "render/render_window.h"

#include "render/offscreen_frame.h"

#include "render/gl_render_window.h"
#include "render/render_state.h"
#include "render/scene_drawing.h"
#include "render/surface_format.h"

#include <QOpenGLContext>

#include <GL/gl.h>

#include <algorithm>

namespace vorla {

namespace {

void ShowMessageBox(const QString& caption, const QString& text, QMessageBox::Icon icon) {
    // No owner window: the message stands on its own, as the render window may not exist.
    QMessageBox box(icon, caption, text, QMessageBox::Ok);
    box.exec();
}

} // namespace

RenderWindow::RenderWindow() : m_reporter(ShowMessageBox) {}

RenderWindow::~RenderWindow() {
    Release();
}

bool RenderWindow::OpenFailed(const QString& text) {
    Close();
    m_reporter(QStringLiteral("ERROR"), text, QMessageBox::Warning);
    return false;
}

bool RenderWindow::MakeContextCurrent() {
    QOpenGLContext* context = renderingContext.get();
    if (!context || !window)
        return false;
    if (QOpenGLContext::currentContext() == context)
        return true;
    return context->makeCurrent(window.get());
}

void RenderWindow::SetReporter(RenderWindowReporter reporter) {
    m_reporter = reporter ? std::move(reporter) : RenderWindowReporter(ShowMessageBox);
}

bool RenderWindow::Open(const QString& title, int width, int height, int colourBits) {
    return Open(title, width, height, colourBits, RenderSurfaceFormat());
}

bool RenderWindow::Open(const QString& title, int width, int height, int /*colourBits*/,
                        const QSurfaceFormat& format) {
    window = std::make_unique<GLRenderWindow>(*this);
    GLRenderWindow& window = *this->window;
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

    renderingContext = std::make_unique<QOpenGLContext>();
    QOpenGLContext& context = *renderingContext;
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

void RenderWindow::Close() {
    // Qt reports no failure for any of these steps, so there is nothing to say.
    if (renderingContext) {
        renderingContext->doneCurrent();
        renderingContext.reset();
    }
    if (window) {
        window->destroy();
        window.reset();
    }
}

void RenderWindow::Release() {
    if (MakeContextCurrent()) {
        sampledFrame.Release();
        renderer.ReleaseGlObjects();
    }
    Close();
}

void RenderWindow::ResizeViewport(int width, int height) {
    if (height == 0)
        height = 1;
    clientWidth = width;
    clientHeight = height;
    if (MakeContextCurrent()) {
        // Without multisampled buffers frames go straight to the back buffer,
        // smoothed by the GL's line and polygon smoothing.
        if (!sampledFrame.Resize(width, height))
            sampledFrame.Release();
        SetViewportProjection(width, height);
    }
}

bool RenderWindow::RedrawWithoutSwap() {
    if (!MakeContextCurrent())
        return false;
    if (sampledFrame.ready())
        sampledFrame.Bind();
    RenderFrame(renderer);
    if (sampledFrame.ready())
        sampledFrame.ResolveInto(0);
    return true;
}

int RenderWindow::MaxPictureSide() {
    if (!MakeContextCurrent())
        return 0;
    GLint maxRenderbuffer = 0;
    GLint maxViewport[2] = {0, 0};
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxRenderbuffer);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, maxViewport);
    return std::min({maxRenderbuffer, maxViewport[0], maxViewport[1]});
}

std::optional<FramePixels> RenderWindow::DrawPictureAtSize(int width, int height,
                                                           PixelLayout layout, std::string& error) {
    const int maxSide = MaxPictureSide();
    if (maxSide == 0) {
        error = "there is no render window to draw the picture with";
        return std::nullopt;
    }
    if (width < 1 || height < 1 || width > maxSide || height > maxSide) {
        error = "the size must be 1 to " + std::to_string(maxSide) + " pixels a side";
        return std::nullopt;
    }
    std::optional<FramePixels> pixels;
    {
        const TiledPicture picture(width, height, std::min(kPictureTileSide, maxSide));
        OffscreenFrame frame;
        if (const Status made = frame.Resize(picture.canvasWidth(), picture.canvasHeight());
            !made) {
            error = made.error;
        } else {
            pixels = picture.Draw(renderer, layout, [&] {
                frame.Bind();
                RenderFrame(renderer);
                frame.Resolve();
            });
        }
    } // the offscreen buffers go while the context is current
    // Back to the window's own buffers and projection.
    if (sampledFrame.ready())
        sampledFrame.Bind();
    else
        SampledFrame::BindWindowFramebuffer();
    SetViewportProjection(clientWidth, clientHeight);
    return pixels;
}

void RenderWindow::DrawScene() {
    if (!RedrawWithoutSwap())
        return;
    // Swapping to a window that is not on screen has undefined results.
    if (window->isExposed()) {
        renderingContext->swapBuffers(window.get());
        ++framesShown;
    }
    ++framesDrawn;
}

} // namespace vorla
