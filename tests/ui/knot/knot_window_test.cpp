// View > Knot and the Presets menu on the real settings window.
#include "ui/settings_dialog_fixture.h"

#include "knot/analysis/knot_presets.h"
#include "render/gl_render_window.h"
#include "ui/dialog/control_ids.h"
#include "ui/knot/knot_window.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

using namespace vorla;

namespace {

class KnotWindowTest : public SettingsDialogTest {};

} // namespace

TEST_F(KnotWindowTest, PresetsFillTheFieldsAndTheKnotWindowFollows) {
    dialog().MenuCommand(MenuId::KnotWindow)->trigger();
    ASSERT_TRUE(dialog().knotWindow() != nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog().knotWindow()));
    const auto analysed = [] { return WaitFor([] { return !dialog().knotWindow()->busy(); }); };
    ASSERT_TRUE(analysed());
    // File > New's curve: y and z share the frequency 2.
    EXPECT_TRUE(dialog().knotWindow()->text().contains(QStringLiteral("Meets itself.")));
    EXPECT_FALSE(dialog().knotWindow()->showsDiagram());

    struct Case {
        int preset;
        const char* polynomial;
        const char* name;
    };
    for (const Case& c : {Case{1, "2 - 3t + 2t²", "5₂\n"}, Case{2, "-2 + 5t - 2t²", "6₁\n"},
                          Case{0, "Alexander polynomial: 1\n", "the unknot"}}) {
        dialog().MenuCommand(MenuId::FirstPreset + c.preset)->trigger();
        ASSERT_TRUE(analysed());
        const QString text = dialog().knotWindow()->text();
        EXPECT_TRUE(text.contains(QStringLiteral("A knot."))) << text.toStdString();
        for (const char* heading : {"The curve", "Which knot", "Closest strands",
                                    "Knot polynomials", "t and s are two moments"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(heading))) << heading;
        EXPECT_TRUE(dialog().knotWindow()->showsDiagram());
        // The unknot has no crossings for a table to draw.
        EXPECT_EQ(dialog().knotWindow()->showsTableDrawing(), c.preset != 0) << c.name;
        EXPECT_EQ(text.contains(QStringLiteral("The knot as a table draws it")), c.preset != 0);
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.polynomial))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("The knot: ") + QString::fromUtf8(c.name)))
            << text.toStdString();
        const KnotPreset& preset = KnotPresets()[std::size_t(c.preset)];
        EXPECT_EQ(dialog().document().scene().frequency, preset.frequency);
        EXPECT_EQ(renderWindow().renderer.curve.frequency[0], preset.frequency[0]);
    }

    // A typed change reaches the window as it is applied.
    Type(ControlId::FrequencyY, QStringLiteral("2.5"));
    ASSERT_TRUE(analysed());
    EXPECT_TRUE(dialog().knotWindow()->text().contains(QStringLiteral("Does not close.")));
    EXPECT_TRUE(dialog().knotWindow()->text().contains(QStringLiteral("not a whole number")))
        << dialog().knotWindow()->text().toStdString();
    dialog().knotWindow()->close();
}

// View > Knot is a switch: ticked while the window shows, unticked when the
// window is closed; the window opens beside the settings window, on screen.
TEST_F(KnotWindowTest, ViewKnotShowsAndHidesTheWindowBesideTheSettings) {
    QAction* knot = dialog().MenuCommand(MenuId::KnotWindow);
    ASSERT_TRUE(knot->isCheckable());
    knot->trigger();
    ASSERT_TRUE(dialog().knotWindow() != nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog().knotWindow()));
    EXPECT_TRUE(knot->isChecked());
    const QRect settings = dialog().frameGeometry();
    const QRect window = dialog().knotWindow()->frameGeometry();
    EXPECT_FALSE(window.intersects(settings)) << "over the settings window";
    const QRect screen = dialog().screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(dialog().knotWindow()->geometry())) << "off the screen";

    knot->trigger(); // unticked: hidden
    EXPECT_FALSE(knot->isChecked());
    EXPECT_FALSE(dialog().knotWindow()->isVisible());
    knot->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog().knotWindow()));
    dialog().knotWindow()->close(); // by its title bar
    EXPECT_FALSE(knot->isChecked());
    ASSERT_TRUE(WaitFor([] { return !dialog().knotWindow()->busy(); }));
}

// The knot window follows the settings window: when it moves, and when the
// render window grows and pushes it aside; it never covers it.
TEST_F(KnotWindowTest, TheKnotWindowFollowsTheSettingsWindow) {
    dialog().MenuCommand(MenuId::KnotWindow)->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog().knotWindow()));
    const QRect screen = dialog().screen()->availableGeometry();
    const auto apart = [] {
        return !dialog().knotWindow()->frameGeometry().intersects(dialog().frameGeometry());
    };
    EXPECT_TRUE(apart());

    QWindow* render = renderWindow().window.get();
    const QSize renderSize = render->size();
    for (const QSize size : {QSize(800, 520), renderSize}) {
        render->resize(size);
        ASSERT_TRUE(WaitFor([&] { return render->size() == size; }));
        EXPECT_TRUE(WaitFor([&] {
            return !dialog().frameGeometry().intersects(render->frameGeometry()) && apart();
        })) << size.width()
            << "x" << size.height();
        EXPECT_TRUE(screen.contains(dialog().knotWindow()->frameGeometry()));
    }

    const QPoint before = dialog().knotWindow()->pos();
    dialog().move(dialog().pos() + QPoint(0, 40));
    EXPECT_TRUE(WaitFor([&] { return dialog().knotWindow()->pos() != before; }));
    EXPECT_TRUE(apart());
    dialog().move(dialog().pos() - QPoint(0, 40));
    dialog().knotWindow()->close();
    ASSERT_TRUE(WaitFor([] { return !dialog().knotWindow()->busy(); }));
}

// From its smallest width to 1600 px, at its smallest height and a tall one,
// no picture of the knot window covers its text or another picture.
TEST_F(KnotWindowTest, NoPictureCoversTextAtAnySize) {
    dialog().MenuCommand(MenuId::FirstPreset + 1)->trigger(); // 5_2: both pictures
    dialog().MenuCommand(MenuId::KnotWindow)->setChecked(true);
    KnotWindow* window = dialog().knotWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_TRUE(WaitFor([&] { return !window->busy(); }));
    ASSERT_TRUE(window->showsDiagram() && window->showsTableDrawing());
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    for (const int height : {least.height(), 900}) {
        for (int width = least.width(); width <= 1600; width += 40) {
            window->resize(width, height);
            QCoreApplication::processEvents();
            std::vector<const QLabel*> pictures, texts;
            for (const QLabel* label : window->findChildren<QLabel*>())
                if (label->isVisible())
                    (label->pixmap().isNull() ? texts : pictures).push_back(label);
            ASSERT_EQ(pictures.size(), 2u) << width << "x" << height;
            const auto place = [&](const QLabel* label) {
                return QRect(label->mapTo(window, QPoint(0, 0)), label->size());
            };
            for (const QLabel* picture : pictures) {
                // The picture itself, centred in its label.
                const QSize shown = picture->pixmap().deviceIndependentSize().toSize();
                QRect drawn(QPoint(0, 0), shown);
                drawn.moveCenter(place(picture).center());
                for (const QLabel* text : texts)
                    EXPECT_FALSE(drawn.intersects(place(text)))
                        << "at " << width << "x" << height << " a picture covers \""
                        << text->text().left(40).toStdString() << "\"";
                for (const QLabel* other : pictures) {
                    if (other == picture)
                        continue;
                    EXPECT_FALSE(place(picture).intersects(place(other)))
                        << "at " << width << "x" << height << " the pictures overlap";
                }
            }
        }
    }
    window->close();
}
