// Undo and redo through the Edit menu's keys, against the real window: every
// change of the scene is one step, and undo brings back the earlier picture.
#include "settings_dialog_fixture.h"

#include "knot/analysis/knot_analysis.h"
#include "knot/table/knot_identity.h"
#include "render/frame_readback.h"
#include "render/gl_render_window.h"
#include "support/temp_folder.h"
#include "ui/form/number_text.h"
#include "ui/knot/phase_map_window.h"
#include "ui/settings_window/z_terms_window.h"

#include <QAction>
#include <QPushButton>

#include <functional>
#include <vector>

using namespace vorla;

namespace {

class UndoTest : public SettingsDialogTest {
protected:
    void SetUp() override {
        SettingsDialogTest::SetUp();
        dialog().document().undoStack().clear();
    }

    // The render window's picture once the pending frame is drawn.
    static FramePixels Picture() {
        DrawPendingFrame();
        EXPECT_TRUE(renderWindow().RedrawWithoutSwap());
        return ReadFrameRgbTopDown(renderWindow().clientWidth, renderWindow().clientHeight);
    }

    // The keys as a user presses them, with the focus where it is.
    static void Press(QKeySequence::StandardKey key) {
        const QKeySequence sequence(key);
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &dialog();
        QTest::keySequence(target, sequence);
        DrawPendingFrame();
    }
    static void PressRedoWith(QKeyCombination keys) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &dialog();
        QTest::keyClick(target, keys.key(), keys.keyboardModifiers());
        DrawPendingFrame();
    }

    static QUndoStack& Steps() { return dialog().document().undoStack(); }
};

TEST_F(UndoTest, AMistypedFieldComesBackWithItsPicture) {
    for (const QString& typed : {QStringLiteral("q"), QString()}) {
        const FramePixels before = Picture();
        Type(ControlId::FrequencyX, typed);
        EXPECT_EQ(dialog().document().scene().frequency[0], 0.0) << typed.toStdString();
        ASSERT_NE(Picture(), before) << "the flat curve shows";

        Press(QKeySequence::Undo); // focus still in the field
        EXPECT_EQ(dialog().form().ItemText(ControlId::FrequencyX), QStringLiteral("1."));
        EXPECT_EQ(dialog().document().scene().frequency[0], 1.0);
        EXPECT_EQ(Picture(), before) << typed.toStdString();
    }
}

TEST_F(UndoTest, APresetIsUndoneAndRedoneByItsKeys) {
    const FramePixels before = Picture();
    dialog().MenuCommand(MenuId::FirstPreset)->trigger();
    const FramePixels preset = Picture();
    ASSERT_NE(preset, before);
    const QString presetName = dialog().MenuCommand(MenuId::FirstPreset)->text();
    EXPECT_EQ(dialog().MenuCommand(MenuId::Undo)->text(),
              QStringLiteral("&Undo Preset %1").arg(presetName));

    Press(QKeySequence::Undo);
    EXPECT_EQ(Picture(), before);
    EXPECT_EQ(dialog().form().ItemText(ControlId::FrequencyZ), QStringLiteral("2."));

    // Both redo keys.
    for (QKeyCombination redo : {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y}) {
        PressRedoWith(redo);
        EXPECT_EQ(Picture(), preset);
        Press(QKeySequence::Undo);
        EXPECT_EQ(Picture(), before);
    }
}

TEST_F(UndoTest, TypingInOneFieldIsOneStepUntilTheFieldIsLeft) {
    Type(ControlId::FrequencyY, QStringLiteral("3"));
    QTest::keyClicks(dialog().form().Edit(ControlId::FrequencyY), QStringLiteral("7"));
    EXPECT_EQ(dialog().document().scene().frequency[1], 37.0);
    EXPECT_EQ(Steps().count(), 1);
    EXPECT_EQ(dialog().MenuCommand(MenuId::Undo)->text(), QStringLiteral("&Undo y frequency"));

    // Another field, then back: new steps.
    Type(ControlId::PhaseX, QStringLiteral("15"));
    Type(ControlId::FrequencyY, QStringLiteral("5"));
    EXPECT_EQ(Steps().count(), 3);

    Press(QKeySequence::Undo);
    EXPECT_EQ(dialog().form().ItemText(ControlId::FrequencyY), QStringLiteral("37."));
    Press(QKeySequence::Undo);
    Press(QKeySequence::Undo);
    EXPECT_EQ(dialog().form().ItemText(ControlId::FrequencyY), QStringLiteral("2."));
    EXPECT_EQ(dialog().form().ItemText(ControlId::PhaseX), QStringLiteral("0."));
    EXPECT_FALSE(Steps().canUndo());

    // Typing that ends where it began leaves no step.
    Type(ControlId::AmplitudeA, QStringLiteral("5"));
    QTest::keyClick(dialog().form().Edit(ControlId::AmplitudeA), Qt::Key_Backspace);
    QTest::keyClicks(dialog().form().Edit(ControlId::AmplitudeA), QStringLiteral("100"));
    EXPECT_FALSE(Steps().canUndo());
}

TEST_F(UndoTest, EveryKindOfChangeIsOneStep) {
    QTest::mouseClick(dialog().form().Button(ControlId::Ribbon), Qt::LeftButton);
    QTest::mouseClick(dialog().form().Button(ControlId::AxisZ), Qt::LeftButton);
    ChangeScene([](Scene& s) { s.startColour = 0x0000FF; });
    dialog().form().Edit(ControlId::PhaseY)->setFocus();
    dialog().form().StepField(ControlId::PhaseY, 5);
    dialog().form().StepField(ControlId::PhaseY, 5);
    EXPECT_EQ(Steps().count(), 5);
    EXPECT_EQ(dialog().form().ItemText(ControlId::PhaseY), QStringLiteral("100."));

    while (Steps().canUndo())
        Press(QKeySequence::Undo);
    EXPECT_TRUE(SameContent(dialog().document().scene(), Scene{}));
    EXPECT_FALSE(dialog().form().IsChecked(ControlId::Ribbon));
    EXPECT_TRUE(dialog().form().IsChecked(ControlId::AxisZ));
    EXPECT_FALSE(dialog().isWindowModified());
}

TEST_F(UndoTest, UndoAcrossSaveMarksTheSceneModified) {
    TempFolder folder;
    Type(ControlId::FrequencyZ, QStringLiteral("5"));
    AnswerFilesWith(folder.file("undo.vorla"));
    dialog().MenuCommand(MenuId::Save)->trigger();
    ASSERT_FALSE(dialog().isWindowModified());

    Press(QKeySequence::Undo);
    EXPECT_TRUE(dialog().isWindowModified());
    PressRedoWith(Qt::CTRL | Qt::Key_Y);
    EXPECT_FALSE(dialog().isWindowModified()) << "back at what was saved";
    Press(QKeySequence::Undo);

    // Load is a step too, and its undo brings back the scene before it.
    Type(ControlId::AmplitudeB, QStringLiteral("60"));
    dialog().files().OpenScene(QString::fromStdString(folder.file("undo.vorla")));
    EXPECT_EQ(dialog().form().ItemText(ControlId::FrequencyZ), QStringLiteral("5."));
    EXPECT_FALSE(dialog().isWindowModified());
    Press(QKeySequence::Undo);
    EXPECT_EQ(dialog().form().ItemText(ControlId::AmplitudeB), QStringLiteral("60."));
    EXPECT_EQ(dialog().form().ItemText(ControlId::FrequencyZ), QStringLiteral("2."));
    EXPECT_TRUE(dialog().isWindowModified());
}

// The document owns the view: what turns it in the window, in the menu or by
// Play lands there at once, with no step and no unsaved change, and a Load's
// undo brings back the view the Load replaced, in the window too.
TEST_F(UndoTest, EveryTurnOfTheViewIsTheDocumentsAndLoadsUndoBringsItBack) {
    TempFolder folder;
    AnswerFilesWith(folder.file("view.vorla"));
    dialog().MenuCommand(MenuId::Save)->trigger();
    const auto showsTheDocumentsView = [] {
        const Scene& scene = dialog().document().scene();
        const ViewState& view = renderWindow().renderer.view;
        return scene.rotationX == view.rotationX && scene.rotationY == view.rotationY &&
               scene.rotationZ == view.rotationZ && scene.distance == view.distance;
    };
    GLRenderWindow* window = renderWindow().window.get();
    const QPoint at(100, 100);
    const struct {
        const char* what;
        std::function<void()> turn;
    } turns[] = {
        {"key", [&] { QTest::keyClick(window, Qt::Key_Up); }},
        {"drag",
         [&] {
             QTest::mousePress(window, Qt::LeftButton, {}, at);
             QTest::mouseMove(window, at + QPoint(30, 10));
             QTest::mouseRelease(window, Qt::LeftButton, {}, at + QPoint(30, 10));
         }},
        {"wheel",
         [&] {
             QWheelEvent wheel(at, window->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton,
                               Qt::NoModifier, Qt::NoScrollPhase, false);
             QCoreApplication::sendEvent(window, &wheel);
         }},
        {"menu", [] { dialog().MenuCommand(MenuId::TopView)->trigger(); }},
        {"play",
         [] {
             dialog().form().SetChecked(ControlId::SpinZ, true);
             dialog().animation().Step();
             dialog().form().SetChecked(ControlId::SpinZ, false);
         }},
    };
    for (const auto& turn : turns) {
        const ViewState before = renderWindow().renderer.view;
        turn.turn();
        const ViewState& after = renderWindow().renderer.view;
        EXPECT_TRUE(after.rotationX != before.rotationX || after.rotationY != before.rotationY ||
                    after.rotationZ != before.rotationZ || after.distance != before.distance)
            << turn.what;
        EXPECT_TRUE(showsTheDocumentsView()) << turn.what;
    }
    EXPECT_EQ(Steps().count(), 0);
    EXPECT_FALSE(dialog().isWindowModified());

    const ViewState turned = renderWindow().renderer.view;
    dialog().files().OpenScene(QString::fromStdString(folder.file("view.vorla")));
    EXPECT_EQ(renderWindow().renderer.view.rotationX, 0.0);
    EXPECT_EQ(renderWindow().renderer.view.distance, -50.0);
    EXPECT_TRUE(showsTheDocumentsView());
    Press(QKeySequence::Undo);
    EXPECT_EQ(renderWindow().renderer.view.rotationX, turned.rotationX);
    EXPECT_EQ(renderWindow().renderer.view.rotationZ, turned.rotationZ);
    EXPECT_EQ(renderWindow().renderer.view.distance, turned.distance);
    EXPECT_TRUE(showsTheDocumentsView());
}

} // namespace

namespace {

class NoProgress final : public ExportProgress {
public:
    bool Continue(int) override { return true; }
};

} // namespace

// Presets > Find a knot...: the fields take the smooth table's curve of the
// knot as one step, z terms and all for a knot no Lissajous curve gives; a
// name the table does not know is said and changes nothing.
TEST_F(UndoTest, FindAKnotFillsTheFieldsAsOneStepOrSaysWhyNot) {
    QString told;
    DialogQuestions& questions = dialog().questions;
    questions.showMessage = [&told](QWidget*, const QString& message) { told = message; };
    questions.showProgress = [](QWidget*, const QString&, int) {
        return std::unique_ptr<ExportProgress>(new NoProgress);
    };
    const struct {
        const char* typed;
        const char* told;  // empty: found
        const char* named; // what the curve found is named
        bool terms;        // whether it has z terms
    } cases[] = {
        {"3_1", "", "3_1", true},
        {"7_1", "", "7_1", true},
        {"5_99", "\"5_99\" is not a knot of the table", "", false},
        {"mirror image of 5_2", "", "mirror image of 5_2", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        told.clear();
        const Scene before = dialog().document().scene();
        const int steps = Steps().index();
        questions.askKnotName = [&c](QWidget*) { return std::optional(QString(c.typed)); };
        dialog().MenuCommand(MenuId::FindKnot)->trigger();
        if (*c.told) {
            EXPECT_TRUE(told.contains(QString::fromUtf8(c.told))) << told.toStdString();
            EXPECT_EQ(Steps().index(), steps);
            EXPECT_EQ(dialog().document().scene(), before);
            continue;
        }
        EXPECT_TRUE(told.isEmpty()) << told.toStdString();
        ASSERT_EQ(Steps().index(), steps + 1);
        const Scene& found = dialog().document().scene();
        EXPECT_EQ(found.zTerms.empty(), !c.terms);
        const KnotAnalysis analysis = AnalyzeKnot(KnotCurveOf(found));
        ASSERT_TRUE(analysis.identity);
        EXPECT_EQ(IdentityText(*analysis.identity), c.named);
        EXPECT_EQ(dialog().form().ItemText(ControlId::FrequencyX),
                  QString::fromStdString(FormatFieldNumber(found.frequency[0])));
        Press(QKeySequence::Undo);
        EXPECT_EQ(dialog().document().scene(), before);
    }
}

// View > Z terms: adding, typing into and removing a term are one step
// each; a frequency that is not a whole number from 1 is marked and not
// taken; the curve drawn and the knot named follow.
TEST_F(UndoTest, ZTermsAreEditedAsStepsAndShapeTheCurve) {
    dialog().MenuCommand(MenuId::ZTerms)->trigger();
    ZTermsWindow* terms = dialog().zTermsWindow();
    ASSERT_TRUE(terms);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(terms));
    // The trefoil's shadow and z without its term: a curve that meets itself.
    Scene scene = dialog().document().scene();
    scene.frequency = {2, 3, 2};
    scene.phase = {30, 0, 112.5};
    scene.amplitude = {100, 100, 108.239};
    dialog().document().Change(QStringLiteral("shadow"), scene);
    const int start = Steps().index();
    const FramePixels before = Picture();

    terms->addButton()->click();
    EXPECT_EQ(Steps().index(), start + 1);
    ASSERT_EQ(dialog().document().scene().zTerms.size(), 1u);
    EXPECT_TRUE(terms->field(0, 0)->isVisible());
    EXPECT_EQ(renderWindow().renderer.curve.zTerms.size(), 1u);

    const auto type = [&](int which, const QString& text) {
        QLineEdit* edit = terms->field(0, which);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        dialog().document().BreakMerging();
    };
    type(0, QStringLiteral("83.548"));
    type(2, QStringLiteral("150"));
    EXPECT_EQ(Steps().index(), start + 3);
    EXPECT_EQ(dialog().document().scene().zTerms[0], (ZTerm{83.548, 1, 150}));
    const KnotAnalysis trefoil = AnalyzeKnot(KnotCurveOf(dialog().document().scene()));
    ASSERT_TRUE(trefoil.identity) << trefoil.reason;
    EXPECT_EQ(IdentityText(*trefoil.identity), "3_1");
    EXPECT_NE(Picture(), before);
    // The phase map shows the Lissajous curves, and says it leaves the term out.
    dialog().MenuCommand(MenuId::PhaseMap)->trigger();
    ASSERT_TRUE(dialog().phaseMapWindow());
    EXPECT_TRUE(dialog().phaseMapWindow()->chamberLine().contains(
        QStringLiteral("without the curve's 1 z term")))
        << dialog().phaseMapWindow()->chamberLine().toStdString();
    dialog().MenuCommand(MenuId::PhaseMap)->trigger();

    // 2.5 closes no curve: marked, and the scene keeps frequency 1.
    terms->field(0, 1)->setText(QStringLiteral("2.5"));
    EXPECT_EQ(dialog().document().scene().zTerms[0].frequency, 1.0);
    EXPECT_FALSE(terms->field(0, 1)->styleSheet().isEmpty());
    EXPECT_EQ(Steps().index(), start + 3);

    terms->removeButton(0)->click();
    EXPECT_TRUE(dialog().document().scene().zTerms.empty());
    EXPECT_FALSE(terms->field(0, 0)->isVisible());
    Press(QKeySequence::Undo);
    ASSERT_EQ(dialog().document().scene().zTerms.size(), 1u);
    EXPECT_EQ(terms->field(0, 0)->text(), QStringLiteral("83.548"));
    for (int i = 0; i < 3; ++i)
        Press(QKeySequence::Undo);
    EXPECT_TRUE(dialog().document().scene().zTerms.empty());
    EXPECT_EQ(Picture(), before);
    terms->close();
}
