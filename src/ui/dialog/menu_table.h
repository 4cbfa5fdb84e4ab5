#pragma once

#include <QKeySequence>
#include <QList>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace vorla {

// One row of a window's menu table: a menu on the bar, a command in it, a
// separator, a submenu, or a command on the bar itself. Every action carries
// its command id as data.
struct MenuRow {
    enum class Kind { Menu, Command, Checkable, Separator, Submenu, TopLevel };
    Kind kind;
    int id = 0;
    // Marked with QT_TRANSLATE_NOOP in the settings window's context,
    // "CVorla3DDlg", and translated when the menu is built.
    const char* text = "";
    QList<QKeySequence> keys = {};
    std::function<void()> triggered = {};
    std::function<void(bool)> toggled = {}; // for a checkable command
    // An action made elsewhere (the undo stack's Undo and Redo), in place
    // of one made from the text.
    std::function<QAction*(QMenu* menu)> make = {};
    // When set, the keys work from every window of the program and run this
    // (a window's key brings it forward rather than closing it); the menu
    // shows them beside the command.
    std::function<void()> fromAnyWindow = {};
};

// Fills the menu bar from the table. Each action is its command's receiver,
// so a connection ends with its menu; keys that work from every window are
// shortcuts owned by the menu bar.
void BuildMenuBar(QMenuBar* menuBar, const std::vector<MenuRow>& rows);

} // namespace vorla
