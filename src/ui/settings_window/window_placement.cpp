#include "ui/settings_window/window_placement.h"

#include "render/gl_render_window.h"
#include "render/render_window.h"
#include "ui/common/window_room.h"
#include "ui/knot/phase_map_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace vorla {

WindowPlacement::WindowPlacement(QWidget& settings, RenderWindow& render)
    : m_settings(settings), m_render(render) {}

// Falls back to the primary screen, and may still be null when there is none, which callers have
// to check.
const QScreen* WindowPlacement::Screen() const {
    return m_settings.screen() ? m_settings.screen() : QGuiApplication::primaryScreen();
}

void WindowPlacement::FollowRenderWindow() {
    PlaceBesideRenderWindow();
    // Also as the window manager frames it, which moves its contents.
    for (auto changed : {&QWindow::widthChanged, &QWindow::xChanged, &QWindow::yChanged})
        connect(m_render.window.get(), changed, this, &WindowPlacement::KeepBesideRenderWindow,
                Qt::UniqueConnection);
    connect(m_render.window.get(), &QWindow::windowStateChanged, this,
            &WindowPlacement::OnRenderWindowState, Qt::UniqueConnection);
    // A move asked for before the window manager framed the window may
    // leave the title bar above the screen once it is framed (it is placed
    // by its frame or by its contents, as the manager takes the move).
    m_settings.winId(); // the native window, so that its moves can be followed
    if (QWindow* handle = m_settings.windowHandle()) {
        connect(handle, &QWindow::yChanged, this, &WindowPlacement::KeepTitleBarOnScreen,
                Qt::UniqueConnection);
        connect(handle, &QWindow::xChanged, this, &WindowPlacement::KeepTitleBarOnScreen,
                Qt::UniqueConnection);
    }
}

void WindowPlacement::KeepTitleBarOnScreen() {
    const QScreen* screen = Screen();
    if (!screen || !m_settings.isVisible())
        return;
    const QRect available = screen->availableGeometry();
    const QRect frame = m_settings.frameGeometry();
    if (frame.top() >= available.top() && frame.left() >= available.left())
        return;
    m_settings.move(std::max(frame.left(), available.left()),
                    std::max(frame.top(), available.top()));
}

// The settings window has a handle only once its native window is made, so this belongs after
// that; earlier, its moves would not be connected.
void WindowPlacement::SetKnotWindow(QWidget* knotWindow) {
    m_knotWindow = knotWindow;
    // It follows the settings window when that moves, and when the render
    // window grows and pushes the settings window aside.
    if (QWindow* handle = m_settings.windowHandle()) {
        connect(handle, &QWindow::xChanged, this, &WindowPlacement::FollowWithKnotWindow);
        connect(handle, &QWindow::yChanged, this, &WindowPlacement::FollowWithKnotWindow);
    }
    if (m_render.window) {
        connect(m_render.window.get(), &QWindow::widthChanged, this,
                &WindowPlacement::FollowWithKnotWindow);
        connect(m_render.window.get(), &QWindow::heightChanged, this,
                &WindowPlacement::FollowWithKnotWindow);
    }
}

// Only remembered: no signal moves the phase map later, but the other windows are kept off it and
// its place is restored with theirs.
void WindowPlacement::SetPhaseMapWindow(PhaseMapWindow* phaseMap) {
    m_phaseMap = phaseMap;
}

// A maximised render window fills the screen: the other windows stay where
// they were (behind it), rather than jumping over it, and are found there
// again when it is restored.
void WindowPlacement::OnRenderWindowState(Qt::WindowState state) {
    const bool filling = state == Qt::WindowMaximized || state == Qt::WindowFullScreen;
    // Going from maximised to full screen is no change here, so the places saved first are not
    // overwritten.
    if (filling == m_renderFillsScreen)
        return;
    m_renderFillsScreen = filling;
    if (filling) {
        m_placesBeforeFilling.clear();
        for (QWidget* window :
             {&m_settings, m_knotWindow.data(), static_cast<QWidget*>(m_phaseMap.data())})
            if (window)
                m_placesBeforeFilling.push_back({window, window->geometry()});
        return;
    }
    for (const auto& [window, place] : m_placesBeforeFilling)
        if (window) {
            window->resize(place.size());
            // The saved place is that of the contents, while move() sets the corner of the frame.
            // With contents at (100, 130) and a frame of 8 and 30 around them, the window is moved
            // to (92, 100).
            window->move(place.topLeft() - (window->geometry().topLeft() - window->pos()));
        }
    m_placesBeforeFilling.clear();
}

void WindowPlacement::KeepBesideRenderWindow() {
    if (m_renderFillsScreen)
        return;
    const QRect render = m_render.window ? m_render.window->frameGeometry() : QRect();
    // Moved only when the two overlap, so a settings window the user has put elsewhere stays
    // there.
    if (render.isValid() && m_settings.frameGeometry().intersects(render))
        PlaceBesideRenderWindow();
}

void WindowPlacement::PlaceBesideRenderWindow() {
    const QRect render = m_render.window->frameGeometry();
    // Beside it when the screen has room; else as far aside as the screen
    // allows, overlapping it as little as possible.
    m_settings.adjustSize(); // the size the form settles on, before the window first shows
    // Before the first show the frame may not be known yet, so its size is taken as at least that
    // of the contents.
    const QRect frame(m_settings.frameGeometry().topLeft(),
                      m_settings.frameGeometry().size().expandedTo(m_settings.size()));
    const QScreen* screen = Screen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1 << 14, 1 << 14);
    // QRect's right() is the last column inside, hence the + 1. On a screen of columns 0 to 1919,
    // with a frame 400 wide and the render window ending at 1699, 1700 is wanted but 1520 is the
    // limit. The inner max keeps the bounds in order when the frame is wider than the screen.
    const int right = std::clamp(render.right() + 1, available.left(),
                                 std::max(available.left(), available.right() + 1 - frame.width()));
    const int top = std::clamp(render.top(), available.top(),
                               std::max(available.top(), available.bottom() + 1 - frame.height()));
    m_settings.move(right, top);
}

void WindowPlacement::FollowWithKnotWindow() {
    // Once the moves of this turn of the event loop have settled.
    if (m_knotWindowFollowing || m_renderFillsScreen)
        return;
    // One move can signal x and y separately; the flag lets the first signal book the timer and
    // the rest pass.
    m_knotWindowFollowing = true;
    QTimer::singleShot(0, this, [this] {
        m_knotWindowFollowing = false;
        // Asked again here, as the window may have been hidden since the timer was set.
        if (m_knotWindow && m_knotWindow->isVisible())
            PlaceKnotWindow();
    });
}

// Used for the other windows too, whose own frames may not be known before they are shown.
QMargins WindowPlacement::WindowFrame() const {
    // As the settings window's frame is around its contents.
    const QRect settings = m_settings.frameGeometry();
    const QRect inner = m_settings.geometry();
    return {inner.left() - settings.left(), inner.top() - settings.top(),
            settings.right() - inner.right(), settings.bottom() - inner.bottom()};
}

// The room is meant for the contents, as FreeRoomFor returns it, so the frame's left and top are
// taken off for move().
void WindowPlacement::PutInto(QWidget& window, const QRect& room) const {
    window.resize(room.size());
    window.move(room.topLeft() - QPoint(WindowFrame().left(), WindowFrame().top()));
}

// Searches with whole frames but returns the rectangle for the contents, or nothing when not even
// the least size fits.
std::optional<QRect> WindowPlacement::FreeRoomFor(const QWidget& window, QSize wanted,
                                                  bool belowRenderFirst,
                                                  const std::vector<QRect>& alsoTaken) const {
    const QScreen* screen = Screen();
    if (!screen)
        return std::nullopt;
    const QRect available = screen->availableGeometry();
    const QMargins frame = WindowFrame();
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QRect settings = m_settings.frameGeometry();
    const QRect render = m_render.window ? m_render.window->frameGeometry() : QRect();
    std::vector<QRect> taken = alsoTaken;
    taken.push_back(settings);
    if (render.isValid())
        taken.push_back(render);
    // The window being placed is left out, so the place it already has counts as free.
    for (const QWidget* other : {static_cast<const QWidget*>(m_knotWindow.data()),
                                 static_cast<const QWidget*>(m_phaseMap.data())})
        if (other && other != &window && other->isVisible())
            taken.push_back(other->frameGeometry());
    std::vector<QPoint> corners;
    // Corners are offered in order of preference. This one comes again below, after the one beside
    // the settings window, which does no harm.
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
    // With margins of 8, 30, 8 and 8, a room of 416 by 338 at (500, 100) becomes contents of 400
    // by 300 at (508, 130).
    return QRect(room->topLeft() + QPoint(frame.left(), frame.top()), room->size() - frameSize);
}

void WindowPlacement::PlaceAside(QWidget& window) {
    if (const std::optional<QRect> room = FreeRoomFor(window, window.size(), false))
        PutInto(window, *room);
}

// Only asks and moves nothing. The first window's room gets its frame back before it counts as
// taken for the second.
bool WindowPlacement::RoomForBoth(const QWidget& first, const QWidget& second) const {
    // The first where it goes when shown (as large as it asks for, room
    // permitting), the second at its least size.
    const std::optional<QRect> firstRoom = FreeRoomFor(first, first.sizeHint(), false);
    return firstRoom && FreeRoomFor(second, second.minimumSizeHint(), true,
                                    {firstRoom->marginsAdded(WindowFrame())})
                            .has_value();
}

void WindowPlacement::PlaceKnotWindow() {
    if (!m_knotWindow)
        return;
    // A visible window keeps the size it has now, which may be the user's own choice.
    const QSize wanted =
        m_knotWindow->isVisible() ? m_knotWindow->size() : m_knotWindow->sizeHint();
    if (const std::optional<QRect> room = FreeRoomFor(*m_knotWindow, wanted, false)) {
        PutInto(*m_knotWindow, *room);
        return;
    }
    const QScreen* screen = Screen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1 << 14, 1 << 14);
    const QRect settings = m_settings.frameGeometry();
    const QMargins frame = WindowFrame();
    QSize size = wanted;
    // With the screen ending at 1919, the settings window at 1199 and borders of 8 each, 704
    // columns are left: a width of 800 shrinks to 704, unless the window's minimum is larger.
    const int roomRight = available.right() - settings.right() - frame.left() - frame.right();
    if (size.width() > roomRight && roomRight >= m_knotWindow->minimumSizeHint().width())
        size.setWidth(roomRight);
    const int outerWidth = size.width() + frame.left() + frame.right();
    int left = settings.right() + 1;
    // The left side is taken only if the right is too narrow and the whole frame fits there;
    // otherwise the clamp below lets it overlap.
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

void WindowPlacement::PlacePhaseMapWindow() {
    if (!m_phaseMap)
        return;
    const QScreen* screen = Screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QRect settings = m_settings.frameGeometry();
    const QRect render = m_render.window ? m_render.window->frameGeometry() : QRect();
    const QSize least = m_phaseMap->minimumSizeHint();
    const QSize wanted = m_phaseMap->size();
    constexpr int kFrame = 48; // a title bar and borders, roughly
    const QSize hint = m_phaseMap->isVisible() ? wanted : m_phaseMap->sizeHint();
    if (const std::optional<QRect> room = FreeRoomFor(*m_phaseMap, hint, true)) {
        // The window takes the corner of the room but only the size that Fitted makes of it.
        PutInto(*m_phaseMap, QRect(room->topLeft(), m_phaseMap->Fitted(room->size())));
        return;
    }
    // Where it may go, best first: under the render window, beside the
    // settings window (right, then left), or where it covers the least.
    std::vector<QRect> spaces;
    if (render.isValid())
        spaces.push_back(QRect(QPoint(available.left(), render.bottom() + 1),
                               QPoint(settings.left() - 1, available.bottom())));
    spaces.push_back(QRect(QPoint(settings.right() + 1, available.top()), available.bottomRight()));
    spaces.push_back(QRect(available.topLeft(), QPoint(settings.left() - 1, available.bottom())));
    for (const QRect& space : spaces) {
        // The same 16 and kFrame are taken off again below: a space of 600 by 400 allows contents
        // of at most 584 by 352.
        if (space.width() < least.width() + 16 || space.height() < least.height() + kFrame)
            continue;
        const QSize size = wanted.boundedTo(QSize(space.width() - 16, space.height() - kFrame));
        m_phaseMap->resize(size);
        m_phaseMap->move(space.topLeft());
        return;
    }
    // No room beside the settings window: as small as it goes, at the far
    // side of the screen from it.
    const QSize size = least.expandedTo(QSize(1, 1))
                           .boundedTo(QSize(available.width() - 16, available.height() - kFrame));
    // The least size is raised to one pixel first, since a widget without a minimum hint reports a
    // negative size.
    m_phaseMap->resize(size);
    const bool settingsOnTheRight = settings.center().x() > available.center().x();
    m_phaseMap->move(settingsOnTheRight ? available.left()
                                        : available.right() + 1 - size.width() - 16,
                     available.top());
}

} // namespace vorla
