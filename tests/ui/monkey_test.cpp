// A seeded stream of random user events on the settings window and the render
// window: clicks, keys, typed text, the wheel, drags, the slider, the menu
// commands other than Exit, with the file, option and colour dialogs answered
// or cancelled. After every event the program must be alive and its curve
// must be what the fields say. VORLA_MONKEY_EVENTS sets the count (default
// 1000; 10000 for a long run), VORLA_MONKEY_SEED the seed.
#include "settings_dialog_fixture.h"

#include "render/gl_render_window.h"
#include "support/jpeg_writer.h"
#include "support/temp_folder.h"
#include "ui/common/track_bar.h"
#include "ui/dialog/control_ids.h"
#include "ui/knot/knot_window.h"

#include <QColorDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWheelEvent>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>

using namespace vorla;

namespace {

int FromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

class MonkeyTest : public SettingsDialogTest {
protected:
    void TearDown() override {
        if (dialog().animation().playing())
            dialog().animation().Toggle();
        if (dialog().knotWindow() != nullptr)
            dialog().knotWindow()->close();
        SettingsDialogTest::TearDown();
    }

    // What the fields say, against what the curve model holds.
    static std::string ModelMismatch() {
        const CurveInputs in = CurveInputsOf(dialog().document().scene());
        for (int a = 0; a < 3; ++a) {
            const std::size_t i = std::size_t(a);
            if (renderWindow().renderer.curve.amplitude[a] != in.amplitude[i])
                return "amplitude " + std::to_string(a);
            if (renderWindow().renderer.curve.frequency[a] != in.frequency[i])
                return "frequency " + std::to_string(a);
            if (renderWindow().renderer.curve.phase[a] != DegreesToRadians(in.phaseDegrees[i]))
                return "phase " + std::to_string(a);
            if (renderWindow().renderer.curve.axisEnabled[a] != in.axisEnabled[i])
                return "axis " + std::to_string(a);
            if (renderWindow().renderer.curve.startColour[a] != in.startColour[i] ||
                renderWindow().renderer.curve.midColour[a] != in.midColour[i])
                return "colour";
        }
        if (renderWindow().renderer.curve.gradientRepeat != std::max(in.gradientRepeat, 1))
            return "repeat";
        if (renderWindow().renderer.curve.curveWidth != float(in.curveWidth))
            return "width";
        return {};
    }
};

} // namespace

TEST_F(MonkeyTest, RandomEventsKeepTheProgramAliveAndTheCurveTrue) {
    const int events = FromEnvironment("VORLA_MONKEY_EVENTS", 1000);
    const unsigned seed = unsigned(FromEnvironment("VORLA_MONKEY_SEED", 20261216));
    std::mt19937 random(seed);
    const auto pick = [&random](int n) { return int(random() % unsigned(n)); };
    TempFolder folder;
    QDir::setCurrent(QString::fromStdString(folder.path().string()));
    ASSERT_TRUE(WriteBytes(folder.file("not-a-scene.vorla"), "short"));

    // Files: cancelled, or a file of the folder (some of them not what the
    // command wants).
    const char* const files[] = {
        "a.vorla",   "not-a-scene.vorla", "picture.png", "picture.bmp", "model.stl",
        "model.obj", "knot.svg",          "knot.pdf",    "missing.jpg", "no/such/folder/x.vorla",
        "spin.mp4",  "spin.webm",         "spin.gif",    "page.html"};
    dialog().questions.chooseFile = [&](QWidget*,
                                        const FileDialogRequest&) -> std::optional<QString> {
        if (pick(4) == 0)
            return std::nullopt;
        return QString::fromStdString(folder.file(files[pick(std::size(files))]));
    };
    dialog().questions.askModelOptions = [&](QWidget*, const ModelExportOptions&) {
        if (pick(3) == 0)
            return std::optional<ModelExportOptions>();
        return std::optional<ModelExportOptions>(
            {10.0 + pick(100), 0.2 + pick(40) / 10.0, pick(10) / 10.0});
    };
    dialog().questions.askDiagramOptions = [&](QWidget*, const DiagramExportOptions&) {
        if (pick(3) == 0)
            return std::optional<DiagramExportOptions>();
        return std::optional<DiagramExportOptions>(
            {100.0 + pick(400), pick(2) == 0, pick(2) == 0, pick(2) == 0});
    };
    dialog().questions.askAnimationOptions = [&](QWidget*, const AnimationExportOptions&,
                                                 bool canSpin, int) {
        if (pick(3) == 0)
            return std::optional<AnimationExportOptions>();
        return std::optional<AnimationExportOptions>(
            {canSpin && pick(2) ? AnimationMotion::Spin : AnimationMotion::PhaseMorph, 1 + pick(4),
             QSize(2 + 2 * pick(80), 2 + 2 * pick(60)), 1.0 + pick(50), AnimationFormat(pick(4))});
    };
    struct RandomCancel final : ExportProgress {
        std::function<int(int)> pick;
        bool Continue(int) override { return pick(4) != 0; }
    };
    dialog().questions.showProgress = [&](QWidget*, const QString&, int) {
        auto progress = std::make_unique<RandomCancel>();
        progress->pick = pick;
        return std::unique_ptr<ExportProgress>(std::move(progress));
    };
    dialog().questions.askFusedChoice = [&](QWidget*, const QString&, double) {
        return FusedChoice(pick(3));
    };
    dialog().questions.askUnsavedChoice = [&](QWidget*, const QString&) {
        return UnsavedChoice(pick(3));
    };
    dialog().questions.askPictureChoice = [&](QWidget*, const QString&) {
        return PictureChoice(pick(3));
    };
    // Message boxes, About and the colour dialog: answered as they open.
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto* colours = qobject_cast<QColorDialog*>(modal)) {
            colours->setCurrentColor(QColor::fromRgb(random() & 0xFFFFFF));
            pick(2) ? colours->accept() : colours->reject();
        } else {
            modal->close();
        }
    });
    answerer.start(15);

    const int fields[] = {ControlId::AmplitudeA,     ControlId::AmplitudeB, ControlId::AmplitudeC,
                          ControlId::FrequencyX,     ControlId::FrequencyY, ControlId::FrequencyZ,
                          ControlId::PhaseX,         ControlId::PhaseY,     ControlId::PhaseZ,
                          ControlId::GradientRepeat, ControlId::CurveWidth};
    const int buttons[] = {ControlId::AxisX,
                           ControlId::AxisY,
                           ControlId::AxisZ,
                           ControlId::Ribbon,
                           ControlId::SpinX,
                           ControlId::SpinY,
                           ControlId::SpinZ,
                           ControlId::Play,
                           ControlId::StartColour,
                           ControlId::MidColour,
                           ControlId::BackgroundColour,
                           ControlId::BackgroundImage};
    const int steppers[] = {ControlId::AmplitudeAStep, ControlId::FrequencyYStep,
                            ControlId::PhaseZStep};
    const int menu[] = {MenuId::New,
                        MenuId::Load,
                        MenuId::Save,
                        MenuId::SaveAs,
                        MenuId::ResetView,
                        MenuId::ExportPicture,
                        MenuId::ExportModel,
                        MenuId::ExportDiagram,
                        MenuId::ExportAnimation,
                        MenuId::ExportWebPage,
                        MenuId::About,
                        MenuId::KnotWindow,
                        MenuId::TubeView,
                        MenuId::FirstPreset,
                        MenuId::FirstPreset + 1,
                        MenuId::FirstPreset + 3};
    const QString texts[] = {QStringLiteral("-"),
                             QStringLiteral("e"),
                             QStringLiteral(","),
                             QStringLiteral("1e3"),
                             QStringLiteral("abc"),
                             QStringLiteral(""),
                             QStringLiteral("0"),
                             QStringLiteral("2.5"),
                             QStringLiteral("-7"),
                             QStringLiteral("1e308"),
                             QStringLiteral("3"),
                             QStringLiteral("7"),
                             QString(300, QLatin1Char('9')),
                             QStringLiteral("12abc"),
                             QStringLiteral("0.001")};
    const Qt::Key keys[] = {Qt::Key_Up,   Qt::Key_Down,      Qt::Key_Left,   Qt::Key_Right,
                            Qt::Key_Home, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return,
                            Qt::Key_Tab,  Qt::Key_Minus,     Qt::Key_E,      Qt::Key_5};

    GLRenderWindow* window = renderWindow().window.get();
    ASSERT_NE(window, nullptr);
    double spent[10] = {};
    int counts[10] = {};
    for (int event = 0; event < events; ++event) {
        const int kind = pick(10);
        const auto start = std::chrono::steady_clock::now();
        // Keys go to the settings window, as a user's would after clicking it.
        if (kind <= 2)
            QApplication::setActiveWindow(&dialog());
        switch (kind) {
        case 0:
        case 1:
            Type(fields[pick(std::size(fields))], texts[pick(std::size(texts))]);
            break;
        case 2:
            QTest::keyClick(dialog().form().Edit(fields[pick(std::size(fields))]),
                            keys[pick(std::size(keys))]);
            break;
        case 3:
            QTest::mouseClick(dialog().form().Button(buttons[pick(std::size(buttons))]),
                              Qt::LeftButton);
            break;
        case 4: {
            QWidget* stepper = dialog().form().Item(steppers[pick(std::size(steppers))]);
            QTest::mouseClick(stepper, Qt::LeftButton, {},
                              QPoint(stepper->width() / 2, pick(2) ? 2 : stepper->height() - 2));
            break;
        }
        case 5: {
            const int id = menu[pick(std::size(menu))];
            dialog().MenuCommand(id)->trigger();
            break;
        }
        case 6: {
            const QPoint at(pick(window->width()), pick(window->height()));
            QWheelEvent wheel(at, window->mapToGlobal(at), {}, QPoint(0, (pick(5) - 2) * 60),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(window, &wheel);
            break;
        }
        case 7: {
            const QPoint from(pick(window->width()), pick(window->height()));
            const QPoint to(pick(window->width()), pick(window->height()));
            QTest::mousePress(window, Qt::LeftButton, {}, from);
            QTest::mouseMove(window, to);
            QTest::mouseRelease(window, Qt::LeftButton, {}, to);
            break;
        }
        case 8:
            QTest::keyClick(window, keys[pick(4)]);
            break;
        default:
            speedSlider()->setValue(1 + pick(10));
            QTest::keyClick(speedSlider(), pick(2) ? Qt::Key_Right : Qt::Key_PageUp);
            break;
        }
        QCoreApplication::processEvents();
        spent[kind] +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++counts[kind];
        ASSERT_TRUE(dialog().isVisible() || !dialog().isHidden()) << "event " << event;
        const std::string mismatch = ModelMismatch();
        ASSERT_TRUE(mismatch.empty())
            << "event " << event << " (kind " << kind << ", seed " << seed << "): the curve's "
            << mismatch << " is not what the fields say";
    }
    answerer.stop();
    for (int k = 0; k < 10; ++k)
        std::printf("kind %d: %d events, %.1f ms each\n", k, counts[k],
                    counts[k] ? 1e3 * spent[k] / counts[k] : 0.0);
}
