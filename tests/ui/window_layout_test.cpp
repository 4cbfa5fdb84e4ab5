// The windows at start and on small, dense and large screens, as CTest runs
// this on its own X screens (1280x800 at scale 1, 2560x1600 at scale 2,
// 3840x2160 at scale 2), with the fonts a desktop has: the settings window
// has the keyboard although the knot window was left open, every window is
// on the screen, and none covers more than a tenth of the render window.
// The smallest screen is tried in German too, whose texts are longer.
#include "render/gl_render_window.h"
#include "render/render_window.h"
#include "support/wait.h"
#include "ui/common/user_language.h"
#include "ui/dialog/control_ids.h"
#include "ui/document/settings_form.h"
#include "ui/knot/knot_window.h"
#include "ui/knot/phase_map_window.h"
#include "ui/settings_window/vorla3d_dlg.h"

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace vorla;

namespace {

std::string Describe(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

} // namespace

TEST(WindowLayout, EveryWindowFitsBesideTheRenderWindowAndTheKeyboardStartsInFieldA) {
    // The fonts of a desktop, where installed.
    if (QFontDatabase::families().contains(QStringLiteral("Noto Sans")))
        QApplication::setFont(QFont(QStringLiteral("Noto Sans"), 9));
    UseUserLanguage(*QCoreApplication::instance());
    QSettings().setValue(QStringLiteral("view/knotWindow"), true);
    CVorla3DDlg dialog;
    dialog.questions.showMessage = [](QWidget*, const QString&) {};
    dialog.OnInitDialog();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_TRUE(WaitFor([&] { return dialog.knotWindow() && dialog.knotWindow()->isVisible(); }));
    ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() != nullptr; }));
    EXPECT_EQ(QApplication::focusWidget(), dialog.form().Item(ControlId::AmplitudeA))
        << "the keyboard is in "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : "no window");
    EXPECT_EQ(QApplication::activeWindow(), &dialog);

    dialog.MenuCommand(MenuId::FirstPreset + 1)->trigger(); // 5_2: pictures and a map
    dialog.MenuCommand(MenuId::PhaseMap)->setChecked(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.phaseMapWindow()));
    ASSERT_TRUE(WaitFor([&] { return !dialog.knotWindow()->busy(); }, 30000));
    ASSERT_TRUE(WaitFor([&] { return !dialog.phaseMapWindow()->busy(); }, 30000));
    QCoreApplication::processEvents();

    const QRect screen = dialog.screen()->availableGeometry();
    const QRect render = dialog.renderWindow().window->frameGeometry();
    const std::pair<const char*, QWidget*> windows[] = {{"settings", &dialog},
                                                        {"knot", dialog.knotWindow()},
                                                        {"phase map", dialog.phaseMapWindow()}};
    for (const auto& [name, window] : windows) {
        const QRect frame = window->frameGeometry();
        EXPECT_TRUE(screen.contains(frame))
            << name << " at " << Describe(frame) << " leaves the screen " << Describe(screen);
        const QRect over = frame.intersected(render);
        EXPECT_LE(double(over.width()) * over.height(), 0.1 * render.width() * render.height())
            << name << " at " << Describe(frame) << " covers the render window "
            << Describe(render);
    }
    // The knot window's text wraps: it never scrolls sideways.
    const QScrollArea* scroll = dialog.knotWindow()->findChild<QScrollArea*>();
    ASSERT_TRUE(scroll);
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_LE(scroll->widget()->width(), scroll->viewport()->width());
    // Maximised, the render window leaves the others where they were;
    // restored, they are all where they were before.
    GLRenderWindow* renderWindow = dialog.renderWindow().window.get();
    const QRect renderBefore = renderWindow->geometry();
    std::vector<QRect> before;
    for (const auto& [name, window] : windows)
        before.push_back(window->frameGeometry());
    renderWindow->setWindowState(Qt::WindowMaximized);
    renderWindow->setGeometry(screen); // as a window manager would
    QTest::qWait(50);
    renderWindow->setWindowState(Qt::WindowNoState);
    renderWindow->setGeometry(renderBefore);
    QTest::qWait(50);
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(windows[i].second->frameGeometry(), before[i])
            << windows[i].first << " moved from " << Describe(before[i]) << " to "
            << Describe(windows[i].second->frameGeometry());

    // A picture of the whole screen for a person to look at, when asked for.
    const QString screenshot = qEnvironmentVariable("VORLA_SCREENSHOT");
    if (!screenshot.isEmpty())
        dialog.screen()->grabWindow(0).save(screenshot);
    QSettings().remove(QStringLiteral("view/knotWindow"));
}
