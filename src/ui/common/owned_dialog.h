#pragma once

#include <QDialog>

namespace vorla {

// Runs a dialog that the settings dialog owns: modal to the settings dialog
// alone, so the render window keeps taking input and drawing while it is open.
inline int RunOwnedDialog(QDialog& dialog) {
    dialog.setWindowModality(Qt::WindowModal);
    return dialog.exec();
}

} // namespace vorla
