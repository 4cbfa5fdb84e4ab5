#pragma once

#include "io/scene_file_record.h"
#include "scene/scene.h"
#include "ui/dialog_questions.h"
#include "ui/engine_modules.h"
#include "ui/help_window.h"
#include "ui/scene_document.h"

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
class KnotAnswers;
class PhaseMapWindow;
class RenderWindow;
class SceneAnimation;
class SettingsForm;
class StatusLine;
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
    // Null until View > Knot first shows it.
    KnotWindow* knotWindow() { return m_knotWindow.get(); }
    // Null until View > Phase map first shows it.
    PhaseMapWindow* phaseMapWindow() { return m_phaseMapWindow.get(); }
    HelpWindow* helpWindow() { return m_helpWindow.get(); }
    StatusLine& statusLine() { return *m_statusLine; }
    QAction* MenuCommand(int commandId) const;

    // Every change of the scene, as one undo step named `what`; steps with
    // the same nonzero mergeKey in a row merge.
    void ChangeScene(const QString& what, const Scene& next, int mergeKey = 0);
    // Draws one frame on the next turn of the event loop, however many
    // changes ask for it before then.
    void ScheduleFrame();

    // Menu commands.
    void ExitProgram();
    void ShowAbout();
    void NewScene();
    // Save writes to the scene's own file once it has one; Save As asks.
    // Both are true when the scene was written.
    bool SaveScene();
    bool SaveSceneAs();
    void LoadScene();
    // Opens a scene file: false, with a message naming it and the reason,
    // when it holds no scene (nothing changes then).
    bool OpenScene(const QString& path);
    void OpenRecentScene(const QString& path);
    QString ScenePath() const { return m_document.path(); }
    void ResetView();
    void ShowKeysHelp();
    void ShowGuide();
    // View > Knot: shows or hides the knot window, beside this window.
    void ShowKnotWindow(bool show = true);
    // View > Phase map: the knot types over dx and dy, the phases as a dot.
    void ShowPhaseMapWindow(bool show = true);
    void SetTubeView(bool on);
    void ApplyPreset(int index);
    void ChooseStartColour();
    void ChooseMidColour();
    void ChooseBackgroundColour();
    void ChooseBackgroundImage();
    // Shows the JPEG or PNG picture at `path` behind the curve, as one step;
    // false, with a message, when it cannot be read (the shown one goes then).
    bool ShowBackgroundPicture(const QString& path);

    // Unsaved changes: what the scene holds now differs from what was last
    // saved, loaded or made new (the view does not count).
    bool HasUnsavedChanges() const;
    // Before the scene is ended or replaced: true when it may go (nothing
    // unsaved, saved now, or discarded), false when the user cancelled.
    // `action` says what is about to happen ("closing"), for the question.
    bool MaySetSceneAside(const QString& action);
    // The scene file's name without its suffix; empty for a scene never saved.
    QString SceneName() const;

    // The questions the window asks; tests answer in their place.
    DialogQuestions questions;

    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowHelpPage(HelpWindow::Page page);
    // Says in the status line what just happened; `file`: what was written.
    void ReportDone(const QString& text, const QString& file = {});
    void PlaceKnotWindow();
    // The frame the window manager puts around a window's contents.
    QMargins WindowFrame() const;
    // Where `window` (contents, without frame) can go at up to `wanted`
    // without covering the other windows; below the render window first,
    // or beside the settings window first.
    std::optional<QRect> FreeRoomFor(const QWidget& window, QSize wanted,
                                     bool belowRenderFirst) const;
    // Places the knot window again once the windows have stopped moving.
    void FollowWithKnotWindow();
    // Where the phase map goes: beside the other windows, off the settings window.
    void PlacePhaseMapWindow();
    std::shared_ptr<KnotAnswers> KnotAnswersShared(); // made on first use
    // dx and dy from the phase map, as one step (a drag merges into one).
    void ChoosePhases(double dx, double dy, bool dragging);
    static bool KnotWindowRemembered();
    void BuildForm();
    void AddFileCommands();
    void AddEditMenu();
    void AddKnotMenus();
    void ConnectCommands();
    void DescribeControls();
    void OnDocumentChanged();
    // The background picture of `scene` in the render window, loaded again
    // when undo or redo brings back another one.
    void ShowPictureOf(const Scene& scene);
    // The document owns the view: a view turned or zoomed in the render
    // window, by the View menu or by Play goes into it, and the renderer
    // shows the document's.
    void TakeView(const ViewState& view);
    // Moves this window beside the render window when that grew over it.
    void KeepBesideRenderWindow();
    void OnRenderWindowState(Qt::WindowState state);
    void PlaceBesideRenderWindow();
    // Asks for one of the scene's colours, showing it live in the render
    // window; true, with `next` holding it, on OK.
    bool ChooseColour(Scene& next, std::uint32_t Scene::*colour);
    // `scene` in the render window (curve, view, background), as the
    // document's or as a colour being chosen, which is not in the document.
    void ShowInRenderWindow(const Scene& scene);
    void ShowMessage(const QString& message);
    bool WriteSceneTo(const QString& path);
    void MarkSceneSaved(const QString& path);
    void UpdateTitle();
    void RebuildRecentMenu();

    // Video, models, diagrams and knots, loaded at their first use.
    std::shared_ptr<EngineModules> m_modules = EngineModules::OfThisProgram();
    std::unique_ptr<RenderWindow> m_render;
    SceneDocument m_document;
    std::unique_ptr<SettingsForm> m_form;
    std::unique_ptr<SceneAnimation> m_animation;
    std::unique_ptr<ExportCommands> m_exports;
    // What the knot window and the phase map have worked out, shared so that
    // no chamber is analysed twice.
    std::shared_ptr<KnotAnswers> m_knotAnswers;
    std::unique_ptr<KnotWindow> m_knotWindow;         // made when first shown
    std::unique_ptr<PhaseMapWindow> m_phaseMapWindow; // made when first shown
    std::unique_ptr<HelpWindow> m_helpWindow;         // made when first shown
    int m_phaseDrags = 0;
    bool m_knotWindowFollowing = false; // a placement is on its way                             //
                                        // to keep each drag its own step
    SceneFileRecord m_sceneRecord;      // staging record of Save and Load
    QMenuBar* m_menuBar = nullptr;
    StatusLine* m_statusLine = nullptr;
    QMenu* m_recentMenu = nullptr;
    QString m_caption; // the window's own title, after the scene's name
    bool m_framePending = false;
    bool m_showingNewScene = false; // the form shows File > New's defaults
    bool m_firstInit = true;
    bool m_renderFillsScreen = false; // the render window is maximised or full screen
    std::vector<std::pair<QPointer<QWidget>, QRect>> m_placesBeforeFilling;
};

} // namespace vorla
