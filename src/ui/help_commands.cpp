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
    if (!m_helpWindow)
        m_helpWindow = std::make_unique<HelpWindow>(this);
    m_helpWindow->ShowPage(page);
}

} // namespace vorla
