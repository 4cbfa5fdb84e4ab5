#include "ui/dialog/menu_table.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace vorla {

namespace {

QString Text(const char* text) {
    return QCoreApplication::translate("CVorla3DDlg", text);
}

void Connect(QAction* action, const MenuRow& row) {
    if (row.toggled)
        QObject::connect(action, &QAction::toggled, action, row.toggled);
    else if (row.triggered)
        QObject::connect(action, &QAction::triggered, action, [run = row.triggered] { run(); });
}

} // namespace

void BuildMenuBar(QMenuBar* menuBar, const std::vector<MenuRow>& rows) {
    QMenu* menu = nullptr; // the pull-down menu being filled
    for (const MenuRow& row : rows) {
        switch (row.kind) {
        case MenuRow::Kind::Menu:
            menu = menuBar->addMenu(Text(row.text));
            break;
        case MenuRow::Kind::Submenu:
            // Filled by its owner, which finds it by its id.
            menu->addMenu(Text(row.text))->menuAction()->setData(row.id);
            break;
        case MenuRow::Kind::Separator:
            menu->addSeparator();
            break;
        case MenuRow::Kind::TopLevel: {
            QAction* action = menuBar->addAction(Text(row.text));
            action->setData(row.id);
            Connect(action, row);
            menu = nullptr;
            break;
        }
        case MenuRow::Kind::Command:
        case MenuRow::Kind::Checkable: {
            QAction* action = row.make ? row.make(menu) : new QAction(Text(row.text), menu);
            action->setData(row.id);
            if (row.fromAnyWindow) {
                // The program-wide shortcut alone takes the keys, and the menu
                // shows them after a tab. Given to the action as well, even
                // as a widget shortcut, they matched twice while the menu bar
                // kept the keyboard after a menu closed, and did nothing.
                action->setText(action->text() + QLatin1Char('\t') +
                                row.keys.value(0).toString(QKeySequence::NativeText));
                for (const QKeySequence& key : row.keys)
                    new QShortcut(key, menuBar, row.fromAnyWindow, Qt::ApplicationShortcut);
            } else if (!row.keys.isEmpty()) {
                action->setShortcuts(row.keys);
            }
            if (row.kind == MenuRow::Kind::Checkable)
                action->setCheckable(true);
            Connect(action, row);
            menu->addAction(action);
            break;
        }
        }
    }
}

} // namespace vorla
