// The windows at start and on small, dense and large screens, as CTest runs
// this on its own X screens (1366x768 and 1280x800 at scale 1, 2560x1600 at
// scale 2, 3840x2160 at scale 2, the small ones in German too, whose texts
// are longer) under a real window manager, with the fonts a desktop has:
// the settings window has the keyboard although the knot window was left
// open, every window is wholly on the screen and none covers the render
// window; each window minimises alone, and a key reaches each window.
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
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace vorla;

namespace {

std::string Describe(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

// The knot window and the phase map, and the window each is shown in.
QWidget* WindowOf(QWidget* page) {
    return page ? page->window() : nullptr;
}

void UseDesktopFontsAndLanguage() {
    if (QFontDatabase::families().contains(QStringLiteral("Noto Sans")))
        QApplication::setFont(QFont(QStringLiteral("Noto Sans"), 9));
    UseUserLanguage(*QCoreApplication::instance());
}

// The settings window with the knot window remembered from the last run.
class WindowLayout : public ::testing::Test {
protected:
    void SetUp() override {
        UseDesktopFontsAndLanguage();
        QSettings().setValue(QStringLiteral("view/knotWindow"), true);
        dialog = std::make_unique<CVorla3DDlg>();
        dialog->questions.showMessage = [](QWidget*, const QString&) {};
        dialog->OnInitDialog();
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        ASSERT_TRUE(
            WaitFor([&] { return dialog->knotWindow() && dialog->knotWindow()->isVisible(); }));
    }
    void TearDown() override { QSettings().remove(QStringLiteral("view/knotWindow")); }

    std::unique_ptr<CVorla3DDlg> dialog; // made once the user's language is in use
};

} // namespace

TEST_F(WindowLayout, EveryWindowIsOnTheScreenBesideTheRenderWindowAndTheKeyboardStartsInFieldA) {
    ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() != nullptr; }));
    EXPECT_EQ(QApplication::focusWidget(), dialog->form().Item(ControlId::AmplitudeA))
        << "the keyboard is in "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : "no window");
    EXPECT_EQ(QApplication::activeWindow(), dialog.get());

    dialog->MenuCommand(MenuId::FirstPreset + 1)->trigger(); // 5_2: pictures and a map
    dialog->MenuCommand(MenuId::PhaseMap)->setChecked(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog->phaseMapWindow()));
    ASSERT_TRUE(WaitFor([&] { return !dialog->knotWindow()->busy(); }, 30000));
    ASSERT_TRUE(WaitFor([&] { return !dialog->phaseMapWindow()->busy(); }, 30000));
    QTest::qWait(200); // the window manager's moves
    QCoreApplication::processEvents();

    const QRect screen = dialog->screen()->availableGeometry();
    const QRect render = dialog->renderWindow().window->frameGeometry();
    const std::pair<const char*, QWidget*> windows[] = {
        {"settings", dialog.get()},
        {"knot", WindowOf(dialog->knotWindow())},
        {"phase map", WindowOf(dialog->phaseMapWindow())}};
    for (const auto& [name, window] : windows) {
        const QRect frame = window->frameGeometry();
        EXPECT_TRUE(screen.contains(frame))
            << name << " at " << Describe(frame) << " leaves the screen " << Describe(screen);
        EXPECT_FALSE(frame.intersects(render)) << name << " at " << Describe(frame)
                                               << " covers the render window " << Describe(render);
        EXPECT_FALSE(window->isMinimized()) << name;
    }
    const QRect knot = WindowOf(dialog->knotWindow())->frameGeometry();
    if (WindowOf(dialog->phaseMapWindow()) != WindowOf(dialog->knotWindow())) {
        EXPECT_FALSE(WindowOf(dialog->phaseMapWindow())->frameGeometry().intersects(knot))
            << "the phase map covers the knot window";
    }
    EXPECT_FALSE(dialog->frameGeometry().intersects(knot)) << "the knot window covers the settings";
    // The knot window's text wraps: it never scrolls sideways.
    const QScrollArea* scroll = dialog->knotWindow()->findChild<QScrollArea*>();
    ASSERT_TRUE(scroll);
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_LE(scroll->widget()->width(), scroll->viewport()->width());
    // Maximised, the render window leaves the others where they were;
    // restored, they are all where they were before.
    GLRenderWindow* renderWindow = dialog->renderWindow().window.get();
    std::vector<QRect> before;
    for (const auto& [name, window] : windows)
        before.push_back(window->frameGeometry());
    renderWindow->showMaximized();
    ASSERT_TRUE(WaitFor([&] { return renderWindow->width() > 640; }));
    renderWindow->showNormal();
    ASSERT_TRUE(WaitFor([&] { return renderWindow->width() == 640; }));
    QTest::qWait(200);
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(windows[i].second->frameGeometry(), before[i])
            << windows[i].first << " moved from " << Describe(before[i]) << " to "
            << Describe(windows[i].second->frameGeometry());

    // A picture of the whole screen for a person to look at, when asked for.
    const QString screenshot = qEnvironmentVariable("VORLA_SCREENSHOT");
    if (!screenshot.isEmpty())
        dialog->screen()->grabWindow(0).save(screenshot);
}

TEST_F(WindowLayout, EachWindowMinimisesAloneAndTakesTheKeyboardFromItsKey) {
    // Opened from the menu, the phase map takes the keyboard: the arrows move its dot.
    dialog->MenuCommand(MenuId::PhaseMap)->trigger();
    QWidget* map = dialog->phaseMapWindow()->view();
    ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == map; }))
        << "the keyboard is in "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                        : "no window");

    // Each window's key, from the window that has the keyboard (the render
    // window is no widget: its keys go their own way).
    GLRenderWindow* render = dialog->renderWindow().window.get();
    QTest::keyClick(map, Qt::Key_1, Qt::ControlModifier);
    ASSERT_TRUE(WaitFor([&] { return QGuiApplication::focusWindow() == render; }))
        << "Ctrl+1 did not reach the render window";
    QTest::keyClick(render, Qt::Key_2, Qt::ControlModifier);
    ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == dialog.get(); }))
        << "Ctrl+2 did not reach the settings window";
    // A menu opened with Alt+letter and closed with Escape leaves the menu
    // bar with the keyboard: the keys still reach their windows.
    const auto* viewMenu = qobject_cast<QMenu*>(dialog->MenuCommand(MenuId::KnotWindow)->parent());
    ASSERT_TRUE(viewMenu != nullptr);
    QTest::keySequence(dialog.get(), QKeySequence::mnemonic(viewMenu->title()));
    ASSERT_TRUE(WaitFor([&] { return QApplication::activePopupWidget() != nullptr; }));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    ASSERT_TRUE(WaitFor([&] { return QApplication::activePopupWidget() == nullptr; }));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog.get(),
                    Qt::Key_3, Qt::ControlModifier);
    ASSERT_TRUE(WaitFor([&] {
        return QApplication::activeWindow() == WindowOf(dialog->knotWindow()) &&
               dialog->knotWindow()->isVisible();
    })) << "Ctrl+3 did not reach the knot window";
    QTest::keyClick(dialog->knotWindow(), Qt::Key_4, Qt::ControlModifier);
    ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == map; }))
        << "Ctrl+4 did not reach the phase map";
    EXPECT_TRUE(dialog->MenuCommand(MenuId::KnotWindow)->isChecked()) << "a key closed a window";

    // Minimised, the knot window goes alone: the others stay, and it stays open.
    QWidget* knot = WindowOf(dialog->knotWindow());
    knot->showMinimized();
    ASSERT_TRUE(WaitFor([&] { return knot->isMinimized(); }));
    QTest::qWait(300); // what a window manager does to a window's group, it has done by now
    EXPECT_TRUE(dialog->isVisible() && !dialog->isMinimized()) << "the settings window went too";
    const QWidget* mapWindow = WindowOf(dialog->phaseMapWindow());
    if (mapWindow != knot) {
        EXPECT_TRUE(mapWindow->isVisible() && !mapWindow->isMinimized())
            << "the phase map went too";
    }
    EXPECT_TRUE(render->isExposed()) << "the render window went too";
    EXPECT_TRUE(dialog->MenuCommand(MenuId::KnotWindow)->isChecked())
        << "minimising closed the knot window";
    EXPECT_TRUE(dialog->MenuCommand(MenuId::PhaseMap)->isChecked())
        << "minimising closed the phase map";
    // Its key brings it back.
    QTest::keyClick(dialog.get(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_TRUE(WaitFor([&] { return !knot->isMinimized() && knot->isVisible(); }));
}
