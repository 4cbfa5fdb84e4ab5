#pragma once

#include "scene/scene.h"
#include "ui/common/engine_modules.h"
#include "ui/dialog/dialog_questions.h"
#include "ui/document/scene_document.h"
#include "ui/help/help_window.h"

#include <QDialog>
#include <QPointer>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QMenu;
class QMenuBar;

namespace vorla {

class ExportCommands;
class KnotWindow;
class BackgroundAndColours;
class KnotWindows;
class PhaseMapWindow;
class RenderWindow;
class SceneAnimation;
class SettingsForm;
class SceneFiles;
class StatusLine;
class WindowPlacement;
class ZTermsWindow;
struct ViewState;

// The settings dialog: the program's main window. It carries the menu and the
// settings form, owns the scene document and the render window, and keeps
// the form, the render window and the knot window following the document.
class CVorla3DDlg : public QDialog {
    Q_OBJECT
public:
    explicit CVorla3DDlg(QWidget* parent = nullptr);
    ~CVorla3DDlg() override;

    // Puts the defaults into the controls, opens the render window and draws
    // the first frame; then the dialog runs until it ends.
    int DoModal();
    void OnInitDialog();
    // Shows the dialog and runs its loop until the dialog ends or the program
    // is told to quit. Unlike QDialog::exec() it blocks no other window: the
    // render window keeps taking input, as it belongs to no dialog.
    int RunModalLoop();

    SceneDocument& document() { return m_document; }
    SettingsForm& form() { return *m_form; }
    SceneAnimation& animation() { return *m_animation; }
    RenderWindow& renderWindow() { return *m_render; }
    KnotWindows& knots() { return *m_knots; }
    BackgroundAndColours& backgroundAndColours() { return *m_backgroundAndColours; }
    // Null until View > Knot first shows it.
    KnotWindow* knotWindow();
    // Null until View > Z terms first shows it.
    ZTermsWindow* zTermsWindow() { return m_zTerms.get(); }
    void ShowZTerms();
    // Null until View > Phase map first shows it.
    PhaseMapWindow* phaseMapWindow();
    HelpWindow* helpWindow() { return m_helpWindow.get(); }
    StatusLine& statusLine() { return *m_statusLine; }
    SceneFiles& files() { return *m_files; }
    QAction* MenuCommand(int commandId) const;

    // Every change of the scene, as one undo step named `what`; steps with
    // the same nonzero mergeKey in a row merge.
    void ChangeScene(const QString& what, const Scene& next, int mergeKey = 0);

    // Menu commands.
    void ExitProgram();
    void ShowAbout();
    // Brings the window forward with the keyboard in it.
    void GoToRenderWindow();
    void GoToSettingsWindow();
    void NewScene();
    void SetTubeView(bool on);
    void ApplyPreset(int index);
    // Presets > Find a knot...: asks for a knot's name and sets the fields
    // to the smallest frequencies and phases that give it, or says why none do.
    void FindKnot();

    // The questions the window asks; tests answer in their place.
    DialogQuestions questions;

    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowHelpPage(HelpWindow::Page page);
    // Says in the status line what just happened; `file`: what was written.
    void ReportDone(const QString& text, const QString& file = {});
    void BuildForm();
    // The menu bar, from one table of its commands.
    void FillMenuBar(QMenuBar* menuBar);
    // File > Export picture and the form's button.
    void ExportPicture();
    void DescribeControls();
    void OnDocumentChanged();
    // The background picture of `scene` in the render window, loaded again
    // when undo or redo brings back another one.
    void ShowPictureOf(const Scene& scene);
    // The document owns the view: a view turned or zoomed in the render
    // window, by the View menu or by Play goes into it, and the renderer
    // shows the document's.
    void TakeView(const ViewState& view);
    // `scene` in the render window (curve, view, background), as the
    // document's or as a colour being chosen, which is not in the document.
    void ShowInRenderWindow(const Scene& scene);
    void UpdateTitle();

    // Video, models, diagrams and knots, loaded at their first use.
    std::shared_ptr<EngineModules> m_modules = EngineModules::OfThisProgram();
    std::unique_ptr<RenderWindow> m_render;
    std::unique_ptr<WindowPlacement> m_placement; // where the windows go
    SceneDocument m_document;
    std::unique_ptr<SettingsForm> m_form;
    std::unique_ptr<SceneAnimation> m_animation;
    std::unique_ptr<ExportCommands> m_exports;
    std::unique_ptr<SceneFiles> m_files;  // the scene's file and its unsaved changes
    std::unique_ptr<KnotWindows> m_knots; // View > Knot and View > Phase map
    std::unique_ptr<BackgroundAndColours> m_backgroundAndColours; // the colour and picture buttons
    std::unique_ptr<HelpWindow> m_helpWindow;                     // made when first shown
    std::unique_ptr<ZTermsWindow> m_zTerms;                       // made when first shown
    QMenuBar* m_menuBar = nullptr;
    StatusLine* m_statusLine = nullptr;
    QString m_caption;              // the window's own title, after the scene's name
    bool m_showingNewScene = false; // the form shows File > New's defaults
    bool m_firstInit = true;
};

} // namespace vorla
