#include "render/render_window.h"

#include "render/offscreen_frame.h"

#include "render/render_state.h"
#include "render/scene_drawing.h"
#include "render/surface_format.h"

#include <QCoreApplication>
#include <QOpenGLContext>

#include <GL/gl.h>

#include <algorithm>

namespace vorla {

RenderWindow::RenderWindow() = default;

RenderWindow::~RenderWindow() {
    Release();
}

Status RenderWindow::OpenFailed(const char* text) {
    Close();
    return Status::Failure(text);
}

bool RenderWindow::MakeContextCurrent() {
    QOpenGLContext* context = renderingContext.get();
    if (!context || !window)
        return false;
    if (QOpenGLContext::currentContext() == context)
        return true;
    return context->makeCurrent(window.get());
}

Status RenderWindow::Open(const QString& title, int width, int height, int colourBits) {
    return Open(title, width, height, colourBits, RenderSurfaceFormat());
}

Status RenderWindow::Open(const QString& title, int width, int height, int /*colourBits*/,
                          const QSurfaceFormat& format) {
    window = std::make_unique<GLRenderWindow>(*this);
    GLRenderWindow& window = *this->window;
    window.setTitle(title);
    window.setFormat(format);
    window.resize(width, height);
    window.setFramePosition(QPoint(0, 0));
    window.create();
    if (!window.handle())
        return OpenFailed("Window Creation Error.");

    // The visual the window got: double buffered, with destination alpha.
    const QSurfaceFormat visual = window.format();
    if (visual.swapBehavior() == QSurfaceFormat::SingleBuffer || visual.alphaBufferSize() < 8)
        return OpenFailed("Can't Find A Suitable PixelFormat.");

    renderingContext = std::make_unique<QOpenGLContext>();
    QOpenGLContext& context = *renderingContext;
    context.setFormat(format);
    if (!context.create())
        return OpenFailed("Can't Create A GL Rendering Context.");
    if (!SatisfiesRenderFormat(context.format()))
        return OpenFailed("Can't Find A Suitable PixelFormat.");
    if (!context.makeCurrent(&window))
        return OpenFailed("Can't Activate The GL Rendering Context.");

    window.show();
    window.raise();
    window.requestActivate();

    const qreal ratio = window.devicePixelRatio();
    ResizeViewport(qRound(width * ratio), qRound(height * ratio));
    InitRenderState();
    return {};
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

Result<FramePixels> RenderWindow::DrawPictureAtSize(int width, int height, PixelLayout layout) {
    const int maxSide = MaxPictureSide();
    if (maxSide == 0)
        return Status::Failure("there is no render window to draw the picture with");
    if (width < 1 || height < 1 || width > maxSide || height > maxSide)
        return Status::Failure("the size must be 1 to " + std::to_string(maxSide) +
                               " pixels a side");
    Result<FramePixels> pixels = Status::Failure("no picture drawn");
    {
        const TiledPicture picture(width, height, std::min(kPictureTileSide, maxSide));
        OffscreenFrame frame;
        if (const Status made = frame.Resize(picture.canvasWidth(), picture.canvasHeight());
            !made) {
            pixels = made;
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

void RenderWindow::TurnView(const std::function<void(ViewState&, const CurveModel&)>& turn) {
    ViewState turned = renderer.view;
    turn(turned, renderer.curve);
    if (takeView)
        takeView(turned);
    else
        renderer.view = turned;
    DrawScene();
}

void RenderWindow::DrawScene() {
    // A frame for a window not on screen would not be seen (and swapping to
    // it has undefined results); the window draws one when it is exposed.
    if (!window || !window->isExposed())
        return;
    if (!RedrawWithoutSwap())
        return;
    renderingContext->swapBuffers(window.get());
    ++framesShown;
}

void RenderWindow::ScheduleFrame() {
    if (window)
        window->ScheduleFrame();
}

void RenderWindow::RequestClose() {
    if (closeRequested)
        closeRequested();
    else
        QCoreApplication::exit(0);
}

} // namespace vorla
