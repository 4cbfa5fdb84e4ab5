#include "ui/settings_window/knot_windows.h"

#include "knot/analysis/knot_answers.h"
#include "knot/geometry/knot_curve.h"
#include "ui/common/engine_modules.h"
#include "ui/document/scene_document.h"
#include "ui/knot/knot_tabs.h"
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

KnotWindows::KnotWindows(SceneDocument& document, std::shared_ptr<const EngineModules> modules,
                         WindowPlacement& placement)
    : m_document(document), m_modules(std::move(modules)), m_placement(placement) {}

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

void KnotWindows::MakeWindows() {
    if (m_knotWindow)
        return;
    m_knotWindow = std::make_unique<KnotWindow>(Answers(), m_modules);
    m_phaseMapWindow = std::make_unique<PhaseMapWindow>(Answers(), m_modules);
    // Closed by its title bar, a window is unticked in the menu as well.
    connect(m_knotWindow.get(), &KnotWindow::closed, this, [this] { ShowKnotWindow(false); });
    connect(m_phaseMapWindow.get(), &PhaseMapWindow::closed, this,
            [this] { ShowPhaseMapWindow(false); });
    connect(m_phaseMapWindow.get(), &PhaseMapWindow::phasesChosen, this,
            &KnotWindows::ChoosePhases);
    connect(m_phaseMapWindow.get(), &PhaseMapWindow::dragFinished, this,
            [this] { ++m_phaseDrags; });
    if (m_placement.RoomForBoth(*m_knotWindow, *m_phaseMapWindow)) {
        m_placement.SetKnotWindow(m_knotWindow.get());
        m_placement.SetPhaseMapWindow(m_phaseMapWindow.get());
        return;
    }
    // Four windows do not fit side by side: rather tabs than a window over the curve.
    m_tabs = std::make_unique<KnotTabs>();
    connect(m_tabs.get(), &KnotTabs::closed, this, [this] {
        ShowKnotWindow(false);
        ShowPhaseMapWindow(false);
    });
    m_placement.SetKnotWindow(m_tabs.get());
}

void KnotWindows::Present(QWidget& page, const QString& tabLabel, bool takeKeyboard) {
    QWidget& window = m_tabs ? static_cast<QWidget&>(*m_tabs) : page;
    if (m_tabs)
        m_tabs->Show(page, tabLabel);
    if (!window.isVisible()) {
        if (&window == m_phaseMapWindow.get())
            m_placement.PlacePhaseMapWindow();
        else
            m_placement.PlaceKnotWindow();
    }
    window.setAttribute(Qt::WA_ShowWithoutActivating, !takeKeyboard);
    if (window.isMinimized())
        window.showNormal();
    else
        window.show();
    window.raise();
    if (takeKeyboard) {
        window.activateWindow();
        if (&page == m_phaseMapWindow.get())
            m_phaseMapWindow->view()->setFocus(Qt::ShortcutFocusReason);
        else
            page.setFocus(Qt::ShortcutFocusReason);
    }
}

void KnotWindows::Withdraw(QWidget& page) {
    if (m_tabs)
        m_tabs->Remove(page);
    else
        page.hide();
}

void KnotWindows::ShowKnotWindow(bool show, bool takeKeyboard) {
    QSettings().setValue(kKnotWindowKey, show);
    SetTicked(m_knotCommand, show);
    m_knotShown = show;
    if (!show) {
        if (m_knotWindow)
            Withdraw(*m_knotWindow);
        return;
    }
    MakeWindows();
    if (titlesChanged)
        titlesChanged();
    m_knotWindow->Analyse(KnotCurveOf(m_document.scene()));
    Present(*m_knotWindow, tr("Knot"), takeKeyboard);
}

void KnotWindows::ShowPhaseMapWindow(bool show, bool takeKeyboard) {
    SetTicked(m_phaseMapCommand, show);
    m_phaseMapShown = show;
    if (!show) {
        if (m_phaseMapWindow)
            Withdraw(*m_phaseMapWindow);
        return;
    }
    MakeWindows();
    if (titlesChanged)
        titlesChanged();
    const Scene& scene = m_document.scene();
    m_phaseMapWindow->ShowCurve(scene.frequency, scene.phase, scene.zTerms.size());
    Present(*m_phaseMapWindow, tr("Phase map"), takeKeyboard);
}

void KnotWindows::ChoosePhases(double dx, double dy, bool dragging) {
    Scene next = m_document.scene();
    next.phase[0] = dx;
    next.phase[1] = dy;
    m_document.Change(tr("phases from the map"), next,
                      dragging ? kPhaseDragKey + m_phaseDrags % 2 : 0);
}

void KnotWindows::Follow(const Scene& scene) {
    if (m_knotWindow && m_knotShown)
        m_knotWindow->Analyse(KnotCurveOf(scene));
    if (m_phaseMapWindow && m_phaseMapShown)
        m_phaseMapWindow->ShowCurve(scene.frequency, scene.phase, scene.zTerms.size());
}

void KnotWindows::SetTitles(const QString& lead) {
    if (m_knotWindow)
        m_knotWindow->setWindowTitle(lead + tr(" | knot"));
    if (m_phaseMapWindow)
        m_phaseMapWindow->setWindowTitle(lead + tr(" | phase map"));
    if (m_tabs)
        m_tabs->setWindowTitle(lead + tr(" | knot"));
}

} // namespace vorla
