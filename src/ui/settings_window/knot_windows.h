#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QAction;
class QWidget;

namespace vorla {

class EngineModules;
class KnotAnswers;
class KnotWindow;
class PhaseMapWindow;
class SceneDocument;
class WindowPlacement;
struct Scene;

// View > Knot and View > Phase map: the windows that tell which knot the
// curve is. Each is made when first shown, placed beside the settings window
// and unticked in the menu when closed by its title bar; they share what they
// worked out and follow the document. The knot window is remembered between
// runs; the phase map's clicks and drags set the phases, a drag as one step.
class KnotWindows : public QObject {
    // Its texts are the settings window's, which it speaks for.
    Q_DECLARE_TR_FUNCTIONS(vorla::CVorla3DDlg)

public:
    KnotWindows(QWidget& settings, SceneDocument& document,
                std::shared_ptr<const EngineModules> modules, WindowPlacement& placement);
    ~KnotWindows() override;

    // The menu's checkable commands that show the two windows.
    void SetMenuCommands(QAction* knotWindow, QAction* phaseMap);
    void ShowKnotWindow(bool show);
    void ShowPhaseMapWindow(bool show);
    // Whether the knot window was open at the last exit.
    static bool KnotWindowRemembered();

    // The shown windows follow the scene's curve.
    void Follow(const Scene& scene);
    // Their titles: `lead` (the scene's name) and what each shows.
    void SetTitles(const QString& lead);

    // Null until first shown.
    KnotWindow* knotWindow() { return m_knotWindow.get(); }
    PhaseMapWindow* phaseMapWindow() { return m_phaseMapWindow.get(); }

    // The titles to be set again, as a window was made.
    std::function<void()> titlesChanged;

private:
    std::shared_ptr<KnotAnswers> Answers(); // made on first use
    // dx and dy from the phase map, as one step (a drag merges into one).
    void ChoosePhases(double dx, double dy, bool dragging);

    QWidget& m_settings;
    SceneDocument& m_document;
    std::shared_ptr<const EngineModules> m_modules;
    WindowPlacement& m_placement;
    QPointer<QAction> m_knotCommand;
    QPointer<QAction> m_phaseMapCommand;
    // What the knot window and the phase map have worked out, shared so that
    // no chamber is analysed twice.
    std::shared_ptr<KnotAnswers> m_answers;
    std::unique_ptr<KnotWindow> m_knotWindow;
    std::unique_ptr<PhaseMapWindow> m_phaseMapWindow;
    int m_phaseDrags = 0; // counts drags, to keep each drag its own step
};

} // namespace vorla
