// The settings window's menu: one table of every menu, command, key and
// action, from which the menu bar is built.
#include "ui/settings_window/vorla3d_dlg.h"

#include "knot/analysis/knot_presets.h"
#include "render/render_window.h"
#include "render/view_control.h"
#include "ui/common/user_language.h"
#include "ui/dialog/control_ids.h"
#include "ui/dialog/menu_table.h"
#include "ui/document/scene_animation.h"
#include "ui/document/settings_form.h"
#include "ui/exports/export_commands.h"
#include "ui/settings_window/knot_windows.h"
#include "ui/settings_window/scene_files.h"

#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

#include <algorithm>
#include <deque>
#include <string>

namespace vorla {

namespace {

using Kind = MenuRow::Kind;

// The View menu's id and text of each view command, whose keys come from the
// one table the render window takes its keys from too.
struct ViewCommandRow {
    // What RowOf looks a row up by, so each command should stand in the table once: the first
    // match wins.
    ViewCommand command;
    int id;
    // Still the untranslated source text: QT_TRANSLATE_NOOP only marks the string for the
    // translators, and the lookup has to happen when the menu is made.
    const char* text;
};
// Must hold a row for each command that ViewCommands() lists, since FillMenuBar looks every one of
// them up here. The order of these rows does not matter: the menu follows the order of
// ViewCommands(). A new view command therefore needs a row here as well as its keys there.
constexpr ViewCommandRow kViewCommandRows[] = {
    {ViewCommand::Reset, MenuId::ResetView, QT_TRANSLATE_NOOP("CVorla3DDlg", "&Reset view")},
    {ViewCommand::ZoomIn, MenuId::ZoomIn, QT_TRANSLATE_NOOP("CVorla3DDlg", "Zoom &in")},
    {ViewCommand::ZoomOut, MenuId::ZoomOut, QT_TRANSLATE_NOOP("CVorla3DDlg", "Zoom &out")},
    {ViewCommand::FrontView, MenuId::FrontView,
     QT_TRANSLATE_NOOP("CVorla3DDlg", "&Front view (along z)")},
    {ViewCommand::SideView, MenuId::SideView,
     QT_TRANSLATE_NOOP("CVorla3DDlg", "&Side view (along x)")},
    {ViewCommand::TopView, MenuId::TopView,
     QT_TRANSLATE_NOOP("CVorla3DDlg", "Top &view (along y)")},
};

// The reference is into the constant table and stays valid for the whole run, so callers may keep
// it.
const ViewCommandRow& RowOf(ViewCommand command) {
    // The result is dereferenced without comparing it to the end of the table; the command must
    // have its row.
    return *std::find_if(std::begin(kViewCommandRows), std::end(kViewCommandRows),
                         [command](const ViewCommandRow& row) { return row.command == command; });
}

// Keeps the order of the table's keys; a command without keys gives an empty list, and so a menu
// item without a shortcut.
QList<QKeySequence> KeysOf(const ViewCommandKeys& command) {
    QList<QKeySequence> keys;
    // Portable text reads the same key names whatever the user's language or desktop.
    for (const char* key : command.keys)
        keys.append(QKeySequence(QString::fromLatin1(key), QKeySequence::PortableText));
    return keys;
}

} // namespace

// Collects the rows in menu order, then builds the bar from them in one go. Position matters: the
// view commands are appended straight after the list that ends inside View, the presets after
// their own menu row, and Help last. The handlers capture this and look at its members only when a
// command runs, so the dialog must outlive the menu's actions.
void CVorla3DDlg::FillMenuBar(QMenuBar* menuBar) {
    // Exports take a copy of the scene as it is when chosen: the view turns
    // on in the render window while their dialogs are open.
    const auto scene = [this] { return Scene(m_document.scene()); };
    // Asked for at each export, so a scene saved under another name in the meantime gives its new
    // name.
    const auto name = [this] { return m_files->SceneName(); };
    // Rows are filled by position, with {} holding the place of a field not used: Undo leaves both
    // handlers empty to reach the function that makes its action. The knot and phase map rows have
    // two different handlers: the first follows the tick on or off, the last one shows the window
    // whatever the tick says.
    std::vector<MenuRow> rows = {
        {Kind::Menu, 0, QT_TRANSLATE_NOOP("CVorla3DDlg", "&File")},
        {Kind::Command,
         MenuId::New,
         QT_TRANSLATE_NOOP("CVorla3DDlg", "&New"),
         {QKeySequence::New},
         [this] { NewScene(); }},
        {Kind::Command,
         MenuId::Load,
         QT_TRANSLATE_NOOP("CVorla3DDlg", "&Load"),
         {QKeySequence::Open},
         [this] { m_files->LoadScene(); }},
        {Kind::Submenu, MenuId::OpenRecent, QT_TRANSLATE_NOOP("CVorla3DDlg", "Open &Recent")},
        {Kind::Command,
         MenuId::Save,
         QT_TRANSLATE_NOOP("CVorla3DDlg", "&Save"),
         {QKeySequence::Save},
         [this] { m_files->SaveScene(); }},
        {Kind::Command,
         MenuId::SaveAs,
         QT_TRANSLATE_NOOP("CVorla3DDlg", "Save &As..."),
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
         [this] { m_files->SaveSceneAs(); }},
        {Kind::Command,
         MenuId::ExportPicture,
         QT_TRANSLATE_NOOP("CVorla3DDlg", "&Export picture..."),
         {QKeySequence(Qt::CTRL | Qt::Key_E)},
         [this] { ExportPicture(); }},
        {Kind::Command,
         MenuId::ExportPictureAtSize,
         QT_TRANSLATE_NOOP("CVorla3DDlg", "Export picture at si&ze..."),
         {},
         [this, name] { m_exports->PictureAtSize(name()); }},
        {Kind::Command,
         MenuId::ExportModel,
         QT_TRANSLATE_NOOP("CVorla3DDlg", "Export 3-D &model..."),
         {},
         [this, scene, name] { m_exports->Model(scene(), name()); }},
        {Kind::Command,
         MenuId::ExportDiagram,
         QT_TRANSLATE_NOOP("CVorla3DDlg", "Export knot &diagram..."),
         {},
         [this, scene, name] { m_exports->Diagram(scene(), name()); }},
        {Kind::Command,
         MenuId::ExportAnimation,
         QT_TRANSLATE_NOOP("CVorla3DDlg", "Export anima&tion..."),
         {},
         [this, scene, name] {
             // Stopped first, so that scene() below copies the document as the stop leaves it.
             m_animation->Stop();
             // Which axes spin is read from the form's tick boxes at this moment and passed beside
             // the scene, in the order x, y, z.
             m_exports->Animation(scene(), name(),
                                  {m_form->IsChecked(ControlId::SpinX),
                                   m_form->IsChecked(ControlId::SpinY),
                                   m_form->IsChecked(ControlId::SpinZ)});
         }},
        {Kind::Command,
         MenuId::ExportWebPage,
         QT_TRANSLATE_NOOP("CVorla3DDlg", "Export &web page..."),
         {},
         [this, scene, name] {
             // The tube setting is passed separately because SetTubeView puts it in the renderer's
             // view and makes no change to the document.
             m_exports->WebPage(scene(), name(), m_render->renderer.view.tube);
         }},
        {Kind::Separator},
        {Kind::Command,
         MenuId::Exit,
         QT_TRANSLATE_NOOP("CVorla3DDlg", "E&xit"),
         {QKeySequence(Qt::CTRL | Qt::Key_Q)},
         [this] { ExitProgram(); }},

        // Undo and Redo name the step they take back or again; Ctrl+Shift+Z
        // and Ctrl+Y both redo, whatever the desktop's own habit.
        {Kind::Menu, 0, QT_TRANSLATE_NOOP("CVorla3DDlg", "&Edit")},
        {Kind::Command,
         MenuId::Undo,
         "",
         QKeySequence::keyBindings(QKeySequence::Undo),
         {},
         {},
         [this](QMenu* menu) {
             // The undo stack's own action enables itself and renames itself as steps come and go:
             // after a step called "start colour" it reads "Undo start colour". That is why the
             // row's text is empty and the prefix is translated here. The menu becomes the
             // action's parent and deletes it.
             return m_document.undoStack().createUndoAction(
                 menu, QCoreApplication::translate("CVorla3DDlg", "&Undo"));
         }},
        {Kind::Command,
         MenuId::Redo,
         "",
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
         {},
         {},
         [this](QMenu* menu) {
             // Likewise greyed out by the stack itself while there is nothing to redo.
             return m_document.undoStack().createRedoAction(
                 menu, QCoreApplication::translate("CVorla3DDlg", "&Redo"));
         }},
        {Kind::Separator},
        // Ctrl+C copies the picture unless a text field has the focus: the
        // field takes its own copy key first.
        {Kind::Command, MenuId::CopyPicture, QT_TRANSLATE_NOOP("CVorla3DDlg", "&Copy picture"),
         QKeySequence::keyBindings(QKeySequence::Copy), [this] { m_exports->CopyPicture(); }},

        {Kind::Menu, 0, QT_TRANSLATE_NOOP("CVorla3DDlg", "&View")},
        // A key to each window, from every window.
        {Kind::Command,
         MenuId::RenderWindow,
         QT_TRANSLATE_NOOP("CVorla3DDlg", "Render &window"),
         {QKeySequence(Qt::CTRL | Qt::Key_1)},
         [this] { GoToRenderWindow(); },
         {},
         {},
         [this] { GoToRenderWindow(); }},
        {Kind::Command,
         MenuId::SettingsWindow,
         QT_TRANSLATE_NOOP("CVorla3DDlg", "S&ettings"),
         {QKeySequence(Qt::CTRL | Qt::Key_2)},
         [this] { GoToSettingsWindow(); },
         {},
         {},
         [this] { GoToSettingsWindow(); }},
        {Kind::Checkable,
         MenuId::KnotWindow,
         QT_TRANSLATE_NOOP("CVorla3DDlg", "&Knot"),
         {QKeySequence(Qt::CTRL | Qt::Key_3)},
         {},
         [this](bool on) { m_knots->ShowKnotWindow(on); },
         {},
         [this] { m_knots->ShowKnotWindow(true); }},
        {Kind::Checkable,
         MenuId::PhaseMap,
         QT_TRANSLATE_NOOP("CVorla3DDlg", "&Phase map"),
         {QKeySequence(Qt::CTRL | Qt::Key_4)},
         {},
         [this](bool on) { m_knots->ShowPhaseMapWindow(on); },
         {},
         [this] { m_knots->ShowPhaseMapWindow(true); }},
        {Kind::Command,
         MenuId::ZTerms,
         QT_TRANSLATE_NOOP("CVorla3DDlg", "&Z terms..."),
         {},
         [this] { ShowZTerms(); }},
        {Kind::Checkable,
         MenuId::TubeView,
         QT_TRANSLATE_NOOP("CVorla3DDlg", "&Tube"),
         {},
         {},
         [this](bool on) { SetTubeView(on); }},
        {Kind::Separator},
    };
    // The render window takes the same keys itself; a number field keeps its
    // digits and signs, as it takes them before any shortcut.
    for (const ViewCommandKeys& command : ViewCommands()) {
        const ViewCommandRow& row = RowOf(command.command);
        // The command is copied into the handler, which runs long after this loop's variable is
        // gone.
        rows.push_back(
            {Kind::Command, row.id, row.text, KeysOf(command), [this, which = command.command] {
                 m_render->TurnView([which](ViewState& view, const CurveModel& curve) {
                     ApplyViewCommand(which, view, curve);
                 });
             }});
    }

    // The presets' titles are the knot library's phrases, worded here.
    rows.push_back({Kind::Menu, 0, QT_TRANSLATE_NOOP("CVorla3DDlg", "&Presets")});
    const auto presets = KnotPresets();
    const Wording say = KnotWording();
    // A deque, as push_back leaves its existing strings where they are. A growing vector would
    // move them, and the pointers already given to the rows would dangle.
    std::deque<std::string> titles; // the rows point into it until the menu is built
    for (std::size_t i = 0; i < presets.size(); ++i) {
        // Stored before the row is made, as the row takes its pointer from the stored string.
        titles.push_back(say(presets[i].title));
        // Ids run on from FirstPreset in the order of KnotPresets(): the third preset, i = 2, gets
        // FirstPreset + 2. The ids that follow FirstPreset must stay free for as many presets as
        // there are. ApplyPreset takes the same index into the same list.
        rows.push_back(
            {Kind::Command, MenuId::FirstPreset + int(i), titles.back().c_str(), {}, [this, i] {
                 ApplyPreset(int(i));
             }});
    }
    rows.push_back({Kind::Separator});
    rows.push_back({Kind::Command,
                    MenuId::FindKnot,
                    QT_TRANSLATE_NOOP("CVorla3DDlg", "&Find a knot..."),
                    {},
                    [this] { FindKnot(); }});

    // Guide's key is fixed, while the keys page takes whatever keys the platform gives to help.
    rows.insert(rows.end(), {
                                {Kind::Menu, 0, QT_TRANSLATE_NOOP("CVorla3DDlg", "&Help")},
                                {Kind::Command,
                                 MenuId::Guide,
                                 QT_TRANSLATE_NOOP("CVorla3DDlg", "&Guide"),
                                 {QKeySequence(Qt::SHIFT | Qt::Key_F1)},
                                 [this] { ShowHelpPage(HelpWindow::Page::Guide); }},
                                {Kind::Command, MenuId::KeysHelp,
                                 QT_TRANSLATE_NOOP("CVorla3DDlg", "&Keys and mouse..."),
                                 QKeySequence::keyBindings(QKeySequence::HelpContents),
                                 [this] { ShowHelpPage(HelpWindow::Page::Keys); }},
                                {Kind::TopLevel,
                                 MenuId::About,
                                 QT_TRANSLATE_NOOP("CVorla3DDlg", "About"),
                                 {},
                                 [this] { ShowAbout(); }},
                            });
    // Has to come while titles is still alive, since the preset rows only point to their texts.
    // Both rows and titles end with this method.
    vorla::BuildMenuBar(menuBar, rows);
}

} // namespace vorla
