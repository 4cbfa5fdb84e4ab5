#include "ui/app/vorla3d_app.h"

#include "ui/common/legible_style.h"
#include "ui/settings_window/scene_files.h"
#include "ui/settings_window/vorla3d_dlg.h"

#include <QApplication>
#include <QColorDialog>
#include <QIcon>

// The resources live in a static library; the linker keeps them only when
// named. Q_INIT_RESOURCE names a global function: call it from outside the
// project's namespace.
static void InitResources() {
    Q_INIT_RESOURCE(vorla3d);
}

namespace vorla {

bool CVorla3DApp::InitInstance(const QString& scenePath) {
    InitResources();
    // One icon for both windows.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/vorla3d.png")));
    UseLegibleStyle();
    // The colour choosers share Qt's process-wide custom colours; they start white.
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, Qt::white);

    CVorla3DDlg dialog;
    dialog.OnInitDialog();
    if (!scenePath.isEmpty()) {
        dialog.files().OpenScene(scenePath); // says so when it is no scene; the defaults stay
        // The scene the program was started with is where its history begins.
        dialog.document().undoStack().clear();
    }
    dialog.RunModalLoop();
    return false;
}

} // namespace vorla
