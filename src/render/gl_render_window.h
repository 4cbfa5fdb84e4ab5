#pragma once

#include "render/aspect_lock.h"

#include <QWindow>

namespace vorla {

class RenderWindow;

// The render window's native window: an OpenGL surface that turns Qt's
// events into view changes and frames.
class GLRenderWindow : public QWindow {
    Q_OBJECT
public:
    explicit GLRenderWindow(RenderWindow& owner);

    // Runs the size handling again for the current client size, as after a
    // new picture changed the proportions to keep.
    void reapplySize();

    // Device pixels of the current client area.
    ClientSize clientSizeInPixels() const;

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

    RenderWindow& m_owner;

    // The aspect lock has asked the window system for a size. Resizing is
    // asynchronous: the answer is the next resize event, whose size is kept
    // even when the window manager granted something else, so the lock never
    // asks twice in a row.
    bool m_awaitingLockAnswer = false;
    bool m_exposeFramePending = false;
};

} // namespace vorla
