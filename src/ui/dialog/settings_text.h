#pragma once

#include <QCoreApplication>

namespace vorla {

// Texts of the settings window written outside its class (the dialog
// template's data, questions, file dialogs) share one translation context,
// "CVorla3DDlg"; the template marks its texts with QT_TRANSLATE_NOOP in it.
struct SettingsText {
    Q_DECLARE_TR_FUNCTIONS(CVorla3DDlg)
};

} // namespace vorla
