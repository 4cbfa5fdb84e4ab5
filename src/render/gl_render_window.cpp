#include "render/gl_render_window.h"

#include "render/scene_renderer.h"
#include "render/view_control.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace vorla {

namespace {
constexpr double kKeyStep = 0.2;      // degrees per arrow-key press, repeats included
constexpr double kShiftKeyStep = 5.0; // with Shift held
constexpr double kDragDivisor = 5.0;  // pointer pixels per degree
} // namespace

GLRenderWindow::GLRenderWindow(RenderSurfaceOwner& owner) : m_owner(owner) {
    setSurfaceType(QSurface::OpenGLSurface);
}

ClientSize GLRenderWindow::clientSizeInPixels() const {
    const qreal ratio = devicePixelRatio();
    return {qRound(width() * ratio), qRound(height() * ratio)};
}

void GLRenderWindow::reapplySize() {
    m_awaitingLockAnswer = false;
    handleSize(clientSizeInPixels());
}

void GLRenderWindow::handleSize(ClientSize size) {
    if (m_awaitingLockAnswer) {
        // The window system's answer to the lock's request: keep it as granted.
        m_awaitingLockAnswer = false;
    } else {
        const AspectLockResult lock = ApplyAspectLock(size, m_owner.Renderer().background.hasImage,
                                                      m_owner.Renderer().background.imageWidth,
                                                      m_owner.Renderer().background.imageHeight);
        if (lock.resizeWindow) {
            const qreal ratio = devicePixelRatio();
            const QSize wanted(qRound(lock.size.width / ratio), qRound(lock.size.height / ratio));
            if (wanted != this->size()) {
                m_awaitingLockAnswer = true;
                resize(wanted);
                raise();
                requestActivate();
            }
        }
    }
    // The viewport follows the size the window has now; a granted lock
    // arrives as a resize event of its own.
    m_owner.ResizeViewport(size.width, size.height);
}

bool GLRenderWindow::event(QEvent* event) {
    if (event->type() == QEvent::UpdateRequest) {
        m_owner.DrawScene();
        return true;
    }
    return QWindow::event(event);
}

void GLRenderWindow::exposeEvent(QExposeEvent*) {
    // The window system often exposes a new window twice in a row.
    if (isExposed())
        ScheduleFrame();
}

void GLRenderWindow::ScheduleFrame() {
    if (m_framePending)
        return;
    m_framePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_framePending = false;
            m_owner.DrawScene();
        },
        Qt::QueuedConnection);
}

void GLRenderWindow::resizeEvent(QResizeEvent* event) {
    const qreal ratio = devicePixelRatio();
    m_owner.Renderer().view.pixelRatio = ratio;
    handleSize({qRound(event->size().width() * ratio), qRound(event->size().height() * ratio)});
    // A grown window shows its new part at once, at the new viewport.
    requestUpdate();
}

void GLRenderWindow::keyPressEvent(QKeyEvent* event) {
    if (m_owner.TakeOtherKey(event->keyCombination()))
        return;
    const double step = event->modifiers() & Qt::ShiftModifier ? kShiftKeyStep : kKeyStep;
    const int key = event->key();
    const QByteArray keyText = QKeySequence(key).toString(QKeySequence::PortableText).toUtf8();
    const ViewCommandKeys* command = ViewCommandOfKey(keyText.constData());
    // Every key draws a frame, turning keys or not.
    m_owner.TurnView([key, step, command](ViewState& view, const CurveModel& curve) {
        if (command) {
            ApplyViewCommand(command->command, view, curve);
            return;
        }
        switch (key) {
        case Qt::Key_Up:
            view.rotationX += step;
            break;
        case Qt::Key_Down:
            view.rotationX -= step;
            break;
        case Qt::Key_Right:
            view.rotationY += step;
            break;
        case Qt::Key_Left:
            view.rotationY -= step;
            break;
        default:
            break;
        }
    });
}

void GLRenderWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    m_drag.dragging = true;
    m_drag.lastX = int(std::floor(event->position().x()));
    m_drag.lastY = int(std::floor(event->position().y()));
}

void GLRenderWindow::mouseMoveEvent(QMouseEvent* event) {
    if (!m_drag.dragging)
        return;
    // Qt keeps delivering moves while the button is held, with negative
    // coordinates past the left and top edges.
    const int x = int(std::floor(event->position().x()));
    const int y = int(std::floor(event->position().y()));
    const int dx = x - m_drag.lastX;
    const int dy = y - m_drag.lastY;
    m_drag.lastX = x;
    m_drag.lastY = y;
    m_owner.TurnView([dx, dy](ViewState& view, const CurveModel&) {
        view.rotationY += dx / kDragDivisor;
        view.rotationX += dy / kDragDivisor;
    });
}

void GLRenderWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_drag.dragging = false;
}

void GLRenderWindow::wheelEvent(QWheelEvent* event) {
    const QPoint delta = event->angleDelta();
    if (delta.y() == 0 && delta.x() != 0) {
        event->ignore(); // a horizontal wheel does not zoom
        return;
    }
    const int notches = (delta.y() > 0) - (delta.y() < 0);
    m_owner.TurnView(
        [notches](ViewState& view, const CurveModel& curve) { ZoomView(view, curve, notches); });
}

void GLRenderWindow::closeEvent(QCloseEvent* event) {
    // Closing the render window ends the program (once the settings window
    // agrees); the window itself stays until the process ends.
    event->ignore();
    m_owner.RequestClose();
}

} // namespace vorla
