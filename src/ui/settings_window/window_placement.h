#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <optional>
#include <utility>
#include <vector>

class QScreen;
class QWidget;

namespace vorla {

class PhaseMapWindow;
class RenderWindow;

// Where the program's windows go: the settings window beside the render
// window; the knot window, the phase map and the help window where they
// cover no other window while the screen has room; and every window back
// where it was when a render window that filled the screen is restored.
class WindowPlacement : public QObject {
    Q_OBJECT
public:
    WindowPlacement(QWidget& settings, RenderWindow& render);

    // Puts the settings window beside the render window and keeps it there
    // when the render window grows over it.
    void FollowRenderWindow();
    // The knot window from now on: placed again whenever the settings window
    // moves or the render window changes size.
    void SetKnotWindow(QWidget* knotWindow);
    void SetPhaseMapWindow(PhaseMapWindow* phaseMap);

    // Beside the settings window where the screen has room, narrowed as far
    // as its text allows; else below the render window; else where it
    // covers the least.
    void PlaceKnotWindow();
    // Beside the other windows, off the settings window.
    void PlacePhaseMapWindow();
    // Where it covers no other window, if the screen has room; else as it is.
    void PlaceAside(QWidget& window);
    // Whether the screen has room for both windows beside the settings and
    // render windows and each other: the first as it is placed when shown,
    // the second at its least size.
    bool RoomForBoth(const QWidget& first, const QWidget& second) const;

private:
    void PlaceBesideRenderWindow();
    void KeepBesideRenderWindow();
    // Moves the settings window down or in where its frame, as the window
    // manager drew it, leaves the screen's top or left.
    void KeepTitleBarOnScreen();
    void OnRenderWindowState(Qt::WindowState state);
    // Places the knot window again once the windows have stopped moving.
    void FollowWithKnotWindow();
    const QScreen* Screen() const;
    // The frame the window manager puts around a window's contents.
    QMargins WindowFrame() const;
    // Where `window` (contents, without frame) can go at up to `wanted`
    // without covering the other windows; below the render window first,
    // or beside the settings window first; `alsoTaken` are frames to keep
    // clear of as well.
    std::optional<QRect> FreeRoomFor(const QWidget& window, QSize wanted, bool belowRenderFirst,
                                     const std::vector<QRect>& alsoTaken = {}) const;
    // Moves `window` so that its contents fill `room`.
    void PutInto(QWidget& window, const QRect& room) const;

    QWidget& m_settings;
    RenderWindow& m_render;
    QPointer<QWidget> m_knotWindow;
    QPointer<PhaseMapWindow> m_phaseMap;
    bool m_knotWindowFollowing = false; // a placement is on its way
    bool m_renderFillsScreen = false;   // the render window is maximised or full screen
    std::vector<std::pair<QPointer<QWidget>, QRect>> m_placesBeforeFilling;
};

} // namespace vorla
