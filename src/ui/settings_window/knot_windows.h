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
class KnotTabs;
class KnotWindow;
class PhaseMapWindow;
class SceneDocument;
class WindowPlacement;
struct Scene;

// View > Knot and View > Phase map: the windows that tell which knot the
// curve is. Both are made when the first is shown, placed beside the
// settings window (or, where the screen has no room for both, as two tabs of
// one window) and unticked in the menu when closed by their title bar; they
// share what they worked out and follow the document. Each is a window of its
// own to the window manager, minimised alone. The knot window is remembered
// between runs; the phase map's clicks and drags set the phases, a drag as
// one step.
class KnotWindows : public QObject {
    // Its texts are the settings window's, which it speaks for.
    Q_DECLARE_TR_FUNCTIONS(vorla::CVorla3DDlg)

public:
    KnotWindows(SceneDocument& document, std::shared_ptr<const EngineModules> modules,
                WindowPlacement& placement);
    ~KnotWindows() override;

    // The menu's checkable commands that show the two windows.
    void SetMenuCommands(QAction* knotWindow, QAction* phaseMap);
    // Shown from the menu or its key, a window comes forward (restored if
    // minimised) and takes the keyboard; opened again at start it leaves
    // the keyboard where it is.
    void ShowKnotWindow(bool show, bool takeKeyboard = true);
    void ShowPhaseMapWindow(bool show, bool takeKeyboard = true);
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
    void MakeWindows();
    // Shows `page` (in its tab, when they share a window), placed where it
    // goes when it was not shown yet, and gives it the keyboard if asked.
    void Present(QWidget& page, const QString& tabLabel, bool takeKeyboard);
    void Withdraw(QWidget& page);
    // dx and dy from the phase map, as one step (a drag merges into one).
    void ChoosePhases(double dx, double dy, bool dragging);

    SceneDocument& m_document;
    std::shared_ptr<const EngineModules> m_modules;
    WindowPlacement& m_placement;
    QPointer<QAction> m_knotCommand;
    QPointer<QAction> m_phaseMapCommand;
    // What the knot window and the phase map have worked out, shared so that
    // no chamber is analysed twice.
    std::shared_ptr<KnotAnswers> m_answers;
    // Before the windows it may hold, so that they are gone (and out of
    // their tabs) before it is.
    std::unique_ptr<KnotTabs> m_tabs;
    std::unique_ptr<KnotWindow> m_knotWindow;
    std::unique_ptr<PhaseMapWindow> m_phaseMapWindow;
    bool m_knotShown = false; // ticked in the menu, whether minimised or not
    bool m_phaseMapShown = false;
    int m_phaseDrags = 0; // counts drags, to keep each drag its own step
};

} // namespace vorla
