// The settings form's cost: a text change in a numeric field to the swapped
// frame, against a bare recompilation plus a bare frame in the same loop; and
// process start to the first frame on screen.
#include "curve/curve_model.h"
#include "render/gl_render_window.h"
#include "render/render_window.h"
#include "render/scene_drawing.h"
#include "support/paired_timing.h"
#include "ui/vorla3d_dlg.h"

#include <QLineEdit>
#include <QOpenGLContext>
#include <QTest>

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

namespace {

void BM_FieldChangeToFrame(benchmark::State& state) {
    auto dialog = std::make_unique<CVorla3DDlg>();
    dialog->OnInitDialog();
    dialog->show();
    if (!renderWindow.window || !QTest::qWaitForWindowExposed(renderWindow.window.get())) {
        state.SkipWithError("no render window");
        return;
    }
    GLRenderWindow* window = renderWindow.window.get();
    QOpenGLContext* context = renderWindow.renderingContext.get();
    PairedTiming timing;
    bool swing = false;
    for (auto _ : state) {
        swing = !swing;
        const auto t0 = PairedTiming::Clock::now();
        dialog->Edit(1020)->setText(swing ? QStringLiteral("3") : QStringLiteral("1.0"));
        glFinish();
        const auto t1 = PairedTiming::Clock::now();
        // The bare work of the same change: the setter, the recompilation, one frame.
        curveModel.SetFrequencies(swing ? 3.0 : 1.0, 2.0, 2.0);
        RenderFrame();
        context->swapBuffers(window);
        glFinish();
        timing.addProgram(t0, t1);
        timing.addBare(t1, PairedTiming::Clock::now());
    }
    timing.report(state);
    dialog.reset();
}
BENCHMARK(BM_FieldChangeToFrame)->Unit(benchmark::kMillisecond);

// Wall time from starting the probe process to its first frame on screen.
void BM_StartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        FILE* probe = popen(STARTUP_PROBE_PATH " 2>/dev/null", "r");
        if (!probe) {
            state.SkipWithError("cannot start the probe");
            return;
        }
        char line[64] = {};
        const bool ok =
            std::fgets(line, sizeof line, probe) && std::string(line) == "first-frame\n";
        const auto t1 = std::chrono::steady_clock::now();
        pclose(probe);
        if (!ok) {
            state.SkipWithError("the probe drew no frame");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
