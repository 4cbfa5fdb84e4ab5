// The colour choosers through Qt's colour dialog, and the animation control.
#include "settings_dialog_fixture.h"

#include "ui/common/colour_swatch.h"
#include "ui/common/track_bar.h"
#include "ui/document/scene_animation.h"
#include "ui/form/colour_text.h"

#include <QAbstractButton>
#include <QColorDialog>

using namespace vorla;

namespace {

// Answers the colour dialog that the next click opens.
void AnswerColourDialog(QColor colour, bool accept, QColor* initial = nullptr,
                        QString* title = nullptr) {
    WhenModalOpens([=](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        if (title)
            *title = dialog->windowTitle();
        if (initial)
            *initial = dialog->currentColor();
        dialog->setCurrentColor(colour);
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
}

} // namespace

TEST_F(SettingsDialogTest, ChosenColoursReachLabelSwatchAndCurve) {
    struct Case {
        int buttonId, labelId;
        ColourSwatch* swatch;
        const char* title; // the chooser says which colour it sets
    };
    const Case cases[] = {
        {ControlId::StartColour, ControlId::StartColourLabel, swatch(ControlId::StartSwatch),
         "Start colour of the gradient"},
        {ControlId::MidColour, ControlId::MidColourLabel, swatch(ControlId::MidSwatch),
         "Midpoint colour of the gradient"},
        {ControlId::BackgroundColour, ControlId::BackgroundColourLabel,
         swatch(ControlId::BackgroundSwatch), "Background colour"},
    };
    for (const Case& c : cases) {
        const auto frames = renderWindow().framesShown;
        QString title;
        AnswerColourDialog(QColor(0, 128, 255), true, nullptr, &title);
        QTest::mouseClick(dialog().form().Button(c.buttonId), Qt::LeftButton);
        EXPECT_EQ(title, QLatin1String(c.title));
        EXPECT_EQ(dialog().form().ItemText(c.labelId), QStringLiteral("R: 0, G: 128, B: 255"))
            << c.buttonId;
        EXPECT_EQ(c.swatch->colour(), 0x00FF8000u) << c.buttonId;
        DrawPendingFrame();
        EXPECT_EQ(renderWindow().framesShown, frames + 1) << c.buttonId;
    }
    EXPECT_EQ(dialog().document().scene().startColour, 0x00FF8000u);
    EXPECT_EQ(renderWindow().renderer.curve.startColour[0], 0.0f);
    EXPECT_EQ(renderWindow().renderer.curve.startColour[1], float(128 / 255.0));
    EXPECT_EQ(renderWindow().renderer.curve.startColour[2], 1.0f);
    EXPECT_EQ(renderWindow().renderer.curve.midColour[1], float(128 / 255.0));
    EXPECT_EQ(renderWindow().renderer.background.colour, 0x00FF8000u);
}

TEST_F(SettingsDialogTest, CancelInTheColourDialogChangesNothing) {
    const int steps = dialog().document().undoStack().count();
    AnswerColourDialog(QColor(10, 20, 30), false);
    QTest::mouseClick(dialog().form().Button(ControlId::BackgroundColour), Qt::LeftButton);
    EXPECT_EQ(renderWindow().renderer.background.colour, 0u);
    EXPECT_EQ(dialog().document().scene().backgroundColour, 0u);
    EXPECT_EQ(dialog().form().ItemText(ControlId::BackgroundColourLabel),
              QStringLiteral("R: 0, G: 0, B: 0"));
    EXPECT_EQ(dialog().document().undoStack().count(), steps);
}

TEST_F(SettingsDialogTest, BackgroundColourReplacesAShownPicture) {
    renderWindow().renderer.background.hasImage = true;
    AnswerColourDialog(QColor(1, 2, 3), true);
    QTest::mouseClick(dialog().form().Button(ControlId::BackgroundColour), Qt::LeftButton);
    EXPECT_FALSE(renderWindow().renderer.background.hasImage);
    EXPECT_EQ(renderWindow().renderer.background.colour, 0x030201u);
}

TEST_F(SettingsDialogTest, TheChooserStartsFromTheCurrentColour) {
    ChangeScene([](Scene& s) { s.startColour = 0x00336699; });
    QColor initial;
    AnswerColourDialog(QColor(0x99, 0x66, 0x33), true, &initial);
    QTest::mouseClick(dialog().form().Button(ControlId::StartColour), Qt::LeftButton);
    EXPECT_EQ(initial, QColor(0x99, 0x66, 0x33));
    // Choosing the colour already set still stores, rewrites and applies.
    EXPECT_EQ(dialog().form().ItemText(ControlId::StartColourLabel),
              QStringLiteral("R: 153, G: 102, B: 51"));
}

TEST_F(SettingsDialogTest, CustomColoursAreSharedBetweenChoosers) {
    QColorDialog::setCustomColor(3, QColor(9, 8, 7));
    QColor offered;
    WhenModalOpens([&](QWidget* modal) {
        offered = QColorDialog::customColor(3);
        modal->close();
    });
    QTest::mouseClick(dialog().form().Button(ControlId::BackgroundColour), Qt::LeftButton);
    EXPECT_EQ(offered, QColor(9, 8, 7));
    QColorDialog::setCustomColor(3, Qt::white);
}

TEST(AnimationInterval, EveryTrackbarPosition) {
    const int expected[] = {500, 250, 166, 125, 100, 83, 71, 62, 55, 50};
    for (int position = 1; position <= 10; ++position)
        EXPECT_EQ(AnimationInterval(position), expected[position - 1]) << position;
}

TEST_F(SettingsDialogTest, PlayUsesTheTrackbarsIntervalAndPauseStops) {
    for (int position : {1, 3, 7, 10}) {
        speedSlider()->setValue(position);
        QTest::mouseClick(dialog().form().Button(ControlId::Play), Qt::LeftButton);
        EXPECT_TRUE(dialog().animation().playing());
        EXPECT_TRUE(dialog().animation().timer().isActive());
        EXPECT_EQ(dialog().animation().timer().interval(), AnimationInterval(position));
        EXPECT_EQ(dialog().form().ItemText(ControlId::Play), QStringLiteral("Pause"));
        QTest::mouseClick(dialog().form().Button(ControlId::Play), Qt::LeftButton);
        EXPECT_FALSE(dialog().animation().playing());
        EXPECT_FALSE(dialog().animation().timer().isActive());
        EXPECT_EQ(dialog().form().ItemText(ControlId::Play), QStringLiteral("Play"));
    }
}

TEST_F(SettingsDialogTest, KeysAndMouseReleaseOnTheTrackbarChangeTheRunningSpeed) {
    QTest::mouseClick(dialog().form().Button(ControlId::Play), Qt::LeftButton);
    ASSERT_EQ(dialog().animation().timer().interval(), 500);
    TrackBar* slider = speedSlider();
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(slider->value(), 2);
    EXPECT_EQ(dialog().animation().timer().interval(), AnimationInterval(2));
    // A click on the groove, right of the handle: the mouse release takes the speed.
    QTest::mouseClick(slider, Qt::LeftButton, {},
                      QPoint(slider->width() - 3, slider->height() / 2));
    EXPECT_GT(slider->value(), 2);
    EXPECT_EQ(dialog().animation().timer().interval(), AnimationInterval(slider->value()));
    QTest::mouseClick(dialog().form().Button(ControlId::Play), Qt::LeftButton);
}

TEST_F(SettingsDialogTest, TimerStepsTurnOnlyTheTickedAxes) {
    dialog().form().Button(ControlId::SpinX)->setChecked(true);
    dialog().form().Button(ControlId::SpinZ)->setChecked(true);
    SetView([](ViewState& view) { view.rotationX = 359.0; });
    const auto frames = renderWindow().framesShown;
    const auto compilations = renderWindow().renderer.curve.compilations;
    speedSlider()->setValue(10);
    QTest::mouseClick(dialog().form().Button(ControlId::Play), Qt::LeftButton);
    EXPECT_TRUE(WaitFor([] { return renderWindow().renderer.view.rotationX >= 362.0; }));
    QTest::mouseClick(dialog().form().Button(ControlId::Play), Qt::LeftButton);
    EXPECT_EQ(renderWindow().renderer.view.rotationY, 0.0);
    EXPECT_EQ(renderWindow().renderer.view.rotationZ,
              renderWindow().renderer.view.rotationX - 359.0)
        << "no wrap past 360";
    EXPECT_GE(renderWindow().framesShown, frames + 3);
    EXPECT_EQ(renderWindow().renderer.curve.compilations, compilations)
        << "animation frames reuse the list";

    // With no axis ticked a step still draws, and the view stays.
    dialog().form().Button(ControlId::SpinX)->setChecked(false);
    dialog().form().Button(ControlId::SpinZ)->setChecked(false);
    const double x = renderWindow().renderer.view.rotationX;
    const auto before = renderWindow().framesShown;
    dialog().animation().Step();
    EXPECT_EQ(renderWindow().renderer.view.rotationX, x);
    EXPECT_EQ(renderWindow().framesShown, before + 1);
}

// The colour shows in the render window while the dialog is open; Cancel
// brings the scene's colour back and leaves no step to undo.
TEST_F(SettingsDialogTest, TheColourChooserPreviewsLiveAndCancelRestores) {
    const Scene before = dialog().document().scene();
    const int steps = dialog().document().undoStack().count();
    float previewBlue = -1, previewRed = -1;
    std::uint32_t documentDuringPreview = 0;
    WhenModalOpens([&](QWidget* modal) {
        auto* chooser = qobject_cast<QColorDialog*>(modal);
        if (!chooser) {
            modal->close();
            return;
        }
        chooser->setCurrentColor(QColor(0, 0, 255));
        QCoreApplication::processEvents();
        previewRed = renderWindow().renderer.curve.startColour[0];
        previewBlue = renderWindow().renderer.curve.startColour[2];
        documentDuringPreview = dialog().document().scene().startColour;
        chooser->reject();
    });
    QTest::mouseClick(dialog().form().Button(ControlId::StartColour), Qt::LeftButton);
    EXPECT_EQ(previewRed, 0.0f);
    EXPECT_EQ(previewBlue, 1.0f);
    EXPECT_EQ(documentDuringPreview, before.startColour) << "a preview is no change";
    EXPECT_EQ(dialog().document().scene().startColour, before.startColour);
    EXPECT_EQ(renderWindow().renderer.curve.startColour[0],
              float(RedOf(before.startColour) / 255.0));
    EXPECT_EQ(dialog().document().undoStack().count(), steps);
}
