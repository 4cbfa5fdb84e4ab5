#include "render/gl_render_window.h"

#include "render/render_window.h"
#include "render/view_control.h"

#include <QCoreApplication>
#include <QKeyEvent>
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

GLRenderWindow::GLRenderWindow(RenderWindow& owner) : m_owner(owner) {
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
        const AspectLockResult lock = ApplyAspectLock(size, m_owner.renderer.background.hasImage,
                                                      m_owner.renderer.background.imageWidth,
                                                      m_owner.renderer.background.imageHeight);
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
    // The window system often exposes a new window twice in a row: the
    // exposes that arrive together share one frame, drawn once they are in.
    if (!isExposed() || m_exposeFramePending)
        return;
    m_exposeFramePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_exposeFramePending = false;
            m_owner.DrawScene();
        },
        Qt::QueuedConnection);
}

void GLRenderWindow::resizeEvent(QResizeEvent* event) {
    const qreal ratio = devicePixelRatio();
    m_owner.renderer.view.pixelRatio = ratio;
    handleSize({qRound(event->size().width() * ratio), qRound(event->size().height() * ratio)});
    // A grown window shows its new part at once, at the new viewport.
    requestUpdate();
}

void GLRenderWindow::keyPressEvent(QKeyEvent* event) {
    const double step = event->modifiers() & Qt::ShiftModifier ? kShiftKeyStep : kKeyStep;
    const int key = event->key();
    // Every key draws a frame, turning keys or not.
    m_owner.TurnView([key, step](ViewState& view, const CurveModel& curve) {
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
        case Qt::Key_Home:
            ResetView(view);
            break;
        case Qt::Key_Plus:
        case Qt::Key_Equal: // + unshifted on many keyboards
            ZoomView(view, curve, 1);
            break;
        case Qt::Key_Minus:
            ZoomView(view, curve, -1);
            break;
        case Qt::Key_1:
            TurnToStandardView(view, StandardView::Front);
            break;
        case Qt::Key_3:
            TurnToStandardView(view, StandardView::Right);
            break;
        case Qt::Key_7:
            TurnToStandardView(view, StandardView::Top);
            break;
        default:
            break;
        }
    });
}

void GLRenderWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    m_owner.dragging = true;
    m_owner.lastPointerX = int(std::floor(event->position().x()));
    m_owner.lastPointerY = int(std::floor(event->position().y()));
}

void GLRenderWindow::mouseMoveEvent(QMouseEvent* event) {
    if (!m_owner.dragging)
        return;
    // Qt keeps delivering moves while the button is held, with negative
    // coordinates past the left and top edges.
    const int x = int(std::floor(event->position().x()));
    const int y = int(std::floor(event->position().y()));
    const int dx = x - m_owner.lastPointerX;
    const int dy = y - m_owner.lastPointerY;
    m_owner.lastPointerX = x;
    m_owner.lastPointerY = y;
    m_owner.TurnView([dx, dy](ViewState& view, const CurveModel&) {
        view.rotationY += dx / kDragDivisor;
        view.rotationX += dy / kDragDivisor;
    });
}

void GLRenderWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_owner.dragging = false;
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
    if (m_owner.closeRequested)
        m_owner.closeRequested();
    else
        QCoreApplication::exit(0);
}

} // namespace vorla
