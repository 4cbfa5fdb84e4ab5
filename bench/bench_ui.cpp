// Inside the running window program against the same work in a plain process
// without Qt (plain_window_work, on the same display): a field change to the
// finished frame, and sampling plus display-list build. And process start to
// the first frame on screen.
#include "curve/curve_model.h"
#include "render/gl_render_window.h"
#include "render/render_window.h"
#include "render/scene_apply.h"
#include "render/scene_drawing.h"
#include "support/process_run.h"
#include "ui/dialog/control_ids.h"
#include "ui/document/settings_form.h"
#include "ui/settings_window/vorla3d_dlg.h"

#include <QLineEdit>
#include <QOpenGLContext>
#include <QTest>

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

using namespace vorla;

namespace {

std::vector<double> RunPlainProcess(const char* mode, int width, int height, int iterations) {
    const std::string command = std::string(PLAIN_WINDOW_WORK_PATH) + " " + mode + " " +
                                std::to_string(width) + " " + std::to_string(height) + " " +
                                std::to_string(iterations);
    std::vector<double> times;
    FILE* plain = popen(command.c_str(), "r");
    if (!plain)
        return times;
    for (double ms; std::fscanf(plain, "%lf", &ms) == 1;)
        times.push_back(ms);
    pclose(plain);
    return times;
}

// The running window program against the same work in a plain process
// without Qt: rounds of each, alternating, each side's median per change.
template <typename ProgramStep>
void CompareWithPlainProcess(benchmark::State& state, const char* plainMode,
                             ProgramStep programStep) {
    auto dialog = std::make_unique<CVorla3DDlg>();
    dialog->OnInitDialog();
    dialog->show();
    RenderWindow& renderWindow = dialog->renderWindow();
    if (!renderWindow.window || !QTest::qWaitForWindowExposed(renderWindow.window.get())) {
        state.SkipWithError("no render window");
        return;
    }
    while (renderWindow.framesShown == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    constexpr int kRounds = 6, kPerRound = 25;
    std::vector<double> program, plain;
    bool up = false;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            for (int i = 0; i < kPerRound; ++i) {
                const auto start = std::chrono::steady_clock::now();
                up = !up;
                programStep(*dialog, up);
                const std::chrono::duration<double, std::milli> took =
                    std::chrono::steady_clock::now() - start;
                program.push_back(took.count());
            }
            const std::vector<double> times = RunPlainProcess(plainMode, renderWindow.clientWidth,
                                                              renderWindow.clientHeight, kPerRound);
            if (times.size() != kPerRound) {
                state.SkipWithError("the plain process failed");
                return;
            }
            plain.insert(plain.end(), times.begin(), times.end());
        }
    }
    state.counters["program_ms"] = Median(program);
    state.counters["plain_ms"] = Median(plain);
    state.counters["ratio"] = Median(program) / Median(plain);
    dialog.reset();
}

// A text change in the frequency field to the frame swapped onto the screen.
void BM_FieldChangeToFrame(benchmark::State& state) {
    CompareWithPlainProcess(state, "frame", [](CVorla3DDlg& dialog, bool up) {
        const RenderWindow& renderWindow = dialog.renderWindow();
        const std::uint64_t shown = renderWindow.framesShown;
        dialog.form()
            .Edit(ControlId::FrequencyX)
            ->setText(up ? QStringLiteral("3") : QStringLiteral("1"));
        while (renderWindow.framesShown == shown)
            QCoreApplication::processEvents();
        glFinish();
    });
}
BENCHMARK(BM_FieldChangeToFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

// The curve's sampling and display list after a frequency change, inside the
// running window program.
void BM_SamplingAndListInProgram(benchmark::State& state) {
    Scene scene;
    CompareWithPlainProcess(state, "list", [&scene](CVorla3DDlg& dialog, bool up) {
        scene.frequency[0] = up ? 3.0 : 1.0;
        RenderWindow& renderWindow = dialog.renderWindow();
        SceneRenderer& renderer = renderWindow.renderer;
        renderWindow.MakeContextCurrent();
        ApplyToCurveModel(scene, renderer.curve);
        renderer.curveList.Get(renderer.curve, scene.ribbon);
        glFinish();
    });
}
BENCHMARK(BM_SamplingAndListInProgram)->Iterations(1)->Unit(benchmark::kMillisecond);

// Wall time from starting the probe process to its first frame on screen,
// interleaved with the bare reference (bare_egl_render drawing one 640x480
// picture into a PNG file, start to exit; the one that goes first
// alternates), and the probe's stages: loading and linking before main(),
// the Qt application, the settings dialog, and showing the windows up to the
// first frame.
void BM_StartToFirstFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> program, bare, beforeMain, application, dialog, firstFrame;
    const std::string picture = "/tmp/vorla3d-bench-start-" + std::to_string(getpid());
    const auto runBare = [&] {
        const Run run = RunProcess({BARE_RENDER_PATH, "640", "480", "1", picture, "png"});
        bare.push_back(1e3 * run.seconds);
        return run.ok;
    };
    for (auto _ : state) {
        const bool bareFirst = program.size() % 2 == 1;
        if (bareFirst && !runBare()) {
            state.SkipWithError("the bare program failed");
            return;
        }
        const auto t0 = Clock::now();
        FILE* probe = popen(STARTUP_PROBE_PATH " 2>/dev/null", "r");
        if (!probe) {
            state.SkipWithError("cannot start the probe");
            return;
        }
        long long mainNs = 0;
        double stages[3] = {};
        const bool ok = std::fscanf(probe, "first-frame %lld %lf %lf %lf", &mainNs, &stages[0],
                                    &stages[1], &stages[2]) == 4;
        const auto t1 = Clock::now();
        pclose(probe);
        if (!ok) {
            state.SkipWithError("the probe drew no frame");
            return;
        }
        if (!bareFirst && !runBare()) {
            state.SkipWithError("the bare program failed");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        program.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        beforeMain.push_back(double(mainNs - t0.time_since_epoch().count()) / 1e6);
        application.push_back(stages[0]);
        dialog.push_back(stages[1]);
        firstFrame.push_back(stages[2]);
    }
    std::remove((picture + "_0000.png").c_str());
    state.counters["program_ms"] = Median(program);
    state.counters["bare_ms"] = Median(bare);
    state.counters["ratio"] = Median(program) / Median(bare);
    state.counters["before_main_ms"] = Median(beforeMain);
    state.counters["application_ms"] = Median(application);
    state.counters["dialog_ms"] = Median(dialog);
    state.counters["show_to_frame_ms"] = Median(firstFrame);
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);

} // namespace
