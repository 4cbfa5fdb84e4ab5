// The knot window in the settings window's world: shown and hidden by the
// checkable View > Knot, remembered between runs, and opened beside the
// settings window, never over it where the screen has room, and on the
// screen.
#include "ui/vorla3d_dlg.h"

#include "knot/knot_curve.h"
#include "render/gl_render_window.h"
#include "render/render_window.h"
#include "ui/control_ids.h"
#include "ui/knot_window.h"
#include "ui/phase_map_window.h"
#include "ui/window_room.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QWindow>

namespace vorla {

namespace {

const QString kKnotWindowKey = QStringLiteral("view/knotWindow");

} // namespace

void CVorla3DDlg::ShowKnotWindow(bool show) {
    QSettings().setValue(kKnotWindowKey, show);
    QAction* action = MenuCommand(MenuId::KnotWindow);
    if (action->isChecked() != show) {
        const QSignalBlocker quiet(action);
        action->setChecked(show);
    }
    if (!show) {
        if (m_knotWindow)
            m_knotWindow->hide();
        return;
    }
    if (!m_knotWindow) {
        m_knotWindow = std::make_unique<KnotWindow>(KnotAnswersShared(), m_modules, this);
        // It only shows; the keyboard stays where the user works.
        m_knotWindow->setAttribute(Qt::WA_ShowWithoutActivating);
        // Closed by its title bar, it is unticked in the menu as well.
        connect(m_knotWindow.get(), &KnotWindow::hidden, this, [this] {
            if (isVisible())
                ShowKnotWindow(false);
        });
        // It follows the settings window when that moves, and when the
        // render window grows and pushes the settings window aside.
        if (QWindow* handle = windowHandle()) {
            connect(handle, &QWindow::xChanged, this, &CVorla3DDlg::FollowWithKnotWindow);
            connect(handle, &QWindow::yChanged, this, &CVorla3DDlg::FollowWithKnotWindow);
        }
        if (m_render->window) {
            connect(m_render->window.get(), &QWindow::widthChanged, this,
                    &CVorla3DDlg::FollowWithKnotWindow);
            connect(m_render->window.get(), &QWindow::heightChanged, this,
                    &CVorla3DDlg::FollowWithKnotWindow);
        }
    }
    UpdateTitle();
    m_knotWindow->Analyse(KnotCurveOf(m_document.scene()));
    PlaceKnotWindow();
    m_knotWindow->show();
    m_knotWindow->raise();
}

void CVorla3DDlg::FollowWithKnotWindow() {
    // Once the moves of this turn of the event loop have settled.
    if (m_knotWindowFollowing || m_renderFillsScreen)
        return;
    m_knotWindowFollowing = true;
    QTimer::singleShot(0, this, [this] {
        m_knotWindowFollowing = false;
        if (m_knotWindow && m_knotWindow->isVisible())
            PlaceKnotWindow();
    });
}

bool CVorla3DDlg::KnotWindowRemembered() {
    return QSettings().value(kKnotWindowKey, false).toBool();
}

QMargins CVorla3DDlg::WindowFrame() const {
    // As the settings window's frame is around its contents.
    const QRect settings = frameGeometry();
    return {geometry().left() - settings.left(), geometry().top() - settings.top(),
            settings.right() - geometry().right(), settings.bottom() - geometry().bottom()};
}

std::optional<QRect> CVorla3DDlg::FreeRoomFor(const QWidget& window, QSize wanted,
                                              bool belowRenderFirst) const {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    const QRect available = screen->availableGeometry();
    const QMargins frame = WindowFrame();
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QRect settings = frameGeometry();
    const QRect render = m_render->window ? m_render->window->frameGeometry() : QRect();
    std::vector<QRect> taken = {settings};
    if (render.isValid())
        taken.push_back(render);
    for (const QWidget* other : {static_cast<const QWidget*>(m_knotWindow.get()),
                                 static_cast<const QWidget*>(m_phaseMapWindow.get())})
        if (other && other != &window && other->isVisible())
            taken.push_back(other->frameGeometry());
    std::vector<QPoint> corners;
    if (belowRenderFirst && render.isValid())
        corners.emplace_back(render.left(), render.bottom() + 1);
    corners.emplace_back(settings.right() + 1, settings.top());
    if (render.isValid())
        corners.emplace_back(render.left(), render.bottom() + 1);
    for (const QPoint& corner : CornersBeside(available, taken))
        corners.push_back(corner);
    const std::optional<QRect> room = FreeRoom(
        available, taken, corners, window.minimumSizeHint() + frameSize, wanted + frameSize);
    if (!room)
        return std::nullopt;
    return QRect(room->topLeft() + QPoint(frame.left(), frame.top()), room->size() - frameSize);
}

void CVorla3DDlg::PlaceKnotWindow() {
    if (!m_knotWindow)
        return;
    // Beside the settings window where the screen has room, narrowed as far
    // as its text allows; else below the render window; else where it
    // covers the least.
    const QSize wanted =
        m_knotWindow->isVisible() ? m_knotWindow->size() : m_knotWindow->sizeHint();
    if (const std::optional<QRect> room = FreeRoomFor(*m_knotWindow, wanted, false)) {
        m_knotWindow->resize(room->size());
        m_knotWindow->move(room->topLeft() - QPoint(WindowFrame().left(), WindowFrame().top()));
        return;
    }
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1 << 14, 1 << 14);
    const QRect settings = frameGeometry();
    const QMargins frame = WindowFrame();
    QSize size = wanted;
    const int roomRight = available.right() - settings.right() - frame.left() - frame.right();
    if (size.width() > roomRight && roomRight >= m_knotWindow->minimumSizeHint().width())
        size.setWidth(roomRight);
    const int outerWidth = size.width() + frame.left() + frame.right();
    int left = settings.right() + 1;
    if (left + outerWidth > available.right() + 1 &&
        settings.left() - outerWidth >= available.left())
        left = settings.left() - outerWidth;
    left = std::clamp(left, available.left(),
                      std::max(available.left(), available.right() + 1 - outerWidth));
    const int top = std::clamp(settings.top(), available.top(),
                               std::max(available.top(), available.bottom() + 1 - size.height() -
                                                             frame.top() - frame.bottom()));
    size.setHeight(std::min(size.height(), available.height() - frame.top() - frame.bottom()));
    m_knotWindow->resize(size);
    m_knotWindow->move(left, top);
}

} // namespace vorla
