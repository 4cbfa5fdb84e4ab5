// The settings dialog's shell: construction from the template, control
// binding, initialisation, the message table, Exit and About.
#include "ui/vorla3d_dlg.h"

#include "ui/control_ids.h"

#include "knot/knot_presets.h"
#include "render/gl_render_window.h"
#include "render/render_window.h"
#include "res/settings_dialog_template.h"
#include "ui/colour_swatch.h"
#include "ui/knot_window.h"
#include "ui/owned_dialog.h"
#include "ui/track_bar.h"
#include "ui/up_down_control.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QUndoStack>
#include <QVBoxLayout>

namespace tmpl = settings_dialog_template;

CVorla3DDlg::CVorla3DDlg(QWidget* parent)
    : QDialog(parent), m_caption(QString::fromUtf8(tmpl::kFrame.caption.data(),
                                                   qsizetype(tmpl::kFrame.caption.size()))) {
    setWindowTitle(m_caption + QStringLiteral("[*]"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    m_render = std::make_unique<RenderWindow>();
    animationTimer.setTimerType(Qt::PreciseTimer);
    BuildForm();
    DoDataExchange();
    DescribeControls();
    ConnectMessageTable();
    connect(&m_document, &SceneDocument::changed, this, &CVorla3DDlg::OnDocumentChanged);
}

CVorla3DDlg::~CVorla3DDlg() {
    m_render->closeRequested = nullptr; // it asks this dialog
    m_render->viewChanged = nullptr;
}

// Edit sits after File: Undo and Redo name the step they take back or again.
void CVorla3DDlg::AddEditMenu() {
    QAction* file = m_menuBar->actions().value(0);
    auto* edit = new QMenu(tr("&Edit"), m_menuBar);
    QAction* undo = m_document.undoStack().createUndoAction(edit, tr("&Undo"));
    undo->setData(MenuId::Undo);
    undo->setShortcuts(QKeySequence::Undo);
    QAction* redo = m_document.undoStack().createRedoAction(edit, tr("&Redo"));
    redo->setData(MenuId::Redo);
    // Ctrl+Shift+Z and Ctrl+Y both redo, whatever the desktop's own habit.
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* action : {undo, redo})
        action->setShortcutContext(Qt::WindowShortcut);
    edit->addAction(undo);
    edit->addAction(redo);
    const QList<QAction*> top = m_menuBar->actions();
    m_menuBar->insertMenu(top.value(top.indexOf(file) + 1), edit);
}

// View and Presets sit before About, which the template puts last.
void CVorla3DDlg::AddKnotMenus() {
    QAction* about = nullptr;
    for (QAction* action : m_menuBar->actions())
        if (action->data().toInt() == MenuId::About)
            about = action;
    auto* view = new QMenu(tr("&View"), m_menuBar);
    view->addAction(tr("&Knot"))->setData(MenuId::KnotWindow);
    QAction* tube = view->addAction(tr("&Tube"));
    tube->setData(MenuId::TubeView);
    tube->setCheckable(true);
    connect(tube, &QAction::toggled, this, &CVorla3DDlg::SetTubeView);
    view->addSeparator();
    QAction* resetView = view->addAction(tr("&Reset view"));
    resetView->setData(MenuId::ResetView);
    resetView->setShortcut(QKeySequence(Qt::Key_Home));
    connect(resetView, &QAction::triggered, this, &CVorla3DDlg::ResetView);
    QAction* keys = view->addAction(tr("Keys and &mouse..."));
    keys->setData(MenuId::KeysHelp);
    keys->setShortcut(QKeySequence::HelpContents);
    connect(keys, &QAction::triggered, this, &CVorla3DDlg::ShowKeysHelp);

    // The file exports follow Export picture... in the File menu.
    QAction* picture = MenuCommand(MenuId::ExportPicture);
    if (auto* file = qobject_cast<QMenu*>(picture->parent())) {
        const QList<QAction*> actions = file->actions();
        QAction* after = actions.value(actions.indexOf(picture) + 1);
        auto* model = new QAction(tr("Export 3-D &model..."), file);
        model->setData(MenuId::ExportModel);
        auto* diagram = new QAction(tr("Export knot &diagram..."), file);
        diagram->setData(MenuId::ExportDiagram);
        file->insertActions(after, {model, diagram});
        connect(model, &QAction::triggered, this, &CVorla3DDlg::ExportModel);
        connect(diagram, &QAction::triggered, this, &CVorla3DDlg::ExportDiagram);
    }
    auto* presets = new QMenu(tr("&Presets"), m_menuBar);
    const auto list = KnotPresets();
    for (std::size_t i = 0; i < list.size(); ++i)
        presets->addAction(QString::fromUtf8(list[i].title))->setData(MenuId::FirstPreset + int(i));
    m_menuBar->insertMenu(about, view);
    m_menuBar->insertMenu(about, presets);
    connect(view->actions().first(), &QAction::triggered, this, &CVorla3DDlg::ShowKnotWindow);
    connect(presets, &QMenu::triggered, this,
            [this](QAction* action) { ApplyPreset(action->data().toInt() - MenuId::FirstPreset); });
}

// Save As and Open Recent join the template's File menu, and the file
// commands get their usual keys.
void CVorla3DDlg::AddFileCommands() {
    QAction* save = MenuCommand(MenuId::Save);
    QAction* load = MenuCommand(MenuId::Load);
    auto* file = qobject_cast<QMenu*>(save->parent());
    if (!file)
        return;
    const QList<QAction*> actions = file->actions();
    auto* saveAs = new QAction(tr("Save &As..."), file);
    saveAs->setData(MenuId::SaveAs);
    file->insertAction(actions.value(actions.indexOf(save) + 1), saveAs);
    connect(saveAs, &QAction::triggered, this, &CVorla3DDlg::SaveSceneAs);

    m_recentMenu = new QMenu(tr("Open &Recent"), file);
    m_recentMenu->menuAction()->setData(MenuId::OpenRecent);
    file->insertMenu(actions.value(actions.indexOf(load) + 1), m_recentMenu);
    RebuildRecentMenu();

    const std::pair<int, QKeySequence> keys[] = {
        {MenuId::New, QKeySequence::New},
        {MenuId::Load, QKeySequence::Open},
        {MenuId::Save, QKeySequence::Save},
        {MenuId::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {MenuId::ExportPicture, QKeySequence(Qt::CTRL | Qt::Key_E)},
        {MenuId::Exit, QKeySequence(Qt::CTRL | Qt::Key_Q)},
    };
    for (const auto& [id, key] : keys)
        MenuCommand(id)->setShortcut(key);
}

void CVorla3DDlg::BuildForm() {
    QFont font = QApplication::font();
    font.setPointSize(tmpl::kFrame.fontPointSize);
    setFont(font);
    const DialogUnits units = DialogUnits::ForFont(font);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_menuBar = new QMenuBar(this);
    m_menuBar->setNativeMenuBar(false); // the menu belongs to this window
    BuildMenu(m_menuBar, tmpl::kMenu);
    AddFileCommands();
    AddEditMenu();
    AddKnotMenus();
    layout->setMenuBar(m_menuBar);

    auto* form = new QWidget(this);
    form->setFixedSize(units.toPixelsX(tmpl::kFrame.width), units.toPixelsY(tmpl::kFrame.height));
    m_controls = BuildControls(form, tmpl::kControls, units);
    layout->addWidget(form);
}

void CVorla3DDlg::DoDataExchange() {
    axisCheckX = qobject_cast<QCheckBox*>(Item(ControlId::AxisX));
    axisCheckY = qobject_cast<QCheckBox*>(Item(ControlId::AxisY));
    axisCheckZ = qobject_cast<QCheckBox*>(Item(ControlId::AxisZ));
    ribbonCheck = qobject_cast<QCheckBox*>(Item(ControlId::Ribbon));
    startSwatch = qobject_cast<ColourSwatch*>(Item(ControlId::StartSwatch));
    midSwatch = qobject_cast<ColourSwatch*>(Item(ControlId::MidSwatch));
    backgroundSwatch = qobject_cast<ColourSwatch*>(Item(ControlId::BackgroundSwatch));
    speedSlider = qobject_cast<TrackBar*>(Item(ControlId::Speed));
    rotateCheckX = qobject_cast<QCheckBox*>(Item(ControlId::SpinX));
    rotateCheckY = qobject_cast<QCheckBox*>(Item(ControlId::SpinY));
    rotateCheckZ = qobject_cast<QCheckBox*>(Item(ControlId::SpinZ));
}

void CVorla3DDlg::ConnectMessageTable() {
    connect(&animationTimer, &QTimer::timeout, this, &CVorla3DDlg::OnAnimationTimer);

    for (int id : {ControlId::AmplitudeA, ControlId::AmplitudeB, ControlId::AmplitudeC,
                   ControlId::FrequencyX, ControlId::FrequencyY, ControlId::FrequencyZ,
                   ControlId::PhaseX, ControlId::PhaseY, ControlId::PhaseZ}) {
        // The mark first: it follows the text even while a scene is shown.
        connect(Edit(id), &QLineEdit::textChanged, this, [this, id] { MarkFieldProblem(id); });
        connect(Edit(id), &QLineEdit::textChanged, this, [this, id] { OnFieldEdited(id); });
    }
    // Typing in one field is one step until the field is left.
    for (int id :
         {ControlId::AmplitudeA, ControlId::AmplitudeB, ControlId::AmplitudeC,
          ControlId::FrequencyX, ControlId::FrequencyY, ControlId::FrequencyZ, ControlId::PhaseX,
          ControlId::PhaseY, ControlId::PhaseZ, ControlId::GradientRepeat, ControlId::CurveWidth})
        connect(Edit(id), &QLineEdit::editingFinished, &m_document, &SceneDocument::BreakMerging);

    // Each up-down steps the field to its left; the upper arrow (-1) raises it.
    struct Spin {
        int upDownId, fieldId, stepPerDelta;
    };
    static constexpr Spin kSpins[] = {
        {ControlId::AmplitudeAStep, ControlId::AmplitudeA, 5},
        {ControlId::AmplitudeBStep, ControlId::AmplitudeB, 5},
        {ControlId::AmplitudeCStep, ControlId::AmplitudeC, 5},
        {ControlId::FrequencyXStep, ControlId::FrequencyX, 1},
        {ControlId::FrequencyYStep, ControlId::FrequencyY, 1},
        {ControlId::FrequencyZStep, ControlId::FrequencyZ, 1},
        {ControlId::PhaseXStep, ControlId::PhaseX, 5},
        {ControlId::PhaseYStep, ControlId::PhaseY, 5},
        {ControlId::PhaseZStep, ControlId::PhaseZ, 5},
    };
    for (const Spin& spin : kSpins) {
        connect(qobject_cast<UpDownControl*>(Item(spin.upDownId)), &UpDownControl::deltaPos, this,
                [this, spin](int iDelta) { StepField(spin.fieldId, -spin.stepPerDelta * iDelta); });
    }

    for (int id : {ControlId::AxisX, ControlId::AxisY, ControlId::AxisZ})
        connect(Button(id), &QAbstractButton::clicked, this, &CVorla3DDlg::OnSwitchClicked);
    connect(Button(ControlId::BackgroundImage), &QAbstractButton::clicked, this,
            &CVorla3DDlg::ChooseBackgroundImage);
    connect(Button(ControlId::StartColour), &QAbstractButton::clicked, this,
            &CVorla3DDlg::ChooseStartColour);
    connect(Button(ControlId::MidColour), &QAbstractButton::clicked, this,
            &CVorla3DDlg::ChooseMidColour);
    connect(Button(ControlId::TakeImage), &QAbstractButton::clicked, this,
            &CVorla3DDlg::ExportPicture);
    // An empty or 0 repeat or width applies as 1 while the user types; the
    // field shows "1" once it loses focus that way.
    connect(Edit(ControlId::GradientRepeat), &QLineEdit::textChanged, this,
            [this] { OnFieldEdited(ControlId::GradientRepeat); });
    connect(Button(ControlId::BackgroundColour), &QAbstractButton::clicked, this,
            &CVorla3DDlg::ChooseBackgroundColour);
    connect(Button(ControlId::Ribbon), &QAbstractButton::clicked, this,
            &CVorla3DDlg::OnSwitchClicked);
    connect(Edit(ControlId::CurveWidth), &QLineEdit::textChanged, this,
            [this] { OnFieldEdited(ControlId::CurveWidth); });
    connect(Edit(ControlId::CurveWidth), &QLineEdit::editingFinished, this,
            [this] { ShowOneInEmptyField(ControlId::CurveWidth); });
    connect(Edit(ControlId::GradientRepeat), &QLineEdit::editingFinished, this,
            [this] { ShowOneInEmptyField(ControlId::GradientRepeat); });
    connect(MenuCommand(MenuId::Save), &QAction::triggered, this, &CVorla3DDlg::SaveScene);
    connect(MenuCommand(MenuId::ExportPicture), &QAction::triggered, this,
            &CVorla3DDlg::ExportPicture);
    connect(MenuCommand(MenuId::Exit), &QAction::triggered, this, &CVorla3DDlg::ExitProgram);
    connect(MenuCommand(MenuId::Load), &QAction::triggered, this, &CVorla3DDlg::LoadScene);
    connect(MenuCommand(MenuId::About), &QAction::triggered, this, &CVorla3DDlg::ShowAbout);
    connect(MenuCommand(MenuId::New), &QAction::triggered, this, &CVorla3DDlg::NewScene);
    connect(Button(ControlId::Play), &QAbstractButton::clicked, this, &CVorla3DDlg::TogglePlay);
    connect(speedSlider, &TrackBar::releasedCapture, this, &CVorla3DDlg::OnSpeedReleased);
    // Keys and clicks beside the handle change the speed at once too.
    connect(speedSlider, &QSlider::valueChanged, this, [this] {
        if (!speedSlider->isSliderDown())
            OnSpeedReleased();
    });
}

int CVorla3DDlg::DoModal() {
    OnInitDialog();
    return RunModalLoop();
}

int CVorla3DDlg::RunModalLoop() {
    setResult(0);
    show();
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::DialogExec);
    return result();
}

void CVorla3DDlg::OnInitDialog() {
    if (firstInit) {
        setWindowIcon(QApplication::windowIcon()); // the one icon both windows show
        firstInit = false;
    }
    ResetSettings();
    m_render->Open(QStringLiteral("Vorla 3D | render window"), 640, 480, 16);
    m_render->closeRequested = [this] { ExitProgram(); };
    m_render->viewChanged = [this] { SyncViewIntoDocument(); };
    m_showingNewScene = true;
    OnDocumentChanged(true);
    m_showingNewScene = false;
    MarkSceneSaved(QString());

    // Beside the render window rather than under it, also once a picture
    // has widened the render window.
    if (m_render->window) {
        move(m_render->window->frameGeometry().right() + 1, 0);
        connect(m_render->window.get(), &QWindow::widthChanged, this,
                &CVorla3DDlg::KeepBesideRenderWindow, Qt::UniqueConnection);
    } else {
        move(0, 0);
    }
    Item(ControlId::AmplitudeA)->setFocus(Qt::OtherFocusReason);
}

void CVorla3DDlg::KeepBesideRenderWindow() {
    const QRect render = m_render->window ? m_render->window->frameGeometry() : QRect();
    if (render.isValid() && frameGeometry().intersects(render))
        move(render.right() + 1, frameGeometry().top());
}

void CVorla3DDlg::ExitProgram() {
    if (MaySetSceneAside())
        questions.quitProgram();
}

void CVorla3DDlg::ShowAbout() {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Vorla 3D"),
                    tr("Lissajous curves and knots generator\n"
                       "version 1.00\n"
                       "\n"
                       "Author: the Vorla 3D team\n"
                       "Contact: through the project's issue tracker"),
                    QMessageBox::Ok, this);
    RunOwnedDialog(box);
}

QWidget* CVorla3DDlg::Item(int id) const {
    const auto it = m_controls.find(id);
    Q_ASSERT_X(it != m_controls.end(), "CVorla3DDlg::Item",
               "no control with that id in the template");
    return it == m_controls.end() ? nullptr : it->second;
}

QLineEdit* CVorla3DDlg::Edit(int id) const {
    return qobject_cast<QLineEdit*>(Item(id));
}

QAbstractButton* CVorla3DDlg::Button(int id) const {
    return qobject_cast<QAbstractButton*>(Item(id));
}

QAction* CVorla3DDlg::MenuCommand(int commandId) const {
    for (QAction* action : m_menuBar->findChildren<QAction*>()) {
        if (action->data().toInt() == commandId)
            return action;
    }
    Q_ASSERT_X(false, "CVorla3DDlg::MenuCommand", "no menu command with that id");
    return nullptr;
}
