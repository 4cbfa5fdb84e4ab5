// View > Knot: the knot window shown and hidden by the checkable command,
// remembered between runs, and placed beside the settings window.
#include "ui/settings_window/vorla3d_dlg.h"

#include "knot/geometry/knot_curve.h"
#include "ui/dialog/control_ids.h"
#include "ui/knot/knot_window.h"
#include "ui/settings_window/window_placement.h"

#include <QSettings>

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
        m_placement->SetKnotWindow(m_knotWindow.get());
    }
    UpdateTitle();
    m_knotWindow->Analyse(KnotCurveOf(m_document.scene()));
    m_placement->PlaceKnotWindow();
    m_knotWindow->show();
    m_knotWindow->raise();
}

bool CVorla3DDlg::KnotWindowRemembered() {
    return QSettings().value(kKnotWindowKey, false).toBool();
}

} // namespace vorla
