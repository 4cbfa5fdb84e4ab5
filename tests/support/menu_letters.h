#pragma once

#include <QMenu>
#include <QMenuBar>

#include <map>
#include <string>
#include <vector>

namespace vorla {

// Every clash of Alt letters in the menu bar and in each of its menus
// ("&s in both "&Save" and "Export picture at &size...""): none, when Alt and a
// letter reaches one command.
inline std::vector<std::string> MenuLetterClashes(const QMenuBar& bar) {
    std::vector<QList<QAction*>> menus = {bar.actions()};
    for (const QMenu* menu : bar.findChildren<QMenu*>())
        menus.push_back(menu->actions());
    std::vector<std::string> clashes;
    for (const QList<QAction*>& actions : menus) {
        std::map<QChar, QString> letters;
        for (const QAction* action : actions) {
            const QString text = action->text();
            const qsizetype at = text.indexOf(QLatin1Char('&'));
            if (at < 0 || at + 1 >= text.size())
                continue;
            const QChar letter = text[at + 1].toLower();
            if (letters.count(letter))
                clashes.push_back("&" + QString(letter).toStdString() + " in both \"" +
                                  letters[letter].toStdString() + "\" and \"" + text.toStdString() +
                                  "\"");
            letters[letter] = text;
        }
    }
    return clashes;
}

} // namespace vorla
