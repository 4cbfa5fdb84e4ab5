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

void GLRenderWindow::viewChanged() {
    m_owner.DrawScene();
    if (m_owner.viewChanged)
        m_owner.viewChanged();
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
    if (isExposed())
        m_owner.DrawScene();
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
    switch (event->key()) {
    case Qt::Key_Up:
        m_owner.renderer.view.rotationX += step;
        break;
    case Qt::Key_Down:
        m_owner.renderer.view.rotationX -= step;
        break;
    case Qt::Key_Right:
        m_owner.renderer.view.rotationY += step;
        break;
    case Qt::Key_Left:
        m_owner.renderer.view.rotationY -= step;
        break;
    case Qt::Key_Home:
        ResetView(m_owner.renderer.view);
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal: // + unshifted on many keyboards
        ZoomView(m_owner.renderer.view, m_owner.renderer.curve, 1);
        break;
    case Qt::Key_Minus:
        ZoomView(m_owner.renderer.view, m_owner.renderer.curve, -1);
        break;
    case Qt::Key_1:
        TurnToStandardView(m_owner.renderer.view, StandardView::Front);
        break;
    case Qt::Key_3:
        TurnToStandardView(m_owner.renderer.view, StandardView::Right);
        break;
    case Qt::Key_7:
        TurnToStandardView(m_owner.renderer.view, StandardView::Top);
        break;
    default:
        break;
    }
    viewChanged(); // for every key, arrows or not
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
    m_owner.renderer.view.rotationY += dx / kDragDivisor;
    m_owner.renderer.view.rotationX += dy / kDragDivisor;
    viewChanged();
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
    ZoomView(m_owner.renderer.view, m_owner.renderer.curve, (delta.y() > 0) - (delta.y() < 0));
    viewChanged();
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
