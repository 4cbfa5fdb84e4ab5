// How the program ends: File > Exit and closing the render window end the
// dialog's modal loop. In a process of its own, since ending the loop ends
// every loop that is running.
#include "render/gl_render_window.h"
#include "render/render_window.h"
#include "ui/vorla3d_dlg.h"

#include <QAction>
#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

TEST(ProgramEnd, ExitAndClosingTheRenderWindowEndTheModalDialog) {
    CVorla3DDlg dialog;
    // File > Exit.
    QTimer::singleShot(0, [&] { dialog.MenuCommand(32771)->trigger(); });
    QTimer::singleShot(5000, [&] { dialog.done(99); });
    EXPECT_NE(dialog.DoModal(), 99);
    ASSERT_TRUE(renderWindow.window);

    // Qt remembers the quit request until an application loop has run; let one run.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();

    // Closing the render window, as its close box does.
    QTimer::singleShot(0, [] { renderWindow.window->close(); });
    QTimer::singleShot(5000, [&] { dialog.done(99); });
    EXPECT_NE(dialog.exec(), 99);
    EXPECT_TRUE(renderWindow.window) << "the render window is not destroyed on close";
}
