// The settings dialog's shell: construction from the template, the menu,
// the commands' connections, initialisation, Exit and About.
#include "ui/vorla3d_dlg.h"
#include "ui/user_language.h"

#include "ui/control_ids.h"

#include "knot/knot_presets.h"
#include "render/gl_render_window.h"
#include "render/render_window.h"
#include "render/view_control.h"
#include "res/settings_dialog_template.h"
#include "ui/export_commands.h"
#include "ui/knot_window.h"
#include "ui/owned_dialog.h"
#include "ui/phase_map_window.h"
#include "ui/scene_animation.h"
#include "ui/settings_form.h"
#include "ui/status_line.h"
#include "ui/track_bar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace vorla {

namespace tmpl = settings_dialog_template;

CVorla3DDlg::CVorla3DDlg(QWidget* parent)
    : QDialog(parent), m_caption(QString::fromUtf8(tmpl::kFrame.caption.data(),
                                                   qsizetype(tmpl::kFrame.caption.size()))) {
    setWindowTitle(m_caption + QStringLiteral("[*]"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    m_render = std::make_unique<RenderWindow>();
    BuildForm();
    m_animation = std::make_unique<SceneAnimation>(
        SpinControls{m_form->Button(ControlId::Play),
                     {m_form->Button(ControlId::SpinX), m_form->Button(ControlId::SpinY),
                      m_form->Button(ControlId::SpinZ)},
                     qobject_cast<TrackBar*>(m_form->Item(ControlId::Speed))},
        *m_render, questions, *this);
    m_exports = std::make_unique<ExportCommands>(*this, questions, *m_render, m_modules);
    m_exports->done = [this](const QString& text, const QString& file) { ReportDone(text, file); };
    DescribeControls();
    ConnectCommands();
    connect(&m_document, &SceneDocument::changed, this, &CVorla3DDlg::OnDocumentChanged);
}

CVorla3DDlg::~CVorla3DDlg() {
    m_render->closeRequested = nullptr; // it asks this dialog
    m_render->takeView = nullptr;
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
    edit->addSeparator();
    // Ctrl+C copies the picture unless a text field has the focus: the
    // field takes its own copy key first.
    QAction* copy = edit->addAction(tr("&Copy picture"));
    copy->setData(MenuId::CopyPicture);
    copy->setShortcuts(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    connect(copy, &QAction::triggered, this, [this] { m_exports->CopyPicture(); });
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
    QAction* knot = view->addAction(tr("&Knot"));
    knot->setData(MenuId::KnotWindow);
    knot->setCheckable(true);
    QAction* phaseMap = view->addAction(tr("&Phase map"));
    phaseMap->setData(MenuId::PhaseMap);
    phaseMap->setCheckable(true);
    connect(phaseMap, &QAction::toggled, this, &CVorla3DDlg::ShowPhaseMapWindow);
    QAction* tube = view->addAction(tr("&Tube"));
    tube->setData(MenuId::TubeView);
    tube->setCheckable(true);
    connect(tube, &QAction::toggled, this, &CVorla3DDlg::SetTubeView);
    view->addSeparator();
    QAction* resetView = view->addAction(tr("&Reset view"));
    resetView->setData(MenuId::ResetView);
    resetView->setShortcut(QKeySequence(Qt::Key_Home));
    connect(resetView, &QAction::triggered, this, &CVorla3DDlg::ResetView);
    // The render window takes the same keys itself; a number field keeps
    // its digits and signs, as it takes them before any shortcut.
    const struct {
        int id;
        const char* text;
        Qt::Key key;
        std::function<void(ViewState&, const CurveModel&)> turn;
    } viewCommands[] = {
        {MenuId::ZoomIn, QT_TR_NOOP("Zoom &in"), Qt::Key_Plus,
         [](ViewState& v, const CurveModel& c) { ZoomView(v, c, 1); }},
        {MenuId::ZoomOut, QT_TR_NOOP("Zoom &out"), Qt::Key_Minus,
         [](ViewState& v, const CurveModel& c) { ZoomView(v, c, -1); }},
        {MenuId::FrontView, QT_TR_NOOP("&Front view"), Qt::Key_1,
         [](ViewState& v, const CurveModel&) { TurnToStandardView(v, StandardView::Front); }},
        {MenuId::SideView, QT_TR_NOOP("&Side view"), Qt::Key_3,
         [](ViewState& v, const CurveModel&) { TurnToStandardView(v, StandardView::Right); }},
        {MenuId::TopView, QT_TR_NOOP("Top &view"), Qt::Key_7,
         [](ViewState& v, const CurveModel&) { TurnToStandardView(v, StandardView::Top); }},
    };
    for (const auto& command : viewCommands) {
        QAction* action = view->addAction(tr(command.text));
        action->setData(command.id);
        action->setShortcut(QKeySequence(command.key));
        connect(action, &QAction::triggered, this,
                [this, turn = command.turn] { m_render->TurnView(turn); });
    }
    // "=" is "+" without Shift on many keyboards.
    MenuCommand(MenuId::ZoomIn)
        ->setShortcuts({QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal)});

    auto* help = new QMenu(tr("&Help"), m_menuBar);
    QAction* guide = help->addAction(tr("&Guide"));
    guide->setData(MenuId::Guide);
    guide->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
    connect(guide, &QAction::triggered, this, &CVorla3DDlg::ShowGuide);
    QAction* keys = help->addAction(tr("&Keys and mouse..."));
    keys->setData(MenuId::KeysHelp);
    keys->setShortcut(QKeySequence::HelpContents);
    connect(keys, &QAction::triggered, this, &CVorla3DDlg::ShowKeysHelp);

    // The file exports follow Export picture... in the File menu.
    QAction* picture = MenuCommand(MenuId::ExportPicture);
    if (auto* file = qobject_cast<QMenu*>(picture->parent())) {
        const QList<QAction*> actions = file->actions();
        QAction* after = actions.value(actions.indexOf(picture) + 1);
        auto* atSize = new QAction(tr("Export picture at si&ze..."), file);
        atSize->setData(MenuId::ExportPictureAtSize);
        connect(atSize, &QAction::triggered, this,
                [this] { m_exports->PictureAtSize(SceneName()); });
        auto* model = new QAction(tr("Export 3-D &model..."), file);
        model->setData(MenuId::ExportModel);
        auto* diagram = new QAction(tr("Export knot &diagram..."), file);
        diagram->setData(MenuId::ExportDiagram);
        auto* animation = new QAction(tr("Export anima&tion..."), file);
        animation->setData(MenuId::ExportAnimation);
        auto* webPage = new QAction(tr("Export &web page..."), file);
        webPage->setData(MenuId::ExportWebPage);
        file->insertActions(after, {atSize, model, diagram, animation, webPage});
        // Exports take a copy of the scene as it is when chosen: the view
        // turns on in the render window while their dialogs are open.
        connect(animation, &QAction::triggered, this, [this] {
            m_animation->Stop();
            m_exports->Animation(Scene(m_document.scene()), SceneName(),
                                 {m_form->IsChecked(ControlId::SpinX),
                                  m_form->IsChecked(ControlId::SpinY),
                                  m_form->IsChecked(ControlId::SpinZ)});
        });
        connect(webPage, &QAction::triggered, this, [this] {
            m_exports->WebPage(Scene(m_document.scene()), SceneName(),
                               m_render->renderer.view.tube);
        });
        connect(model, &QAction::triggered, this,
                [this] { m_exports->Model(Scene(m_document.scene()), SceneName()); });
        connect(diagram, &QAction::triggered, this,
                [this] { m_exports->Diagram(Scene(m_document.scene()), SceneName()); });
    }
    auto* presets = new QMenu(tr("&Presets"), m_menuBar);
    const auto list = KnotPresets();
    const Wording say = KnotWording();
    for (std::size_t i = 0; i < list.size(); ++i)
        presets->addAction(QString::fromStdString(say(list[i].title)))
            ->setData(MenuId::FirstPreset + int(i));
    m_menuBar->insertMenu(about, view);
    m_menuBar->insertMenu(about, presets);
    m_menuBar->insertMenu(about, help);
    connect(knot, &QAction::toggled, this, &CVorla3DDlg::ShowKnotWindow);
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

    auto* form = new QWidget;
    form->setFixedSize(units.toPixelsX(tmpl::kFrame.width), units.toPixelsY(tmpl::kFrame.height));
    m_form =
        std::make_unique<SettingsForm>(BuildControls(form, tmpl::kControls, units), m_document);
    // On a screen too short for the form (large fonts, a high scale factor)
    // the form scrolls, and the window keeps to the screen.
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A click on a control that takes no focus (an arrow button) leaves the
    // focus in its field rather than giving it to the scroll area.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(form);
    const QScreen* screen = QGuiApplication::primaryScreen();
    constexpr int kTitleAndFrame = 48; // a window manager's title bar and borders, roughly
    const int room = screen ? screen->availableGeometry().height() - kTitleAndFrame -
                                  m_menuBar->sizeHint().height()
                            : form->height();
    if (form->height() <= room) {
        scroll->setFixedSize(form->size());
    } else {
        const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        scroll->setFixedSize(form->width() + bar, std::max(room, 100));
    }
    layout->addWidget(scroll);
    m_statusLine = new StatusLine(this);
    m_statusLine->setFixedWidth(scroll->width());
    layout->addWidget(m_statusLine);
}

void CVorla3DDlg::ReportDone(const QString& text, const QString& file) {
    m_statusLine->Say(text, file);
}

void CVorla3DDlg::ConnectCommands() {
    connect(m_form->Button(ControlId::BackgroundImage), &QAbstractButton::clicked, this,
            &CVorla3DDlg::ChooseBackgroundImage);
    connect(m_form->Button(ControlId::StartColour), &QAbstractButton::clicked, this,
            &CVorla3DDlg::ChooseStartColour);
    connect(m_form->Button(ControlId::MidColour), &QAbstractButton::clicked, this,
            &CVorla3DDlg::ChooseMidColour);
    connect(m_form->Button(ControlId::BackgroundColour), &QAbstractButton::clicked, this,
            &CVorla3DDlg::ChooseBackgroundColour);
    const auto exportPicture = [this] {
        m_exports->Picture(SceneName());
        ScheduleFrame(); // the picture was drawn unswapped
    };
    connect(m_form->Button(ControlId::TakeImage), &QAbstractButton::clicked, this, exportPicture);
    connect(MenuCommand(MenuId::ExportPicture), &QAction::triggered, this, exportPicture);
    connect(MenuCommand(MenuId::Save), &QAction::triggered, this, &CVorla3DDlg::SaveScene);
    connect(MenuCommand(MenuId::Exit), &QAction::triggered, this, &CVorla3DDlg::ExitProgram);
    connect(MenuCommand(MenuId::Load), &QAction::triggered, this, &CVorla3DDlg::LoadScene);
    connect(MenuCommand(MenuId::About), &QAction::triggered, this, &CVorla3DDlg::ShowAbout);
    connect(MenuCommand(MenuId::New), &QAction::triggered, this, &CVorla3DDlg::NewScene);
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
    if (m_firstInit) {
        setWindowIcon(QApplication::windowIcon()); // the one icon both windows show
        m_firstInit = false;
    }
    m_animation->Reset();
    if (const Status opened =
            m_render->Open(QStringLiteral("Vorla 3D | render window"), 640, 480, 16);
        !opened) {
        // No owner window: the message stands on its own, as the render window does not exist.
        QMessageBox box(QMessageBox::Warning, QStringLiteral("ERROR"),
                        QString::fromStdString(opened.error), QMessageBox::Ok);
        box.exec();
    }
    m_render->closeRequested = [this] { ExitProgram(); };
    m_render->takeView = [this](const ViewState& view) { TakeView(view); };
    m_showingNewScene = true;
    OnDocumentChanged();
    m_showingNewScene = false;
    MarkSceneSaved(QString());

    // Beside the render window rather than under it, also once a picture
    // has widened the render window.
    if (m_render->window) {
        PlaceBesideRenderWindow();
        connect(m_render->window.get(), &QWindow::widthChanged, this,
                &CVorla3DDlg::KeepBesideRenderWindow, Qt::UniqueConnection);
        connect(m_render->window.get(), &QWindow::windowStateChanged, this,
                &CVorla3DDlg::OnRenderWindowState, Qt::UniqueConnection);
    } else {
        move(0, 0);
    }
    m_form->Item(ControlId::AmplitudeA)->setFocus(Qt::OtherFocusReason);
    // Open at the last exit: open again, once this window is on screen, and
    // give the keyboard back to this window (field A) after it.
    if (KnotWindowRemembered())
        QTimer::singleShot(0, this, [this] {
            MenuCommand(MenuId::KnotWindow)->setChecked(true);
            if (isVisible()) {
                activateWindow();
                m_form->Item(ControlId::AmplitudeA)->setFocus(Qt::OtherFocusReason);
            }
        });
}

// A maximised render window fills the screen: the other windows stay where
// they were (behind it), rather than jumping over it, and are found there
// again when it is restored.
void CVorla3DDlg::OnRenderWindowState(Qt::WindowState state) {
    const bool filling = state == Qt::WindowMaximized || state == Qt::WindowFullScreen;
    if (filling == m_renderFillsScreen)
        return;
    m_renderFillsScreen = filling;
    if (filling) {
        m_placesBeforeFilling.clear();
        for (QWidget* window :
             {static_cast<QWidget*>(this), static_cast<QWidget*>(m_knotWindow.get()),
              static_cast<QWidget*>(m_phaseMapWindow.get())})
            if (window)
                m_placesBeforeFilling.push_back({window, window->geometry()});
        return;
    }
    for (const auto& [window, place] : m_placesBeforeFilling)
        if (window) {
            window->resize(place.size());
            window->move(place.topLeft() - (window->geometry().topLeft() - window->pos()));
        }
    m_placesBeforeFilling.clear();
}

void CVorla3DDlg::KeepBesideRenderWindow() {
    if (m_renderFillsScreen)
        return;
    const QRect render = m_render->window ? m_render->window->frameGeometry() : QRect();
    if (render.isValid() && frameGeometry().intersects(render))
        PlaceBesideRenderWindow();
}

void CVorla3DDlg::PlaceBesideRenderWindow() {
    const QRect render = m_render->window->frameGeometry();
    // Beside it when the screen has room; else as far aside as the screen
    // allows, overlapping it as little as possible.
    adjustSize(); // the size the form settles on, before the window first shows
    const QRect frame(frameGeometry().topLeft(), frameGeometry().size().expandedTo(size()));
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1 << 14, 1 << 14);
    const int right = std::clamp(render.right() + 1, available.left(),
                                 std::max(available.left(), available.right() + 1 - frame.width()));
    const int top = std::clamp(render.top(), available.top(),
                               std::max(available.top(), available.bottom() + 1 - frame.height()));
    move(right, top);
}

void CVorla3DDlg::ExitProgram() {
    if (MaySetSceneAside(tr("closing")))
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
    box.setInformativeText(tr("Free software under the GNU General Public License, version 3 "
                              "or later (GPL-3.0-or-later). Knot invariants by Regina "
                              "(GPL-2.0-or-later)."));
    RunOwnedDialog(box);
}

QAction* CVorla3DDlg::MenuCommand(int commandId) const {
    for (QAction* action : m_menuBar->findChildren<QAction*>()) {
        if (action->data().toInt() == commandId)
            return action;
    }
    Q_ASSERT_X(false, "CVorla3DDlg::MenuCommand", "no menu command with that id");
    return nullptr;
}

} // namespace vorla
