// Help > Guide (Shift+F1) and Help > Keys and mouse (F1): one help window,
// made when first asked for.
#include "ui/vorla3d_dlg.h"

#include "ui/help_window.h"

namespace vorla {

void CVorla3DDlg::ShowGuide() {
    ShowHelpPage(HelpWindow::Page::Guide);
}

void CVorla3DDlg::ShowKeysHelp() {
    ShowHelpPage(HelpWindow::Page::Keys);
}

void CVorla3DDlg::ShowHelpPage(HelpWindow::Page page) {
    if (!m_helpWindow) {
        m_helpWindow = std::make_unique<HelpWindow>(m_modules, this);
        // Where it covers no other window, if the screen has room.
        if (const std::optional<QRect> room =
                FreeRoomFor(*m_helpWindow, m_helpWindow->size(), false)) {
            m_helpWindow->resize(room->size());
            m_helpWindow->move(room->topLeft() - QPoint(WindowFrame().left(), WindowFrame().top()));
        }
    }
    m_helpWindow->ShowPage(page);
}

} // namespace vorla
