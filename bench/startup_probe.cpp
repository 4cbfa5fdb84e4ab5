// Starts as the program does (application, settings dialog, render window)
// and prints "first-frame" once the render window's first frame is on screen.
#include "render/render_window.h"
#include "ui/vorla3d_dlg.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    int result = 1;
    {
        CVorla3DDlg dialog;
        dialog.OnInitDialog();
        dialog.show();
        QElapsedTimer timeout;
        timeout.start();
        while (renderWindow.framesShown == 0 && timeout.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        if (renderWindow.framesShown > 0) {
            std::puts("first-frame");
            std::fflush(stdout);
            result = 0;
        }
    }
    ReleaseRenderWindow();
    return result;
}
