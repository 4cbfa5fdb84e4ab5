// At the device pixel ratio CTest sets (QT_SCALE_FACTOR 1.5 or 2) and with the
// fonts a desktop has (Noto Sans, when installed): the settings window, the
// knot window and the phase map fit the screen, and line widths follow the
// ratio, so a width-1 curve looks as thick as at a ratio of 1.
#include "render/render_window.h"
#include "support/wait.h"
#include "ui/dialog/control_ids.h"
#include "ui/document/settings_form.h"
#include "ui/knot/knot_window.h"
#include "ui/knot/phase_map_window.h"
#include "ui/settings_window/vorla3d_dlg.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include <GL/gl.h>
#include <gtest/gtest.h>

using namespace vorla;

TEST(HighDensity, EveryWindowFitsAndLinesKeepTheirWidth) {
    const double ratio = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    CVorla3DDlg dialog;
    dialog.questions.showMessage = [](QWidget*, const QString&) {};
    dialog.OnInitDialog();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_EQ(dialog.devicePixelRatio(), ratio) << "run with QT_SCALE_FACTOR set";
    const QRect screen = dialog.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(dialog.frameGeometry()))
        << "settings window at " << dialog.frameGeometry().x() << "," << dialog.frameGeometry().y()
        << " " << dialog.frameGeometry().width() << "x" << dialog.frameGeometry().height()
        << " on a screen of " << screen.width() << "x" << screen.height();

    dialog.MenuCommand(MenuId::KnotWindow)->setChecked(true);
    dialog.MenuCommand(MenuId::PhaseMap)->setChecked(true);
    for (QWidget* window :
         std::initializer_list<QWidget*>{dialog.knotWindow(), dialog.phaseMapWindow()}) {
        ASSERT_TRUE(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        EXPECT_TRUE(screen.contains(window->frameGeometry()))
            << window->windowTitle().toStdString() << " leaves the screen";
    }
    ASSERT_TRUE(
        WaitFor([&] { return !dialog.knotWindow()->busy() && !dialog.phaseMapWindow()->busy(); }));

    ASSERT_TRUE(WaitFor([&] { return dialog.renderWindow().framesShown > 0; }));
    EXPECT_EQ(dialog.renderWindow().renderer.view.pixelRatio, ratio);
    dialog.form().Edit(ControlId::CurveWidth)->setText(QStringLiteral("3"));
    QCoreApplication::processEvents();
    ASSERT_TRUE(dialog.renderWindow().RedrawWithoutSwap());
    GLfloat width = 0.0f;
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_EQ(width, float(3 * ratio));
}
