#pragma once

#include "io/scene_file_record.h"
#include "scene/scene.h"
#include "ui/dialog_builder.h"
#include "ui/file_dialogs.h"
#include "ui/scene_document.h"

#include <QCoreApplication>
#include <QDialog>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

struct ModelExportOptions {
    double sizeMm;
    double tubeMm;
    double gapMm;
};
struct DiagramExportOptions {
    double pageSize;
    bool colours;
    bool transparent;
    bool numbers;
};
// The answers of the questions below, in the order the questions offer them.
enum class FusedChoice { UseCleanRadius, ExportAnyway, Cancel };
enum class UnsavedChoice { Save, Discard, Cancel };
enum class PictureChoice { CopyBeside, SaveWithout, Cancel };

// The export commands' questions, as small dialogs; tests answer in their place.
std::optional<ModelExportOptions> AskModelOptions(QWidget* parent, const ModelExportOptions& last);
std::optional<DiagramExportOptions> AskDiagramOptions(QWidget* parent,
                                                      const DiagramExportOptions& last);
FusedChoice AskAboutFusedStrands(QWidget* parent, const QString& message, double cleanRadiusMm);
// "Save changes to the scene?" with Save, Discard and Cancel.
UnsavedChoice AskAboutUnsavedChanges(QWidget* parent);
// The scene's background picture lies in another folder than the scene.
PictureChoice AskAboutPictureElsewhere(QWidget* parent, const QString& pictureName);

class ColourSwatch;
class KnotWindow;
class QAbstractButton;
class QAction;
class QCheckBox;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class RenderWindow;
class TrackBar;

// The questions and messages of the settings window, each replaceable so that
// tests can answer in its place.
struct DialogQuestions {
    // Asks for a file; tests may answer in its place.
    FileChooser chooseFile = AskForFile;
    std::function<std::optional<ModelExportOptions>(QWidget*, const ModelExportOptions&)>
        askModelOptions = AskModelOptions;
    std::function<std::optional<DiagramExportOptions>(QWidget*, const DiagramExportOptions&)>
        askDiagramOptions = AskDiagramOptions;
    std::function<FusedChoice(QWidget*, const QString&, double)> askFusedChoice =
        AskAboutFusedStrands;
    std::function<UnsavedChoice(QWidget*)> askUnsavedChoice = AskAboutUnsavedChanges;
    std::function<PictureChoice(QWidget*, const QString&)> askPictureChoice =
        AskAboutPictureElsewhere;
    // Messages for the user (a file that could not be read or written, Play
    // with no axis ticked); tests read them in place of a message box.
    std::function<void(QWidget*, const QString&)> showMessage;
    // Ends the program's loops; tests watch it in their place.
    std::function<void()> quitProgram = [] { QCoreApplication::exit(0); };
};

// The settings dialog: the program's main window. It carries the menu and all
// controls, owns the scene document and the render window, and keeps the
// fields, the render window and the knot window following the document.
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

    // Menu and message handlers.
    void ExitProgram();
    void ShowAbout();
    void NewScene();
    // The controls that are not part of the scene (Play, speed) as at start-up.
    void ResetSettings();
    // Shows the document's scene again everywhere and draws a frame.
    void ApplySettings();
    // Draws one frame on the next turn of the event loop, however many
    // changes ask for it before then.
    void ScheduleFrame();
    // The scene as the window shows it now, view included, and the fields
    // and labels showing a scene without changing the document.
    Scene FormScene() const;
    void ShowScene(const Scene& scene);
    // Every change of the scene, as one undo step named `what`; steps with
    // the same nonzero mergeKey in a row merge.
    void ChangeScene(const QString& what, const Scene& next, int mergeKey = 0);
    SceneDocument& document() { return m_document; }
    RenderWindow& renderWindow() { return *m_render; }
    void ShowOneInEmptyField(int fieldId);
    void StepField(int fieldId, int step);
    void SetDlgItemDouble(int fieldId, double value);
    void ChooseStartColour();
    void ChooseMidColour();
    void ChooseBackgroundColour();
    void TogglePlay();
    void OnSpeedReleased();
    void OnAnimationTimer();
    // Save writes to the scene's own file once it has one; Save As asks.
    // Both are true when the scene was written.
    bool SaveScene();
    bool SaveSceneAs();
    void LoadScene();
    // Opens a scene file: false, with a message naming it and the reason,
    // when it holds no scene (nothing changes then).
    bool OpenScene(const QString& path);
    void OpenRecentScene(const QString& path);
    // Unsaved changes: what the scene holds now differs from what was last
    // saved, loaded or made new (the view does not count).
    bool HasUnsavedChanges() const;
    // Before the scene is ended or replaced: true when it may go (nothing
    // unsaved, saved now, or discarded), false when the user cancelled.
    bool MaySetSceneAside();
    QString ScenePath() const { return m_document.path(); }
    void ResetView();
    // Moves this window beside the render window when that grew over it.
    void KeepBesideRenderWindow();
    void ShowKeysHelp();
    void ExportPicture();
    void ChooseBackgroundImage();
    // Shows the JPEG or PNG picture at `path` behind the curve, as one step;
    // false, with a message, when it cannot be read (the shown one goes then).
    bool ShowBackgroundPicture(const QString& path);
    void ShowKnotWindow();
    void ExportModel();
    void ExportDiagram();
    void SetTubeView(bool on);
    void ApplyPreset(int index);

    // Controls by template id, for the handlers and for tests.
    QWidget* Item(int id) const;
    QLineEdit* Edit(int id) const;
    QAbstractButton* Button(int id) const;
    QAction* MenuCommand(int commandId) const;
    QString ItemText(int id) const;
    void SetItemText(int id, const QString& text);
    std::int32_t GetDlgItemInt(int id) const;
    void SetDlgItemInt(int id, std::int32_t value);
    bool IsChecked(int id) const;
    void SetChecked(int id, bool checked);

    // Bound controls.
    QCheckBox* axisCheckX = nullptr;
    QCheckBox* axisCheckY = nullptr;
    QCheckBox* axisCheckZ = nullptr;
    QCheckBox* ribbonCheck = nullptr;
    QCheckBox* rotateCheckX = nullptr;
    QCheckBox* rotateCheckY = nullptr;
    QCheckBox* rotateCheckZ = nullptr;
    ColourSwatch* startSwatch = nullptr;
    ColourSwatch* midSwatch = nullptr;
    ColourSwatch* backgroundSwatch = nullptr;
    TrackBar* speedSlider = nullptr;

    bool firstInit = true;
    bool playing = false;
    QTimer animationTimer;       // the animation's window timer
    SceneFileRecord sceneRecord; // staging record of Save and Load

    std::unique_ptr<KnotWindow> knotWindow; // made when first shown

    // The questions the window asks; tests answer in their place.
    DialogQuestions questions;

    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildForm();
    void AddEditMenu();
    void AddKnotMenus();
    void OnFieldEdited(int fieldId);
    void OnSwitchClicked();
    void OnDocumentChanged(bool viewToo);
    // The background of `scene` in the render window: its colour, and its
    // picture, loaded again when undo or redo brings back another one.
    void ShowBackgroundOf(const Scene& scene);
    // The view turned and zoomed in the render window, into the document.
    void SyncViewIntoDocument();
    void DoDataExchange();
    void ConnectMessageTable();
    void RefreshSwatches();
    bool ChooseColour(std::uint32_t& colour);
    void ReportWriteFailure(const QString& path, const std::string& reason);
    void ShowMessage(const QString& message);
    bool WriteSceneTo(const QString& path);
    void MarkSceneSaved(const QString& path);
    void UpdateTitle();
    void DescribeControls();
    // Marks a number field whose text makes no picture (a red frame, a
    // tooltip saying what it takes), or takes the mark away.
    void MarkFieldProblem(int fieldId);
    void AddFileCommands();
    void RebuildRecentMenu();

    std::unique_ptr<RenderWindow> m_render;
    SceneDocument m_document;
    QMenuBar* m_menuBar = nullptr;
    QMenu* m_recentMenu = nullptr;
    QString m_caption; // the window's own title, after the scene's name
    bool m_framePending = false;
    bool m_showingScene = false;    // fields are being written from the document
    bool m_showingNewScene = false; // ... from File > New's defaults
    int m_editingField = 0;         // the field whose typing makes the current change
    ControlMap m_controls;
};
