#include "ui/settings_window/knot_windows.h"

#include "knot/analysis/knot_answers.h"
#include "knot/geometry/knot_curve.h"
#include "ui/common/engine_modules.h"
#include "ui/document/scene_document.h"
#include "ui/knot/knot_window.h"
#include "ui/knot/phase_map_window.h"
#include "ui/settings_window/window_placement.h"

#include <QAction>
#include <QSettings>
#include <QSignalBlocker>

namespace vorla {

namespace {

const QString kKnotWindowKey = QStringLiteral("view/knotWindow");
constexpr int kPhaseDragKey = 7100; // and 7101: a drag's steps merge, two drags do not

// Ticks or unticks a menu command without running it again.
void SetTicked(QAction* command, bool on) {
    if (command && command->isChecked() != on) {
        const QSignalBlocker quiet(command);
        command->setChecked(on);
    }
}

} // namespace

KnotWindows::KnotWindows(QWidget& settings, SceneDocument& document,
                         std::shared_ptr<const EngineModules> modules, WindowPlacement& placement)
    : m_settings(settings), m_document(document), m_modules(std::move(modules)),
      m_placement(placement) {}

KnotWindows::~KnotWindows() = default;

void KnotWindows::SetMenuCommands(QAction* knotWindow, QAction* phaseMap) {
    m_knotCommand = knotWindow;
    m_phaseMapCommand = phaseMap;
}

std::shared_ptr<KnotAnswers> KnotWindows::Answers() {
    if (!m_answers)
        m_answers = std::make_shared<KnotAnswers>();
    return m_answers;
}

bool KnotWindows::KnotWindowRemembered() {
    return QSettings().value(kKnotWindowKey, false).toBool();
}

void KnotWindows::ShowKnotWindow(bool show) {
    QSettings().setValue(kKnotWindowKey, show);
    SetTicked(m_knotCommand, show);
    if (!show) {
        if (m_knotWindow)
            m_knotWindow->hide();
        return;
    }
    if (!m_knotWindow) {
        m_knotWindow = std::make_unique<KnotWindow>(Answers(), m_modules, &m_settings);
        // It only shows; the keyboard stays where the user works.
        m_knotWindow->setAttribute(Qt::WA_ShowWithoutActivating);
        // Closed by its title bar, it is unticked in the menu as well.
        connect(m_knotWindow.get(), &KnotWindow::hidden, this, [this] {
            if (m_settings.isVisible())
                ShowKnotWindow(false);
        });
        m_placement.SetKnotWindow(m_knotWindow.get());
    }
    if (titlesChanged)
        titlesChanged();
    m_knotWindow->Analyse(KnotCurveOf(m_document.scene()));
    m_placement.PlaceKnotWindow();
    m_knotWindow->show();
    m_knotWindow->raise();
}

void KnotWindows::ShowPhaseMapWindow(bool show) {
    SetTicked(m_phaseMapCommand, show);
    if (!show) {
        if (m_phaseMapWindow)
            m_phaseMapWindow->hide();
        return;
    }
    if (!m_phaseMapWindow) {
        m_phaseMapWindow = std::make_unique<PhaseMapWindow>(Answers(), m_modules, &m_settings);
        connect(m_phaseMapWindow.get(), &PhaseMapWindow::hidden, this, [this] {
            if (m_settings.isVisible())
                ShowPhaseMapWindow(false);
        });
        connect(m_phaseMapWindow.get(), &PhaseMapWindow::phasesChosen, this,
                &KnotWindows::ChoosePhases);
        connect(m_phaseMapWindow.get(), &PhaseMapWindow::dragFinished, this,
                [this] { ++m_phaseDrags; });
        m_placement.SetPhaseMapWindow(m_phaseMapWindow.get());
    }
    if (titlesChanged)
        titlesChanged();
    m_placement.PlacePhaseMapWindow();
    const Scene& scene = m_document.scene();
    m_phaseMapWindow->ShowCurve(scene.frequency, scene.phase);
    m_phaseMapWindow->show();
    m_phaseMapWindow->raise();
}

void KnotWindows::ChoosePhases(double dx, double dy, bool dragging) {
    Scene next = m_document.scene();
    next.phase[0] = dx;
    next.phase[1] = dy;
    m_document.Change(tr("phases from the map"), next,
                      dragging ? kPhaseDragKey + m_phaseDrags % 2 : 0);
}

void KnotWindows::Follow(const Scene& scene) {
    if (m_knotWindow && m_knotWindow->isVisible())
        m_knotWindow->Analyse(KnotCurveOf(scene));
    if (m_phaseMapWindow && m_phaseMapWindow->isVisible())
        m_phaseMapWindow->ShowCurve(scene.frequency, scene.phase);
}

void KnotWindows::SetTitles(const QString& lead) {
    if (m_knotWindow)
        m_knotWindow->setWindowTitle(lead + tr(" | knot"));
    if (m_phaseMapWindow)
        m_phaseMapWindow->setWindowTitle(lead + tr(" | phase map"));
}

} // namespace vorla
