#include "render/render_window.h"
#include "ui/vorla3d_app.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vorla 3D"));
    QApplication::setDesktopFileName(QStringLiteral("vorla3d"));
    CVorla3DApp app;
    app.InitInstance();
    // The render window and its GL objects go with the process; Qt needs them
    // gone before the application object is.
    ReleaseRenderWindow();
    return 0;
}
