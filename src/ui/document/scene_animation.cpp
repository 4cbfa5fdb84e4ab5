#include "ui/document/scene_animation.h"

#include "render/render_window.h"
#include "ui/common/track_bar.h"
#include "ui/dialog/dialog_questions.h"

#include <QAbstractButton>
#include <QToolTip>

namespace vorla {

SceneAnimation::SceneAnimation(SpinControls controls, RenderWindow& render,
                               const DialogQuestions& questions, QWidget& window)
    : m_controls(controls), m_render(render), m_questions(questions), m_window(window) {
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &SceneAnimation::Step);
    connect(m_controls.play, &QAbstractButton::clicked, this, &SceneAnimation::Toggle);
    connect(m_controls.speed, &TrackBar::releasedCapture, this, &SceneAnimation::OnSpeedChanged);
    // Keys and clicks beside the handle change the speed at once too.
    connect(m_controls.speed, &QSlider::valueChanged, this, [this] {
        if (!m_controls.speed->isSliderDown())
            OnSpeedChanged();
    });
}

void SceneAnimation::Toggle() {
    if (m_playing) {
        Stop();
        return;
    }
    const auto& axes = m_controls.axes;
    if (!axes[0]->isChecked() && !axes[1]->isChecked() && !axes[2]->isChecked()) {
        // It plays, but spins about nothing until an axis is ticked: say so
        // beside the button, without stopping the user.
        const QString hint = tr("Tick an axis (X, Y or Z) beside Play to spin the curve about it.");
        if (m_questions.showMessage)
            m_questions.showMessage(&m_window, hint);
        else
            QToolTip::showText(m_controls.play->mapToGlobal(QPoint(0, m_controls.play->height())),
                               hint, m_controls.play);
    }
    m_timer.start(AnimationInterval(m_controls.speed->value()));
    m_controls.play->setText(tr("Pause"));
    m_playing = true;
}

void SceneAnimation::Stop() {
    if (!m_playing)
        return;
    m_controls.play->setText(tr("Play"));
    m_playing = false;
    m_timer.stop();
}

void SceneAnimation::OnSpeedChanged() {
    if (m_playing)
        m_timer.start(AnimationInterval(m_controls.speed->value())); // replaces the running timer
}

void SceneAnimation::Step() {
    const std::array<bool, 3> spin = {m_controls.axes[0]->isChecked(),
                                      m_controls.axes[1]->isChecked(),
                                      m_controls.axes[2]->isChecked()};
    m_render.TurnView([spin](ViewState& view, const CurveModel&) {
        view.rotationX += spin[0] ? 1.0 : 0.0;
        view.rotationY += spin[1] ? 1.0 : 0.0;
        view.rotationZ += spin[2] ? 1.0 : 0.0;
    });
}

void SceneAnimation::Reset() {
    Stop();
    TrackBar& speed = *m_controls.speed;
    speed.setRange(1, 10);
    speed.setValue(1);
    speed.setTickInterval(1);
    speed.setPageStep(2);
}

} // namespace vorla
