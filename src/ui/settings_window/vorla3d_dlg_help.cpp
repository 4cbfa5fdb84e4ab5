// Help > Guide (Shift+F1) and Help > Keys and mouse (F1): one help window,
// made when first asked for.
#include "ui/settings_window/vorla3d_dlg.h"

#include "ui/help/help_window.h"
#include "ui/settings_window/window_placement.h"

namespace vorla {

void CVorla3DDlg::ShowHelpPage(HelpWindow::Page page) {
    if (!m_helpWindow) {
        m_helpWindow = std::make_unique<HelpWindow>(m_modules, this);
        m_placement->PlaceAside(*m_helpWindow);
    }
    m_helpWindow->ShowPage(page);
}

} // namespace vorla
