#pragma once

#include "render/frame_readback.h"
#include "render/gl_render_window.h"
#include "render/tiled_picture.h"

#include "render/sampled_frame.h"
#include "render/scene_renderer.h"
#include "scene/status.h"

#include <QString>
#include <QSurfaceFormat>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QOpenGLContext;

namespace vorla {

// The window program's render window, its GL context and the renderer that
// draws into it. The context is made current on the GUI thread when the
// window opens and stays current.
class RenderWindow : public RenderSurfaceOwner {
public:
    RenderWindow();
    ~RenderWindow() override;
    RenderWindow(const RenderWindow&) = delete;
    RenderWindow& operator=(const RenderWindow&) = delete;

    // Opens the window with a client area of width x height (logical pixels),
    // creates its compatibility-profile context and makes it current. On
    // failure releases what was built and gives one of the fixed messages,
    // which the program shows. colourBits is the wanted colour depth; the
    // screen's depth is what counts here.
    Status Open(const QString& title, int width, int height, int colourBits);
    // The same, with another surface format; for tests of the failure paths.
    Status Open(const QString& title, int width, int height, int colourBits,
                const QSurfaceFormat& format);

    // Releases what Open built; only its failure paths call it.
    void Close();

    // Frees the GL objects and the window before the Qt application goes
    // away; the destructor does it too.
    void Release();

    // Stores the client size (a height of 0 becomes 1) and sets the viewport
    // and projection for it.
    void ResizeViewport(int width, int height) override;

    // Makes the window's context current if another one is; false without a window.
    bool MakeContextCurrent();

    // Draws a frame and shows it. Does nothing without a window or while
    // the window is not on screen (its expose draws then).
    void DrawScene() override;
    // Draws a frame on the next turn of the event loop; changes that arrive
    // together (a burst of keys, a pasted text) share it. Nothing without a window.
    void ScheduleFrame();

    // Turns or zooms the view (the window's keys, drag and wheel, and the
    // program's view commands) and draws. The view's owner, when there is
    // one, takes the turned view and gives it back through the renderer;
    // without one the renderer keeps it.
    void TurnView(const std::function<void(ViewState&, const CurveModel&)>& turn) override;

    // Draws a frame into the back buffer without showing it, so that the back
    // buffer can be read back. Returns false without a window.
    bool RedrawWithoutSwap();

    // The frame drawn offscreen at width x height (larger than the window
    // too, in tiles when it is larger than the GL draws at once), its pixels
    // in `layout`; or why the GL cannot.
    Result<FramePixels> DrawPictureAtSize(int width, int height, PixelLayout layout);
    // The largest side DrawPictureAtSize draws: the GL's framebuffer limit.
    int MaxPictureSide();

    SceneRenderer renderer;
    std::unique_ptr<GLRenderWindow> window;
    std::unique_ptr<QOpenGLContext> renderingContext;
    std::int32_t clientWidth = 0;  // device pixels last applied to the viewport
    std::int32_t clientHeight = 0; // never 0 after ResizeViewport
    std::uint64_t framesShown = 0; // frames DrawScene put on screen, for tests and benchmarks
    // Closing the window asks this whether and how to end; without it the
    // program ends at once.
    std::function<void()> closeRequested;
    // The view's owner (the window program's scene document): takes every
    // turned or zoomed view, so that the renderer's is only ever its copy.
    std::function<void(const ViewState&)> takeView;
    // Keys of the program's other windows, pressed here; true when taken.
    std::function<bool(QKeyCombination)> otherKey;
    SampledFrame sampledFrame; // frames are drawn here, then resolved into the back buffer

    SceneRenderer& Renderer() override { return renderer; }
    // Asks closeRequested; without it ends the program.
    void RequestClose() override;
    bool TakeOtherKey(QKeyCombination key) override { return otherKey && otherKey(key); }

private:
    Status OpenFailed(const char* text);
};

} // namespace vorla
