#pragma once

#include "render/aspect_lock.h"

#include <QWindow>

#include <cstdint>
#include <functional>

namespace vorla {

class CurveModel;
class SceneRenderer;
struct ViewState;

// What the native window asks of the window program's render window: the
// renderer it draws, the viewport, frames, turns of the view and the close.
class RenderSurfaceOwner {
public:
    virtual ~RenderSurfaceOwner() = default;
    virtual SceneRenderer& Renderer() = 0;
    virtual void ResizeViewport(int width, int height) = 0;
    virtual void DrawScene() = 0;
    virtual void TurnView(const std::function<void(ViewState&, const CurveModel&)>& turn) = 0;
    virtual void RequestClose() = 0;
    // A key the rest of the program takes (the keys to its other windows);
    // true when it was taken.
    virtual bool TakeOtherKey(QKeyCombination key) = 0;
};

// A drag of the left button: where the pointer was last seen.
struct PointerDrag {
    bool dragging = false;
    std::int32_t lastX = 0;
    std::int32_t lastY = 0;
};

// The render window's native window: an OpenGL surface that turns Qt's
// events into view changes and frames.
class GLRenderWindow : public QWindow {
    Q_OBJECT
public:
    explicit GLRenderWindow(RenderSurfaceOwner& owner);

    // Runs the size handling again for the current client size, as after a
    // new picture changed the proportions to keep.
    void reapplySize();

    // Device pixels of the current client area.
    ClientSize clientSizeInPixels() const;

    // Draws one frame on the next turn of the event loop, however many
    // changes or exposes ask for it before then; it shows the last of them.
    void ScheduleFrame();

    const PointerDrag& drag() const { return m_drag; }
    // Forgets a drag whose release will not arrive here.
    void CancelDrag() { m_drag.dragging = false; }

protected:
    bool event(QEvent* event) override;
    void exposeEvent(QExposeEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void handleSize(ClientSize size);

    RenderSurfaceOwner& m_owner;
    PointerDrag m_drag;

    // The aspect lock has asked the window system for a size. Resizing is
    // asynchronous: the answer is the next resize event, whose size is kept
    // even when the window manager granted something else, so the lock never
    // asks twice in a row.
    bool m_awaitingLockAnswer = false;
    bool m_framePending = false;
};

} // namespace vorla
