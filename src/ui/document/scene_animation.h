#pragma once

#include <QObject>
#include <QTimer>

#include <array>

class QAbstractButton;
class QWidget;

namespace vorla {

class RenderWindow;
class TrackBar;
struct DialogQuestions;

// Milliseconds between animation steps for a speed of 1 to 10.
constexpr int AnimationInterval(int speed) {
    return 500 / speed;
}

// The controls that run the animation: Play, the axes to spin about and the
// speed trackbar.
struct SpinControls {
    QAbstractButton* play;
    std::array<QAbstractButton*, 3> axes; // x, y, z
    TrackBar* speed;
};

// Play/Pause: turns the render window's view one degree about each ticked
// axis per step, at the trackbar's speed. The view is not part of the scene,
// so the animation makes no undo steps.
class SceneAnimation : public QObject {
    Q_OBJECT
public:
    SceneAnimation(SpinControls controls, RenderWindow& render, const DialogQuestions& questions,
                   QWidget& window);

    void Toggle();
    void Stop();
    bool playing() const { return m_playing; }
    const QTimer& timer() const { return m_timer; }
    // One step: the turn and its frame.
    void Step();
    // The speed trackbar as at start-up, and stopped.
    void Reset();

private:
    void OnSpeedChanged();

    SpinControls m_controls;
    RenderWindow& m_render;
    const DialogQuestions& m_questions;
    QWidget& m_window;
    QTimer m_timer;
    bool m_playing = false;
};

} // namespace vorla
