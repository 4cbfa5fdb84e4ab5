// Play/Pause, the speed trackbar and the animation steps.
#include "ui/animation_control.h"

#include "render/render_window.h"
#include "ui/track_bar.h"
#include "ui/vorla3d_dlg.h"

#include "ui/control_ids.h"

#include <QCheckBox>
#include <QToolTip>

void CVorla3DDlg::TogglePlay() {
    if (playing) {
        SetItemText(ControlId::Play, tr("Play"));
        playing = false;
        animationTimer.stop();
        return;
    }
    if (!rotateCheckX->isChecked() && !rotateCheckY->isChecked() && !rotateCheckZ->isChecked()) {
        // It plays, but spins about nothing until an axis is ticked: say so
        // beside the button, without stopping the user.
        const QString hint = tr("Tick an axis (X, Y or Z) beside Play to spin the curve about it.");
        if (questions.showMessage)
            questions.showMessage(this, hint);
        else if (QWidget* button = Item(ControlId::Play))
            QToolTip::showText(button->mapToGlobal(QPoint(0, button->height())), hint, button);
    }
    animationTimer.start(AnimationInterval(speedSlider->value()));
    SetItemText(ControlId::Play, tr("Pause"));
    playing = true;
}

void CVorla3DDlg::OnSpeedReleased() {
    if (playing)
        animationTimer.start(AnimationInterval(speedSlider->value())); // replaces the running timer
}

void CVorla3DDlg::OnAnimationTimer() {
    ViewState& view = m_render->renderer.view;
    if (rotateCheckX->isChecked())
        view.rotationX += 1.0;
    if (rotateCheckY->isChecked())
        view.rotationY += 1.0;
    if (rotateCheckZ->isChecked())
        view.rotationZ += 1.0;
    m_render->DrawScene();
}
