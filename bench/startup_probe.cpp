// Starts as the program does (application, settings dialog, render window)
// and prints, once the render window's first frame is on screen:
//   first-frame MAIN APPLICATION DIALOG FRAME
// the steady-clock time at main() in nanoseconds, then the milliseconds spent
// making the application, building the settings dialog and showing both
// windows up to the first frame.
#include "render/gl_driver_preload.h"
#include "render/render_window.h"
#include "ui/settings_window/vorla3d_dlg.h"

#include <QApplication>
#include <QElapsedTimer>

#include <chrono>
#include <cstdio>

using namespace vorla;

int main(int argc, char** argv) {
    using Clock = std::chrono::steady_clock;
    const auto atMain = Clock::now();
    const auto msSince = [](Clock::time_point start) {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    QApplication application(argc, argv);
    const GlDriverPreload driver; // as vorla3d does
    const double applicationMs = msSince(atMain);
    int result = 1;
    {
        auto stage = Clock::now();
        CVorla3DDlg dialog;
        dialog.OnInitDialog();
        const double dialogMs = msSince(stage);
        stage = Clock::now();
        dialog.show();
        QElapsedTimer timeout;
        timeout.start();
        while (dialog.renderWindow().framesShown == 0 && timeout.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        if (dialog.renderWindow().framesShown > 0) {
            std::printf("first-frame %lld %.3f %.3f %.3f\n",
                        static_cast<long long>(atMain.time_since_epoch().count()), applicationMs,
                        dialogMs, msSince(stage));
            std::fflush(stdout);
            result = 0;
        }
    }
    return result;
}
