// The settings form driven through Qt's events on the real dialog.
#include "settings_dialog_fixture.h"

#include "ui/common/colour_swatch.h"
#include "ui/common/track_bar.h"
#include "ui/common/up_down_control.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QToolButton>

#include <cmath>

using namespace vorla;

namespace {

// Finds the arrow by its Qt object name, "up" or "down", among the children of the up-down
// control. ASSERT_TRUE returns from the function it stands in, so a missing button marks the test
// as failed and leaves only this helper; the calling test runs on.
void ClickArrow(int upDownId, const char* arrow) {
    auto* upDown = qobject_cast<UpDownControl*>(SettingsDialogTest::dialog().form().Item(upDownId));
    auto* button = upDown->findChild<QToolButton*>(QLatin1String(arrow));
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

// SetUp has just run NewScene on the dialog that all tests share, so these are the values File >
// New gives, whichever test ran before.
TEST_F(SettingsDialogTest, StartsWithTheDefaults) {
    const std::pair<int, const char*> texts[] = {
        {ControlId::AmplitudeA, "100.0"},
        {ControlId::AmplitudeB, "100.0"},
        {ControlId::AmplitudeC, "50.0"},
        {ControlId::FrequencyX, "1.0"},
        {ControlId::FrequencyY, "2.0"},
        {ControlId::FrequencyZ, "2.0"},
        {ControlId::PhaseX, "0.0"},
        {ControlId::PhaseY, "90.0"},
        {ControlId::PhaseZ, "0.0"},
        {ControlId::GradientRepeat, "1"},
        {ControlId::CurveWidth, "1"},
        {ControlId::StartColourLabel, "R: 255, G: 255, B: 255"},
        {ControlId::MidColourLabel, "R: 255, G: 255, B: 255"},
        {ControlId::BackgroundColourLabel, "R: 0, G: 0, B: 0"},
        {ControlId::Play, "Play"},
    };
    for (const auto& [id, text] : texts)
        EXPECT_EQ(dialog().form().ItemText(id), QString::fromLatin1(text)) << id;
    // Qt keeps the "[*]" in windowTitle() as the place for its modified mark and swaps it only in
    // the title on screen, so it belongs in the expected text.
    EXPECT_EQ(dialog().windowTitle(), QStringLiteral("Vorla 3D | settings[*]"));
    EXPECT_FALSE(dialog().isWindowModified());
    EXPECT_TRUE(dialog().form().IsChecked(ControlId::AxisX));
    EXPECT_TRUE(dialog().form().IsChecked(ControlId::AxisY));
    EXPECT_TRUE(dialog().form().IsChecked(ControlId::AxisZ));
    EXPECT_FALSE(dialog().form().IsChecked(ControlId::Ribbon));
    EXPECT_EQ(speedSlider()->minimum(), 1);
    EXPECT_EQ(speedSlider()->maximum(), 10);
    EXPECT_EQ(speedSlider()->value(), 1);
    EXPECT_EQ(swatch(ControlId::StartSwatch)->colour(), 0xFFFFFFu);
    EXPECT_EQ(swatch(ControlId::BackgroundSwatch)->colour(), 0u);
    // The model got the defaults: amplitudes / 100, phases in radians.
    EXPECT_EQ(renderWindow().renderer.curve.amplitude[2], 0.5);
    // Frequencies reach the model as typed, with no scaling: "2.0" stays 2.0, while the amplitude
    // "50.0" above becomes 0.5 and the phase "90.0" below becomes pi / 2.
    EXPECT_EQ(renderWindow().renderer.curve.frequency[1], 2.0);
    EXPECT_EQ(renderWindow().renderer.curve.phase[1], 1.5707963267948966);
    // isVisible() is also false for a child of a hidden window, so this check and the next say
    // something only because SetUp has made sure the dialog is shown.
    EXPECT_FALSE(dialog().form().Item(1)->isVisible());
    EXPECT_FALSE(dialog().form().Item(ControlId::TakeImage)->isVisible());
    EXPECT_TRUE(renderWindow().window);
}

// The table takes the addresses of the model's values once, before any typing. It therefore relies
// on the renderer keeping the same curve object, with changes written into it, for the whole loop.
TEST_F(SettingsDialogTest, TypingIntoEachFieldDrivesTheModel) {
    struct Case {
        int fieldId;
        double* modelValue;
        double expected; // for typed "30"
    };
    // EXPECT_EQ compares doubles exactly, so this product must round to the very value the model
    // holds; for 30 degrees that is about 0.5236.
    const double phase30 = 30.0 * 3.141592653589793 / 180;
    const Case cases[] = {
        {ControlId::AmplitudeA, &renderWindow().renderer.curve.amplitude[0], 0.3},
        {ControlId::AmplitudeB, &renderWindow().renderer.curve.amplitude[1], 0.3},
        {ControlId::AmplitudeC, &renderWindow().renderer.curve.amplitude[2], 0.3},
        {ControlId::FrequencyX, &renderWindow().renderer.curve.frequency[0], 30.0},
        {ControlId::FrequencyY, &renderWindow().renderer.curve.frequency[1], 30.0},
        {ControlId::FrequencyZ, &renderWindow().renderer.curve.frequency[2], 30.0},
        {ControlId::PhaseX, &renderWindow().renderer.curve.phase[0], phase30},
        {ControlId::PhaseY, &renderWindow().renderer.curve.phase[1], phase30},
        {ControlId::PhaseZ, &renderWindow().renderer.curve.phase[2], phase30},
    };
    for (const Case& c : cases) {
        // Read afresh for each field, because the round before has drawn a frame of its own.
        const auto frames = renderWindow().framesShown;
        Type(c.fieldId, QStringLiteral("30"));
        // Checked before the event loop turns: the model has the new value at once, and only the
        // drawing waits.
        EXPECT_EQ(*c.modelValue, c.expected) << c.fieldId;
        // Two keystrokes, one frame on the next turn of the event loop.
        EXPECT_EQ(renderWindow().framesShown, frames);
        DrawPendingFrame();
        EXPECT_EQ(renderWindow().framesShown, frames + 1) << "a change draws a frame";
        EXPECT_FALSE(renderWindow().renderer.curve.dirty) << "the frame recompiled the curve";
    }
}

// Amplitudes are divided by 100, which gives the expected numbers: "12abc" is read as 12 and gives
// 0.12, "1e2" is read with its exponent as 100 and gives 1.0, and "2,5" stops at the comma, so 2
// gives 0.02.
TEST_F(SettingsDialogTest, FieldTextThatIsNoNumberCountsAsZeroOrItsPrefix) {
    const std::pair<const char*, double> cases[] = {
        {"-", 0.0}, {"12abc", 0.12}, {"1e2", 1.0}, {"", 0.0}, {"2,5", 0.02}, {"2.5", 0.025},
    };
    for (const auto& [text, amplitude] : cases) {
        Type(ControlId::AmplitudeA, QString::fromLatin1(text));
        // The field keeps what was typed, even where the model took only a part of it or zero.
        EXPECT_EQ(dialog().form().ItemText(ControlId::AmplitudeA), QString::fromLatin1(text));
        EXPECT_EQ(renderWindow().renderer.curve.amplitude[0], amplitude) << '"' << text << '"';
    }
}

// Amplitudes and phases step by 5, frequencies by 1. The new text drops trailing zeros but keeps
// the point, as in "105.", and small results turn to an exponent of three digits: 5.05 - 5 is
// shown as "5.e-002". An empty field steps from zero, and a phase is not wrapped at 360, so "360"
// goes up to "365.".
TEST_F(SettingsDialogTest, ArrowsStepTheirField) {
    struct Case {
        int upDownId, fieldId;
        const char* before;
        const char* arrow;
        const char* after;
    };
    const Case cases[] = {
        {ControlId::AmplitudeAStep, ControlId::AmplitudeA, "100.0", "up", "105."},
        {ControlId::AmplitudeAStep, ControlId::AmplitudeA, "105.", "down", "100."},
        {ControlId::AmplitudeBStep, ControlId::AmplitudeB, "100.0", "down", "95."},
        {ControlId::AmplitudeCStep, ControlId::AmplitudeC, "50.0", "up", "55."},
        {ControlId::FrequencyXStep, ControlId::FrequencyX, "", "up", "1."},
        {ControlId::FrequencyYStep, ControlId::FrequencyY, "2.0", "down", "1."},
        {ControlId::FrequencyZStep, ControlId::FrequencyZ, "2.0", "up", "3."},
        {ControlId::PhaseXStep, ControlId::PhaseX, "5.05", "down", "5.e-002"},
        {ControlId::PhaseYStep, ControlId::PhaseY, "360", "up", "365."},
        {ControlId::PhaseZStep, ControlId::PhaseZ, "0.0", "down", "-5."},
    };
    for (const Case& c : cases) {
        // Setting the text first makes each row independent of the one before. The second row
        // starts from "105." to show that the arrows can read the format they write themselves.
        dialog().form().SetItemText(c.fieldId, QString::fromLatin1(c.before));
        ClickArrow(c.upDownId, c.arrow);
        EXPECT_EQ(dialog().form().ItemText(c.fieldId), QString::fromLatin1(c.after))
            << c.upDownId << " " << c.arrow;
    }
    // The stepped value reached the model.
    EXPECT_EQ(renderWindow().renderer.curve.phase[2], -5.0 * 3.141592653589793 / 180);
}

// Type puts the focus in the amplitude field, and the click on the arrow must leave it there.
TEST_F(SettingsDialogTest, ArrowButtonsTakeNoFocus) {
    Type(ControlId::AmplitudeA, QStringLiteral("100"));
    ClickArrow(ControlId::AmplitudeAStep, "up");
    EXPECT_EQ(QApplication::focusWidget(), dialog().form().Item(ControlId::AmplitudeA));
}

// Both fields have a lowest value of 1, but the text is corrected only when the focus leaves.
// Until then an empty field or a "0" stays as the user typed it.
TEST_F(SettingsDialogTest, EmptyIntegerFieldsApplyOneAndShowItOnlyOnceLeft) {
    for (int id : {ControlId::GradientRepeat, ControlId::CurveWidth}) {
        Type(id, QStringLiteral("7"));
        EXPECT_EQ(dialog().form().ItemText(id), QStringLiteral("7"));
        // Clearing the field and typing 5 gives 5, not 15.
        dialog().form().Edit(id)->setFocus();
        dialog().form().Edit(id)->selectAll();
        QTest::keyClick(dialog().form().Edit(id), Qt::Key_Backspace);
        // Were the 1 written in as soon as the field is empty, the next key would land behind it.
        EXPECT_EQ(dialog().form().ItemText(id), QString()) << id;
        QTest::keyClick(dialog().form().Edit(id), Qt::Key_5);
        EXPECT_EQ(dialog().form().ItemText(id), QStringLiteral("5")) << id;
        Type(id, QStringLiteral("0"));
        EXPECT_EQ(dialog().form().ItemText(id), QStringLiteral("0")) << id;
        // Leaving the field shows what applies.
        dialog()
            .form()
            .Edit(id == ControlId::GradientRepeat ? ControlId::CurveWidth
                                                  : ControlId::GradientRepeat)
            ->setFocus();
        // The typed "0" is replaced here because the focus has just moved to the other field of
        // the pair.
        EXPECT_EQ(dialog().form().ItemText(id), QStringLiteral("1")) << id;
    }
    Type(ControlId::GradientRepeat, QString());
    Type(ControlId::CurveWidth, QString());
    // The second Type took the focus from GradientRepeat but left it in CurveWidth. Both apply 1
    // all the same, so the model does not wait for the field to be left.
    EXPECT_EQ(renderWindow().renderer.curve.gradientRepeat, 1);
    EXPECT_EQ(renderWindow().renderer.curve.curveWidth, 1.0f);
    Type(ControlId::CurveWidth, QStringLiteral("4"));
    EXPECT_EQ(renderWindow().renderer.curve.curveWidth, 4.0f);
    // Digits only: a typed minus sign or letter does not get in.
    QTest::keyClicks(dialog().form().Edit(ControlId::CurveWidth), QStringLiteral("-x"));
    EXPECT_EQ(dialog().form().ItemText(ControlId::CurveWidth), QStringLiteral("4"));
}

// After NewScene the axis boxes are checked and Ribbon is not, so one click turns AxisX off and
// Ribbon on.
TEST_F(SettingsDialogTest, CheckBoxesApply) {
    QTest::mouseClick(dialog().form().Button(ControlId::AxisX), Qt::LeftButton);
    EXPECT_FALSE(renderWindow().renderer.curve.axisEnabled[0]);
    QTest::mouseClick(dialog().form().Button(ControlId::Ribbon), Qt::LeftButton);
    EXPECT_TRUE(renderWindow().renderer.view.ribbon);
    DrawPendingFrame();
    // The points are rebuilt when a frame is drawn, hence the DrawPendingFrame before this. Only
    // an even count is asked of the ribbon, not a particular number.
    EXPECT_EQ(renderWindow().renderer.curve.points.size() % 2, 0u);
}

TEST_F(SettingsDialogTest, EnterInAFieldPressesNothing) {
    Type(ControlId::AmplitudeB, QStringLiteral("80"));
    const double amplitude = renderWindow().renderer.curve.amplitude[1];
    // The frame for the typed "80" is still pending and stays so, as the event loop is not turned
    // here; the count can move only if Enter itself draws.
    const auto frames = renderWindow().framesShown;
    QTest::keyClick(dialog().form().Edit(ControlId::AmplitudeB), Qt::Key_Return);
    QTest::keyClick(dialog().form().Edit(ControlId::GradientRepeat), Qt::Key_Enter);
    EXPECT_TRUE(dialog().isVisible());
    // QDialog's Accepted is 1 and Rejected is 0, so this rules out accepting; a rejected dialog
    // would show in the visibility check above.
    EXPECT_EQ(dialog().result(), 0);
    EXPECT_EQ(renderWindow().renderer.curve.amplitude[1], amplitude);
    EXPECT_EQ(renderWindow().framesShown, frames);
    EXPECT_EQ(dialog().form().ItemText(ControlId::AmplitudeB), QStringLiteral("80"));
}

// The line edit passes Escape on to the dialog, which rejects and hides itself. That hides the
// window of the whole suite, which is why SetUp shows it again when it finds it hidden.
TEST_F(SettingsDialogTest, EscapeEndsTheDialog) {
    QTest::keyClick(dialog().form().Edit(ControlId::AmplitudeA), Qt::Key_Escape);
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(dialog().result(), int(QDialog::Rejected));
}

TEST_F(SettingsDialogTest, FocusStartsInTheFirstFieldAndFollowsTheTemplate) {
    // The fixture recorded this focus once, when the dialog first appeared; by now other tests may
    // have moved it.
    EXPECT_EQ(s_initialFocus, dialog().form().Item(ControlId::AmplitudeA));
    dialog().form().Edit(ControlId::AmplitudeA)->setFocus();
    // Tab walks the template's tab stops in order.
    const int order[] = {ControlId::AmplitudeA,      ControlId::AmplitudeB, ControlId::AmplitudeC,
                         ControlId::FrequencyX,      ControlId::FrequencyY, ControlId::FrequencyZ,
                         ControlId::PhaseX,          ControlId::PhaseY,     ControlId::PhaseZ,
                         ControlId::BackgroundImage, ControlId::AxisX,      ControlId::AxisY,
                         ControlId::AxisZ,           ControlId::StartColour};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        // The key goes to whichever widget has the focus, so after one wrong stop the walk
        // continues from there and the later stops may fail as well.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), dialog().form().Item(order[i]))
            << "after " << order[i - 1];
    }
}

TEST_F(SettingsDialogTest, SwatchesNeverTakeTheFocus) {
    for (int id : {ControlId::StartSwatch, ControlId::MidSwatch, ControlId::BackgroundSwatch}) {
        dialog().form().Edit(ControlId::AmplitudeA)->setFocus();
        QTest::mouseClick(dialog().form().Item(id), Qt::LeftButton);
        EXPECT_NE(QApplication::focusWidget(), dialog().form().Item(id));
        // NoFocus shuts out the Tab key as well as the click tried above.
        EXPECT_EQ(dialog().form().Item(id)->focusPolicy(), Qt::NoFocus);
    }
}

// Moves settings of every kind off their defaults, then triggers File > New from the menu. Should
// it ask about the unsaved changes, the fixture's DiscardChanges answers, so no box holds up the
// test.
TEST_F(SettingsDialogTest, NewSceneRestoresEveryDefault) {
    Type(ControlId::AmplitudeA, QStringLiteral("33"));
    Type(ControlId::GradientRepeat, QStringLiteral("4"));
    QTest::mouseClick(dialog().form().Button(ControlId::Ribbon), Qt::LeftButton);
    // The one setting here that New leaves alone, which is also why SetUp clears the three spin
    // boxes itself.
    dialog().form().Button(ControlId::SpinY)->setChecked(true);
    ChangeScene([](Scene& s) { s.startColour = 0x123456; });
    ChangeScene([](Scene& s) { s.backgroundColour = 0x00FF00; });
    // Set directly in the renderer, past the document, so New must clear the renderer's own flag.
    renderWindow().renderer.background.hasImage = true;
    SetView([](ViewState& view) {
        view.rotationX = 12;
        view.distance = -20;
    });
    speedSlider()->setValue(7);
    QTest::mouseClick(dialog().form().Button(ControlId::Play), Qt::LeftButton);
    // Without a running animation the checks below that New stops it would prove nothing.
    ASSERT_TRUE(dialog().animation().playing());

    dialog().MenuCommand(MenuId::New)->trigger();

    EXPECT_FALSE(dialog().animation().playing());
    EXPECT_FALSE(dialog().animation().timer().isActive());
    EXPECT_EQ(dialog().form().ItemText(ControlId::Play), QStringLiteral("Play"));
    EXPECT_EQ(dialog().form().ItemText(ControlId::AmplitudeA), QStringLiteral("100.0"));
    EXPECT_EQ(dialog().form().ItemText(ControlId::GradientRepeat), QStringLiteral("1"));
    EXPECT_FALSE(dialog().form().IsChecked(ControlId::Ribbon));
    EXPECT_FALSE(renderWindow().renderer.view.ribbon);
    EXPECT_TRUE(dialog().form().Button(ControlId::SpinY)->isChecked())
        << "the animation axes keep their state";
    EXPECT_EQ(dialog().document().scene().startColour, 0xFFFFFFu);
    EXPECT_EQ(dialog().document().scene().midColour, 0xFFFFFFu);
    EXPECT_EQ(renderWindow().renderer.background.colour, 0u);
    EXPECT_FALSE(renderWindow().renderer.background.hasImage);
    EXPECT_EQ(renderWindow().renderer.view.rotationX, 0.0);
    EXPECT_EQ(renderWindow().renderer.view.rotationY, 0.0);
    EXPECT_EQ(renderWindow().renderer.view.rotationZ, 0.0);
    EXPECT_EQ(renderWindow().renderer.view.distance, -50.0);
    EXPECT_EQ(speedSlider()->value(), 1);
    EXPECT_EQ(renderWindow().renderer.curve.amplitude[0], 1.0);
}

// Both counts are compared without a turn of the event loop, so this is about what Reset does at
// once.
TEST_F(SettingsDialogTest, ResetSettingsAloneDrawsNothing) {
    const auto frames = renderWindow().framesShown;
    const auto compilations = renderWindow().renderer.curve.compilations;
    dialog().animation().Reset();
    EXPECT_EQ(renderWindow().framesShown, frames);
    EXPECT_EQ(renderWindow().renderer.curve.compilations, compilations);
}

TEST_F(SettingsDialogTest, AboutShowsTheProgramsLines) {
    QString text, caption, licence;
    // Must be arranged before the command is triggered, since the trigger returns only when the
    // modal box has closed. The callback runs meanwhile and may therefore fill the local strings
    // by reference.
    WhenModalOpens([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box) {
            text = box->text();
            caption = box->windowTitle();
            licence = box->informativeText();
        }
        // Outside the if, so that a modal window of another type is closed too and the test fails
        // on its empty strings instead of hanging.
        modal->close();
    });
    dialog().MenuCommand(MenuId::About)->trigger();
    EXPECT_EQ(caption, QStringLiteral("Vorla 3D"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    // An ASSERT, because the lines are indexed below and a shorter text would be read past its
    // end.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral("Lissajous curves and knots generator"));
    EXPECT_EQ(lines[1], QStringLiteral("version 1.00"));
    EXPECT_TRUE(lines[2].isEmpty());
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("Author: ")));
    EXPECT_TRUE(licence.contains(QStringLiteral("GPL-3.0-or-later"))) << licence.toStdString();
}

TEST_F(SettingsDialogTest, MenuHasTheTemplatesCommands) {
    const std::pair<int, const char*> commands[] = {
        {MenuId::New, "&New"},   {MenuId::Load, "&Load"},
        {MenuId::Save, "&Save"}, {MenuId::ExportPicture, "&Export picture..."},
        {MenuId::Exit, "E&xit"}, {MenuId::About, "About"},
    };
    for (const auto& [id, text] : commands) {
        QAction* action = dialog().MenuCommand(id);
        // Stops the test at the first missing command, before the null action is used.
        ASSERT_TRUE(action) << id;
        // The "&" marks the letter reached with Alt, and QAction's text() returns it unchanged, so
        // a moved letter fails here too.
        EXPECT_EQ(action->text(), QString::fromLatin1(text));
    }
}
