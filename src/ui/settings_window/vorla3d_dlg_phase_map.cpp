// View > Phase map: the window and the phases it chooses.
#include "ui/settings_window/vorla3d_dlg.h"

#include "knot/analysis/knot_answers.h"
#include "ui/dialog/control_ids.h"
#include "ui/knot/phase_map_window.h"
#include "ui/settings_window/window_placement.h"

#include <QAction>
#include <QSignalBlocker>

namespace vorla {

namespace {

constexpr int kPhaseDragKey = 7100; // and 7101: a drag's steps merge, two drags do not

} // namespace

// Made by whichever of the knot and phase map windows is opened first, then shared, so both work
// from the same answers.
std::shared_ptr<KnotAnswers> CVorla3DDlg::KnotAnswersShared() {
    if (!m_knotAnswers)
        m_knotAnswers = std::make_shared<KnotAnswers>();
    return m_knotAnswers;
}

void CVorla3DDlg::ShowPhaseMapWindow(bool show) {
    QAction* action = MenuCommand(MenuId::PhaseMap);
    if (action->isChecked() != show) {
        // Without the blocker the new tick would call this method a second time.
        const QSignalBlocker quiet(action);
        action->setChecked(show);
    }
    if (!show) {
        if (m_phaseMapWindow)
            m_phaseMapWindow->hide();
        return;
    }
    if (!m_phaseMapWindow) {
        m_phaseMapWindow = std::make_unique<PhaseMapWindow>(KnotAnswersShared(), m_modules, this);
        // Closing the map unticks its command, but not when the settings window itself is out of
        // sight.
        connect(m_phaseMapWindow.get(), &PhaseMapWindow::hidden, this, [this] {
            if (isVisible())
                ShowPhaseMapWindow(false);
        });
        connect(m_phaseMapWindow.get(), &PhaseMapWindow::phasesChosen, this,
                &CVorla3DDlg::ChoosePhases);
        // Counted at the end of a drag, so the next one gets the other merge key.
        connect(m_phaseMapWindow.get(), &PhaseMapWindow::dragFinished, this,
                [this] { ++m_phaseDrags; });
        m_placement->SetPhaseMapWindow(m_phaseMapWindow.get());
    }
    UpdateTitle();
    m_placement->PlacePhaseMapWindow();
    const Scene& scene = m_document.scene();
    m_phaseMapWindow->ShowCurve(scene.frequency, scene.phase);
    m_phaseMapWindow->show();
    m_phaseMapWindow->raise();
}

void CVorla3DDlg::ChoosePhases(double dx, double dy, bool dragging) {
    Scene next = m_document.scene();
    next.phase[0] = dx;
    next.phase[1] = dy;
    // The first drag has key 7100, the second 7101, the third 7100 again: two keys are enough to
    // part neighbouring drags. A choice made without dragging passes 0.
    ChangeScene(tr("phases from the map"), next, dragging ? kPhaseDragKey + m_phaseDrags % 2 : 0);
}

} // namespace vorla
