// View > Phase map: the window, where it goes, and the phases it chooses.
#include "ui/vorla3d_dlg.h"

#include "ui/control_ids.h"
#include "ui/phase_map_window.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalBlocker>

namespace vorla {

namespace {

constexpr int kPhaseDragKey = 7100; // and 7101: a drag's steps merge, two drags do not

} // namespace

void CVorla3DDlg::ShowPhaseMapWindow(bool show) {
    QAction* action = MenuCommand(MenuId::PhaseMap);
    if (action->isChecked() != show) {
        const QSignalBlocker quiet(action);
        action->setChecked(show);
    }
    if (!show) {
        if (m_phaseMapWindow)
            m_phaseMapWindow->hide();
        return;
    }
    if (!m_phaseMapWindow) {
        m_phaseMapWindow = std::make_unique<PhaseMapWindow>(this);
        connect(m_phaseMapWindow.get(), &PhaseMapWindow::hidden, this, [this] {
            if (isVisible())
                ShowPhaseMapWindow(false);
        });
        connect(m_phaseMapWindow.get(), &PhaseMapWindow::phasesChosen, this,
                &CVorla3DDlg::ChoosePhases);
        connect(m_phaseMapWindow.get(), &PhaseMapWindow::dragFinished, this,
                [this] { ++m_phaseDrags; });
        // Left of the settings window when there is room, else below it; the
        // window manager decides when neither fits.
        const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        if (screen) {
            const QRect available = screen->availableGeometry();
            const QRect settings = frameGeometry();
            // Within the screen, leaving room for a title bar and borders.
            const QSize size = m_phaseMapWindow->size().boundedTo(
                QSize(available.width() - 16, available.height() - 48));
            m_phaseMapWindow->resize(size);
            if (settings.left() - available.left() >= size.width() + 16)
                m_phaseMapWindow->move(settings.left() - size.width() - 16, settings.top());
            else if (available.bottom() - settings.bottom() >= size.height() + 40)
                m_phaseMapWindow->move(settings.left(), settings.bottom() + 8);
        }
    }
    const Scene& scene = m_document.scene();
    m_phaseMapWindow->ShowCurve(scene.frequency, scene.phase);
    m_phaseMapWindow->show();
    m_phaseMapWindow->raise();
}

void CVorla3DDlg::ChoosePhases(double dx, double dy, bool dragging) {
    Scene next = FormScene();
    next.phase[0] = dx;
    next.phase[1] = dy;
    ChangeScene(tr("phases from the map"), next, dragging ? kPhaseDragKey + m_phaseDrags % 2 : 0);
}

} // namespace vorla
