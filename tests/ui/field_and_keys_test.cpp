// Feedback on the number fields, the keyboard (field stepping, shortcuts,
// the view keys), the wheel's limit and what the controls tell about
// themselves, on the real dialog and render window.
#include "settings_dialog_fixture.h"

#include "render/gl_render_window.h"
#include "support/menu_letters.h"
#include "support/temp_folder.h"
#include "ui/dialog/control_ids.h"
#include "ui/help/help_window.h"

#include <GL/gl.h>
#include <QClipboard>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

using namespace vorla;

namespace {

using FieldAndKeysTest = SettingsDialogTest;

bool Marked(int fieldId) {
    return SettingsDialogTest::dialog().form().Edit(fieldId)->property("problem").toBool();
}

} // namespace

TEST_F(FieldAndKeysTest, FieldsThatMakeNoPictureAreMarkedAndTheCurveKeepsTheFormsValue) {
    struct Case {
        int field;
        const char* text;
        bool marked;
        const char* tipHas; // in the tooltip when marked
    };
    const Case cases[] = {
        {ControlId::AmplitudeA, "55", false, ""},
        {ControlId::AmplitudeA, "abc", true, "not a number"},
        {ControlId::AmplitudeA, "12abc", true, "not a number"},
        {ControlId::AmplitudeA, "2e6", true, "1000000"},
        {ControlId::AmplitudeA, "1e999", true, "too large"},
        {ControlId::FrequencyX, "1e3", false, ""},
        {ControlId::FrequencyX, "1001", true, "solid band"},
        {ControlId::FrequencyX, "-", true, "not a number"},
        {ControlId::PhaseZ, "-7.5e2", false, ""},
        {ControlId::PhaseZ, "", true, "not a number"},
    };
    for (const Case& c : cases) {
        Type(c.field, QString::fromLatin1(c.text));
        EXPECT_EQ(Marked(c.field), c.marked) << c.text;
        const QString tip = dialog().form().Edit(c.field)->toolTip();
        if (c.marked) {
            EXPECT_TRUE(tip.contains(QString::fromLatin1(c.tipHas))) << tip.toStdString();
        }
        EXPECT_FALSE(tip.isEmpty());
    }
    // The curve takes what the form reads from the text, as before.
    Type(ControlId::AmplitudeA, QStringLiteral("12abc"));
    EXPECT_EQ(renderWindow().renderer.curve.amplitude[0], 0.12);
    Type(ControlId::AmplitudeA, QStringLiteral("40"));
    EXPECT_FALSE(Marked(ControlId::AmplitudeA));
    EXPECT_TRUE(dialog().form().Edit(ControlId::AmplitudeA)->styleSheet().isEmpty());
}

// A number the program writes into a field (here as File > Load does) is
// shown from its first digit, however narrow the field: read from its end,
// 139.8167 showed as "9.8167".
TEST_F(FieldAndKeysTest, ANumberTheProgramWritesIsShownFromItsFirstDigit) {
    Scene scene = dialog().document().scene();
    scene.phase = {139.8167, 112.1833, 0.0};
    scene.amplitude = {123456.789012, 100.0, 100.0};
    PutScene(scene);
    for (const int field : {ControlId::PhaseX, ControlId::PhaseY, ControlId::AmplitudeA}) {
        QLineEdit* edit = dialog().form().Edit(field);
        edit->repaint(); // where the field scrolls to is settled as it is drawn
        const QRect inside = edit->contentsRect();
        ASSERT_GT(edit->fontMetrics().horizontalAdvance(edit->text()), inside.width() / 2);
        EXPECT_EQ(edit->cursorPositionAt(QPoint(inside.left() + 3, inside.center().y())), 0)
            << edit->text().toStdString() << " does not show its first digit";
    }
    EXPECT_EQ(dialog().form().ItemText(ControlId::PhaseX), QStringLiteral("139.8167"));
}

TEST_F(FieldAndKeysTest, UpAndDownStepANumberFieldAsItsArrowsDo) {
    const std::tuple<int, const char*, const char*> cases[] = {
        {ControlId::AmplitudeB, "105.", "95."},
        {ControlId::FrequencyY, "3.", "1."},
        {ControlId::PhaseY, "95.", "85."},
    };
    for (const auto& [field, up, down] : cases) {
        const QString start = dialog().form().ItemText(field);
        QTest::keyClick(dialog().form().Edit(field), Qt::Key_Up);
        EXPECT_EQ(dialog().form().ItemText(field), QString::fromLatin1(up));
        Type(field, start);
        QTest::keyClick(dialog().form().Edit(field), Qt::Key_Down);
        EXPECT_EQ(dialog().form().ItemText(field), QString::fromLatin1(down));
        Type(field, start);
    }
    QTest::keyClick(dialog().form().Edit(ControlId::FrequencyY), Qt::Key_Up);
    EXPECT_EQ(renderWindow().renderer.curve.frequency[1], 3.0);
}

TEST_F(FieldAndKeysTest, ShiftStepsATenthAndCtrlOrPageTenTimes) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* after; // from 90 in the y phase, whose arrows step by 5
    };
    const Case cases[] = {
        {Qt::Key_Up, Qt::ShiftModifier, "90.5"},   {Qt::Key_Down, Qt::ShiftModifier, "89.5"},
        {Qt::Key_Up, Qt::ControlModifier, "140."}, {Qt::Key_Down, Qt::ControlModifier, "40."},
        {Qt::Key_PageUp, Qt::NoModifier, "140."},  {Qt::Key_PageDown, Qt::NoModifier, "40."},
    };
    for (const Case& c : cases) {
        Type(ControlId::PhaseY, QStringLiteral("90"));
        QTest::keyClick(dialog().form().Edit(ControlId::PhaseY), c.key, c.modifiers);
        EXPECT_EQ(dialog().form().ItemText(ControlId::PhaseY), QString::fromLatin1(c.after))
            << c.after;
    }
    // Ten fine steps land on the whole step, not beside it.
    Type(ControlId::PhaseY, QStringLiteral("90"));
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(dialog().form().Edit(ControlId::PhaseY), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(dialog().form().ItemText(ControlId::PhaseY), QStringLiteral("95."));
    EXPECT_EQ(renderWindow().renderer.curve.phase[1], DegreesToRadians(95.0));
}

TEST_F(FieldAndKeysTest, FileCommandsHaveTheirUsualKeys) {
    const std::pair<int, QKeySequence> keys[] = {
        {MenuId::New, QKeySequence(QStringLiteral("Ctrl+N"))},
        {MenuId::Load, QKeySequence(QStringLiteral("Ctrl+O"))},
        {MenuId::Save, QKeySequence(QStringLiteral("Ctrl+S"))},
        {MenuId::SaveAs, QKeySequence(QStringLiteral("Ctrl+Shift+S"))},
        {MenuId::ExportPicture, QKeySequence(QStringLiteral("Ctrl+E"))},
        {MenuId::Exit, QKeySequence(QStringLiteral("Ctrl+Q"))},
        {MenuId::KeysHelp, QKeySequence(QStringLiteral("F1"))},
        {MenuId::ResetView, QKeySequence(QStringLiteral("Home"))},
    };
    for (const auto& [id, key] : keys)
        EXPECT_EQ(dialog().MenuCommand(id)->shortcut(), key) << id;

    // Pressed for real: Ctrl+E opens the export's file dialog.
    FileAnswer cancel;
    AnswerFilesWith(cancel);
    QTest::keyClick(dialog().form().Edit(ControlId::AmplitudeA), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(cancel.asked, 1);
    QTest::keyClick(dialog().form().Edit(ControlId::AmplitudeA), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(cancel.asked, 2);

    // F1 shows the keys and the mouse actions, Shift+F1 the Guide: text to
    // select and copy.
    QTest::keyClick(dialog().form().Edit(ControlId::AmplitudeA), Qt::Key_F1);
    HelpWindow* help = dialog().helpWindow();
    ASSERT_TRUE(help && help->isVisible());
    const QString keyList = help->browser()->toPlainText();
    for (const char* key : {"Shift", "Wheel", "Ctrl+C", "Ctrl+Z", "Page Up", "1, 3, 7", "+, -"})
        EXPECT_TRUE(keyList.contains(QLatin1String(key))) << key << " missing from\n"
                                                          << keyList.toStdString();
    QApplication::setActiveWindow(help);
    ASSERT_TRUE(WaitFor([help] { return help->isActiveWindow(); }));
    help->browser()->setFocus();
    QTest::keyClick(help->browser(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(help->browser()->textCursor().selectionStart(), 0);
    EXPECT_EQ(help->browser()->textCursor().selectionEnd(),
              help->browser()->document()->characterCount() - 1);
    QTest::keyClick(help->browser(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("Ctrl+C")));

    QApplication::setActiveWindow(&dialog());
    ASSERT_TRUE(WaitFor([] { return dialog().isActiveWindow(); }));
    QTest::keyClick(dialog().form().Edit(ControlId::AmplitudeA), Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(help->page(), HelpWindow::Page::Guide);
    const QString guide = help->browser()->toPlainText();
    for (const char* words :
         {"trefoil", "Arf invariant", "phase map", "five steps", "video", "web page", "3-D model"})
        EXPECT_TRUE(guide.contains(QLatin1String(words))) << words;
    // Its pictures are the program's own, drawn before the page shows.
    for (const char* picture : {"guide:curve", "guide:table", "guide:projection", "guide:map"}) {
        const QImage image = help->browser()
                                 ->document()
                                 ->resource(QTextDocument::ImageResource, QUrl(picture))
                                 .value<QImage>();
        EXPECT_GT(image.width(), 100) << picture;
    }
    help->close();
    QApplication::setActiveWindow(&dialog());
}

TEST_F(FieldAndKeysTest, ViewKeysResetAndTurnInLargeSteps) {
    GLRenderWindow* window = renderWindow().window.get();
    QTest::keyClick(window, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(renderWindow().renderer.view.rotationY, 5.0);
    QTest::keyClick(window, Qt::Key_Up);
    EXPECT_DOUBLE_EQ(renderWindow().renderer.view.rotationX, 0.2);
    SetView([](ViewState& view) { view.distance = -30.0; });
    const std::string amplitude = dialog().form().ItemText(ControlId::AmplitudeA).toStdString();
    QTest::keyClick(window, Qt::Key_Home);
    EXPECT_EQ(renderWindow().renderer.view.rotationX, 0.0);
    EXPECT_EQ(renderWindow().renderer.view.rotationY, 0.0);
    EXPECT_EQ(renderWindow().renderer.view.distance, -50.0);
    EXPECT_EQ(dialog().form().ItemText(ControlId::AmplitudeA).toStdString(), amplitude);

    SetView([](ViewState& view) { view.rotationZ = 40.0; });
    dialog().MenuCommand(MenuId::ResetView)->trigger();
    EXPECT_EQ(renderWindow().renderer.view.rotationZ, 0.0);
}

TEST_F(FieldAndKeysTest, TheWheelStopsBeforeTheCameraEntersTheCurve) {
    DrawPendingFrame();
    GLRenderWindow* window = renderWindow().window.get();
    double farthest = 0.0;
    for (const Vector3& p : renderWindow().renderer.curve.points)
        farthest = std::max(farthest, std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z));
    ASSERT_GT(farthest, 5.0);
    for (int i = 0; i < 100; ++i) {
        const QPoint at(10, 10);
        QWheelEvent wheel(at, window->mapToGlobal(at), {}, QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window, &wheel);
    }
    EXPECT_LT(renderWindow().renderer.view.distance, -farthest);
    EXPECT_GT(renderWindow().renderer.view.distance, -farthest - 5.0) << "it came close";
    // Out again, step by step.
    const double closest = renderWindow().renderer.view.distance;
    QWheelEvent out(QPoint(10, 10), window->mapToGlobal(QPoint(10, 10)), {}, QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window, &out);
    EXPECT_EQ(renderWindow().renderer.view.distance, closest - 2.0);
}

TEST_F(FieldAndKeysTest, PlayWithNoAxisTickedSaysAnAxisIsNeeded) {
    QTest::mouseClick(dialog().form().Button(ControlId::Play), Qt::LeftButton);
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains(QStringLiteral("axis")));
    QTest::mouseClick(dialog().form().Button(ControlId::Play), Qt::LeftButton);
    dialog().form().Button(ControlId::SpinY)->setChecked(true);
    QTest::mouseClick(dialog().form().Button(ControlId::Play), Qt::LeftButton);
    EXPECT_EQ(Messages().size(), 1) << "with an axis ticked it just plays";
    QTest::mouseClick(dialog().form().Button(ControlId::Play), Qt::LeftButton);
}

TEST_F(FieldAndKeysTest, ControlsTellWhatTheyAreAndTextsFitWhole) {
    for (int id : {ControlId::AmplitudeA, ControlId::FrequencyZ, ControlId::PhaseY,
                   ControlId::CurveWidth, ControlId::GradientRepeat, ControlId::Speed,
                   ControlId::AxisX, ControlId::SpinZ, ControlId::StartColour}) {
        EXPECT_FALSE(dialog().form().Item(id)->accessibleName().isEmpty()) << id;
        EXPECT_FALSE(dialog().form().Item(id)->toolTip().isEmpty()) << id;
    }
    EXPECT_TRUE(
        dialog().form().Item(ControlId::AmplitudeA)->toolTip().contains(QStringLiteral("percent")));
    EXPECT_TRUE(
        dialog().form().Item(ControlId::PhaseX)->toolTip().contains(QStringLiteral("degrees")));
    int buddies = 0;
    for (QLabel* label : dialog().findChildren<QLabel*>())
        buddies += label->buddy() != nullptr;
    EXPECT_GE(buddies, 12);

    // "R: 255, G: 255, B: 255" whole in each colour field.
    for (int id : {ControlId::StartColourLabel, ControlId::MidColourLabel,
                   ControlId::BackgroundColourLabel}) {
        QLineEdit* field = dialog().form().Edit(id);
        const int needed =
            QFontMetrics(field->font()).horizontalAdvance(QStringLiteral("R: 255, G: 255, B: 255"));
        EXPECT_LE(needed, field->contentsRect().width() - 4) << id;
    }
    // One font size for every button.
    qreal size = -1.0;
    for (int id : {ControlId::BackgroundImage, ControlId::StartColour, ControlId::MidColour,
                   ControlId::BackgroundColour, ControlId::Play}) {
        const qreal points = dialog().form().Button(id)->font().pointSizeF();
        if (size < 0)
            size = points;
        EXPECT_EQ(points, size) << id;
    }
}

// Within each menu every underlined letter opens one command, and Alt+F, S
// is Save, as the menu's first letters promise.
TEST_F(FieldAndKeysTest, MenuLettersAreUniqueAndAltFSSaves) {
    QMenuBar* bar = dialog().findChild<QMenuBar*>();
    ASSERT_TRUE(bar);
    for (const std::string& clash : MenuLetterClashes(*bar))
        ADD_FAILURE() << clash;

    TempFolder folder;
    AnswerFilesWith(folder.file("by-keys.vorla"));
    QTest::keyClick(&dialog(), Qt::Key_F, Qt::AltModifier);
    ASSERT_TRUE(WaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_S);
    EXPECT_TRUE(WaitFor(
        [&] { return QFileInfo::exists(QString::fromStdString(folder.file("by-keys.vorla"))); }));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// + and - move the curve nearer and farther as the wheel does; 1, 3 and 7
// turn to the front, side and top views. From the render window and from
// the settings window outside a text field.
TEST_F(FieldAndKeysTest, PlusZoomsAndDigitsTurnToStandardViews) {
    const auto curveWidth = [] {
        EXPECT_TRUE(renderWindow().RedrawWithoutSwap());
        const int w = renderWindow().clientWidth, h = renderWindow().clientHeight;
        std::vector<std::uint8_t> pixels(std::size_t(w) * std::size_t(h) * 4);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        int left = w, right = -1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::uint8_t* p =
                    &pixels[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4];
                if (p[0] + p[1] + p[2] > 120) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        return right - left;
    };
    GLRenderWindow* window = renderWindow().window.get();
    const int before = curveWidth();
    const double distance = renderWindow().renderer.view.distance;
    QTest::keyClick(window, Qt::Key_Plus);
    EXPECT_EQ(renderWindow().renderer.view.distance, distance + 2.0);
    EXPECT_GT(curveWidth(), before) << "the curve grows on screen";
    QTest::keyClick(window, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(renderWindow().renderer.view.distance, distance);

    const struct {
        Qt::Key key;
        double rotationX, rotationY;
    } views[] = {{Qt::Key_3, 0, -90}, {Qt::Key_7, 90, 0}, {Qt::Key_1, 0, 0}};
    SetView([](ViewState& view) { view.rotationZ = 30; });
    for (const auto& view : views) {
        QTest::keyClick(window, view.key, Qt::KeypadModifier);
        EXPECT_EQ(renderWindow().renderer.view.rotationX, view.rotationX);
        EXPECT_EQ(renderWindow().renderer.view.rotationY, view.rotationY);
        EXPECT_EQ(renderWindow().renderer.view.rotationZ, 0);
    }

    // In the settings window, a field keeps its digits; elsewhere they turn the view.
    Type(ControlId::PhaseX, QStringLiteral("7"));
    EXPECT_EQ(dialog().form().ItemText(ControlId::PhaseX), QStringLiteral("7"));
    EXPECT_EQ(renderWindow().renderer.view.rotationX, 0);
    QWidget* play = dialog().form().Button(ControlId::Play);
    play->setFocus();
    QTest::keyClick(play, Qt::Key_7);
    EXPECT_EQ(renderWindow().renderer.view.rotationX, 90);
    QTest::keyClick(play, Qt::Key_Plus);
    EXPECT_EQ(renderWindow().renderer.view.distance, distance + 2.0);
    dialog().MenuCommand(MenuId::ResetView)->trigger();
}
