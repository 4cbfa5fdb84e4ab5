// The settings dialog's loop: the render window keeps taking input while it
// runs, also while a dialog of its own is open; File > Exit and closing the
// render window end it; the program opens the scene it is given. In a process of its own, since
// ending the loop ends every loop that is running.
#include "io/scene_file.h"
#include "render/gl_render_window.h"
#include "render/render_window.h"
#include "support/modal.h"
#include "support/temp_folder.h"
#include "ui/app/vorla3d_app.h"
#include "ui/dialog/control_ids.h"
#include "ui/document/settings_form.h"
#include "ui/settings_window/vorla3d_dlg.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vorla;

TEST(ModalLoop, RenderWindowTakesInputWhileTheDialogRuns) {
    CVorla3DDlg dialog;
    double afterDrag = 0.0, afterKeyWithColourDialogOpen = 0.0;
    QTimer::singleShot(0, [&] {
        QWindow* window = dialog.renderWindow().window.get();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // Through the window system's path, where Qt drops input to blocked windows.
        QTest::mousePress(window, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseMove(window, QPoint(110, 100));
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(110, 100));
        afterDrag = dialog.renderWindow().renderer.view.rotationY;

        WhenModalOpens([&](QWidget* colourDialog) {
            QTest::keyClick(window, Qt::Key_Up);
            afterKeyWithColourDialogOpen = dialog.renderWindow().renderer.view.rotationX;
            colourDialog->close();
        });
        dialog.form()
            .Button(ControlId::StartColour)
            ->click(); // runs the colour dialog until the lambda above closes it
        dialog.reject();
    });
    QTimer::singleShot(10000, [&] { dialog.done(99); });
    EXPECT_EQ(dialog.DoModal(), int(QDialog::Rejected));
    EXPECT_EQ(afterDrag, 2.0);
    EXPECT_EQ(afterKeyWithColourDialogOpen, 0.2);
}

TEST(ModalLoop, ExitAndClosingTheRenderWindowEndTheDialog) {
    CVorla3DDlg dialog;
    // File > Exit.
    QTimer::singleShot(0, [&] { dialog.MenuCommand(MenuId::Exit)->trigger(); });
    QTimer::singleShot(5000, [&] { dialog.done(99); });
    EXPECT_NE(dialog.DoModal(), 99);
    ASSERT_TRUE(dialog.renderWindow().window);

    // Qt remembers the quit request until an application loop has run; let one run.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();

    // Closing the render window, as its close box does.
    QTimer::singleShot(0, [&] { dialog.renderWindow().window->close(); });
    QTimer::singleShot(5000, [&] { dialog.done(99); });
    EXPECT_NE(dialog.RunModalLoop(), 99);
    EXPECT_TRUE(dialog.renderWindow().window) << "the render window is not destroyed on close";
}

TEST(ModalLoop, TheProgramOpensTheSceneItIsGiven) {
    // A quit request of the test before is kept until an application loop runs.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    TempFolder folder;
    Scene scene;
    scene.frequency = {3.0, 4.0, 5.0};
    const std::string path = folder.file("given.vorla");
    ASSERT_TRUE(WriteScene(scene, path).ok);
    QString title, frequency;
    bool historyBegins = false;
    // Once the program's dialog is up, read it and end it.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<CVorla3DDlg*>(widget); dialog && dialog->isVisible()) {
                poll.stop();
                title = dialog->windowTitle();
                frequency = dialog->form().ItemText(ControlId::FrequencyY);
                historyBegins = !dialog->document().undoStack().canUndo();
                dialog->done(0);
            }
    });
    poll.start(20);
    CVorla3DApp app;
    app.InitInstance(QString::fromStdString(path));
    EXPECT_EQ(title, QStringLiteral("given.vorla[*] | settings"));
    EXPECT_EQ(frequency, QStringLiteral("4."));
    EXPECT_TRUE(historyBegins) << "undo would go back to a scene the user never had";
}
