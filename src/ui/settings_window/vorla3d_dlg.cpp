// The settings dialog: construction from the template and its collaborators,
// initialisation, the title, help, Exit and About.
#include "ui/settings_window/vorla3d_dlg.h"
#include "ui/common/user_language.h"

#include "ui/dialog/control_ids.h"

#include "knot/analysis/knot_presets.h"
#include "render/gl_render_window.h"
#include "render/render_window.h"
#include "render/view_control.h"
#include "ui/common/owned_dialog.h"
#include "ui/common/status_line.h"
#include "ui/common/track_bar.h"
#include "ui/document/scene_animation.h"
#include "ui/document/settings_form.h"
#include "ui/exports/export_commands.h"
#include "ui/help/help_window.h"
#include "ui/knot/knot_window.h"
#include "ui/knot/phase_map_window.h"
#include "ui/res/settings_dialog_template.h"
#include "ui/settings_window/background_and_colours.h"
#include "ui/settings_window/knot_windows.h"
#include "ui/settings_window/scene_files.h"
#include "ui/settings_window/window_placement.h"
#include "ui/settings_window/z_terms_window.h"
#include <QFileInfo>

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
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <functional>

namespace vorla {

namespace tmpl = settings_dialog_template;

CVorla3DDlg::CVorla3DDlg(QWidget* parent)
    : QDialog(parent),
      m_caption(QCoreApplication::translate(
          "CVorla3DDlg", std::string(tmpl::kFrame.caption).c_str())) { // marked in the template
    setWindowTitle(m_caption + QStringLiteral("[*]"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    m_render = std::make_unique<RenderWindow>();
    m_placement = std::make_unique<WindowPlacement>(*this, *m_render);
    BuildForm();
    m_animation = std::make_unique<SceneAnimation>(
        SpinControls{m_form->Button(ControlId::Play),
                     {m_form->Button(ControlId::SpinX), m_form->Button(ControlId::SpinY),
                      m_form->Button(ControlId::SpinZ)},
                     qobject_cast<TrackBar*>(m_form->Item(ControlId::Speed))},
        *m_render, questions, *this);
    m_exports = std::make_unique<ExportCommands>(*this, questions, *m_render, m_modules);
    m_files = std::make_unique<SceneFiles>(*this, m_document, questions, *m_render, *m_animation);
    m_files->done = [this](const QString& text, const QString& file) { ReportDone(text, file); };
    m_files->titleChanged = [this] { UpdateTitle(); };
    m_files->loaded = [this] { OnDocumentChanged(); };
    m_files->SetRecentMenu(MenuCommand(MenuId::OpenRecent)->menu());
    m_knots = std::make_unique<KnotWindows>(m_document, m_modules, *m_placement);
    m_knots->SetMenuCommands(MenuCommand(MenuId::KnotWindow), MenuCommand(MenuId::PhaseMap));
    m_knots->titlesChanged = [this] { UpdateTitle(); };
    m_backgroundAndColours =
        std::make_unique<BackgroundAndColours>(*this, m_document, questions, *m_render);
    m_backgroundAndColours->preview = [this](const Scene& scene) { ShowInRenderWindow(scene); };
    m_backgroundAndColours->showDocument = [this] { OnDocumentChanged(); };
    const std::pair<int, void (BackgroundAndColours::*)()> colourButtons[] = {
        {ControlId::BackgroundImage, &BackgroundAndColours::ChooseBackgroundImage},
        {ControlId::StartColour, &BackgroundAndColours::ChooseStartColour},
        {ControlId::MidColour, &BackgroundAndColours::ChooseMidColour},
        {ControlId::BackgroundColour, &BackgroundAndColours::ChooseBackgroundColour},
    };
    for (const auto& [id, command] : colourButtons)
        connect(m_form->Button(id), &QAbstractButton::clicked, m_backgroundAndColours.get(),
                command);
    connect(m_form->Button(ControlId::TakeImage), &QAbstractButton::clicked, this,
            &CVorla3DDlg::ExportPicture);
    m_exports->done = [this](const QString& text, const QString& file) { ReportDone(text, file); };
    DescribeControls();
    connect(&m_document, &SceneDocument::changed, this, &CVorla3DDlg::OnDocumentChanged);
}

CVorla3DDlg::~CVorla3DDlg() {
    m_render->closeRequested = nullptr; // it asks this dialog
    m_render->takeView = nullptr;
    m_render->otherKey = nullptr;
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
    FillMenuBar(m_menuBar);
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
    m_statusLine = new StatusLine(this);
    const QScreen* screen = QGuiApplication::primaryScreen();
    constexpr int kTitleAndFrame = 48; // a window manager's title bar and borders, roughly
    const int room = screen ? screen->availableGeometry().height() - kTitleAndFrame -
                                  m_menuBar->sizeHint().height() - m_statusLine->sizeHint().height()
                            : form->height();
    if (form->height() <= room) {
        scroll->setFixedSize(form->size());
    } else {
        const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        scroll->setFixedSize(form->width() + bar, std::max(room, 100));
    }
    layout->addWidget(scroll);
    m_statusLine->setFixedWidth(scroll->width());
    layout->addWidget(m_statusLine);
}

void CVorla3DDlg::ReportDone(const QString& text, const QString& file) {
    m_statusLine->Say(text, file);
}

void CVorla3DDlg::ExportPicture() {
    m_exports->Picture(m_files->SceneName());
    m_render->ScheduleFrame(); // the picture was drawn unswapped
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
    if (const Status opened = m_render->Open(tr("Vorla 3D | render window"), 640, 480, 16);
        !opened) {
        // No owner window: the message stands on its own, as the render window does not exist.
        QMessageBox box(QMessageBox::Warning, QStringLiteral("ERROR"),
                        QString::fromStdString(opened.error), QMessageBox::Ok);
        box.exec();
    }
    m_render->closeRequested = [this] { ExitProgram(); };
    m_render->takeView = [this](const ViewState& view) { TakeView(view); };
    // The render window is no widget: the program-wide keys are passed on from it.
    m_render->otherKey = [this](QKeyCombination key) {
        for (QShortcut* shortcut : m_menuBar->findChildren<QShortcut*>())
            if (shortcut->key() == QKeySequence(key)) {
                emit shortcut->activated();
                return true;
            }
        return false;
    };
    m_showingNewScene = true;
    OnDocumentChanged();
    m_showingNewScene = false;
    m_files->MarkSceneSaved(QString());

    // Beside the render window rather than under it, also once a picture
    // has widened the render window.
    if (m_render->window) {
        m_placement->FollowRenderWindow();
    } else {
        move(0, 0);
    }
    m_form->Item(ControlId::AmplitudeA)->setFocus(Qt::OtherFocusReason);
    // Open at the last exit: open again, once this window is on screen, and
    // give the keyboard back to this window (field A) after it.
    if (KnotWindows::KnotWindowRemembered())
        QTimer::singleShot(0, this, [this] {
            m_knots->ShowKnotWindow(true, false);
            if (isVisible()) {
                activateWindow();
                m_form->Item(ControlId::AmplitudeA)->setFocus(Qt::OtherFocusReason);
            }
        });
}

// Help > Guide and Help > Keys and mouse: one help window, made when first
// asked for.
void CVorla3DDlg::ShowHelpPage(HelpWindow::Page page) {
    if (!m_helpWindow) {
        m_helpWindow = std::make_unique<HelpWindow>(m_modules); // minimised on its own
        m_placement->PlaceAside(*m_helpWindow);
    }
    m_helpWindow->ShowPage(page);
}

// View > Z terms: the curve's extra terms of z, in a window of their own
// beside the form.
void CVorla3DDlg::ShowZTerms() {
    if (!m_zTerms) {
        m_zTerms = std::make_unique<ZTermsWindow>(m_document);
        m_placement->PlaceAside(*m_zTerms);
    }
    m_zTerms->show();
    m_zTerms->raise();
    m_zTerms->activateWindow();
}

void CVorla3DDlg::ExitProgram() {
    if (m_files->MaySetSceneAside(tr("closing")))
        questions.quitProgram();
}

void CVorla3DDlg::reject() {
    // Escape and the title bar's close button end the program.
    if (m_files->MaySetSceneAside(tr("closing")))
        QDialog::reject();
}

namespace {

// Restored if minimised, raised, and given the keyboard.
void BringForward(QWindow* window) {
    if (!window)
        return;
    if (window->windowStates() & Qt::WindowMinimized)
        window->showNormal();
    window->raise();
    window->requestActivate();
}

} // namespace

void CVorla3DDlg::GoToRenderWindow() {
    BringForward(m_render->window.get());
}

void CVorla3DDlg::GoToSettingsWindow() {
    BringForward(windowHandle());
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

KnotWindow* CVorla3DDlg::knotWindow() {
    return m_knots->knotWindow();
}

PhaseMapWindow* CVorla3DDlg::phaseMapWindow() {
    return m_knots->phaseMapWindow();
}

QAction* CVorla3DDlg::MenuCommand(int commandId) const {
    for (QAction* action : m_menuBar->findChildren<QAction*>()) {
        if (action->data().toInt() == commandId)
            return action;
    }
    Q_ASSERT_X(false, "CVorla3DDlg::MenuCommand", "no menu command with that id");
    return nullptr;
}

void CVorla3DDlg::UpdateTitle() {
    // "[*]" is where Qt shows the modified mark.
    // A saved scene's name leads, in place of the program's, so that a
    // window manager that cuts titles keeps what tells windows apart.
    const QString lead = m_files->TitleLead();
    const qsizetype bar = m_caption.indexOf(QStringLiteral(" | "));
    setWindowTitle(m_document.path().isEmpty() ? m_caption + QStringLiteral("[*]")
                                               : lead + QStringLiteral("[*]") + m_caption.mid(bar));
    setWindowModified(m_document.HasUnsavedChanges());
    m_knots->SetTitles(lead);
}

} // namespace vorla
