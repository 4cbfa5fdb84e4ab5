// The printable model: built, checked and written as binary STL against one
// fwrite of as many bytes; the clearance check alone; and a frame of the tube
// view against a ribbon frame, drawn offscreen on the command line's EGL
// context (no display needed).
#include "curve/curve_model.h"
#include "mesh/mesh_files.h"
#include "mesh/tube_model.h"
#include "render/egl_canvas.h"
#include "render/render_state.h"
#include "render/scene_apply.h"
#include "render/scene_drawing.h"
#include "render/scene_renderer.h"
#include "support/paired_timing.h"
#include "support/temp_folder.h"

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <numbers>

using namespace vorla;

namespace {

Scene KnotScene() {
    Scene scene;
    scene.amplitude = {100, 100, 100};
    scene.frequency = {3, 2, 7};
    scene.phase = {40.107, 11.459, 0};
    return scene;
}

void BM_ModelToStlAgainstFwrite(benchmark::State& state) {
    TempFolder folder;
    const std::string path = folder.file("model.stl"), barePath = folder.file("bare.stl");
    PairedTiming timing;
    std::size_t triangles = 0;
    for (auto _ : state) {
        const auto t0 = PairedTiming::Clock::now();
        const Result<TubeModel> model = PrepareTubeModel(KnotScene(), {});
        if (!model) {
            state.SkipWithError(model.error().c_str());
            return;
        }
        const TubeMesh mesh = BuildModelTube(*model);
        const Status written = WriteMeshFile(path, mesh);
        const auto t1 = PairedTiming::Clock::now();
        triangles = mesh.triangles.size();
        // The bare side: the same number of bytes in one fwrite.
        std::vector<std::uint8_t> bytes(84 + 50 * triangles, 1);
        const auto t2 = PairedTiming::Clock::now();
        std::FILE* file = std::fopen(barePath.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
        const auto t3 = PairedTiming::Clock::now();
        timing.addProgram(t0, t1);
        timing.addBare(t2, t3);
        if (!written.ok)
            state.SkipWithError(written.error.c_str());
    }
    timing.report(state);
    state.counters["triangles"] = double(triangles);
}
BENCHMARK(BM_ModelToStlAgainstFwrite)->Unit(benchmark::kMillisecond);

void BM_ClearanceCheck6285(benchmark::State& state) {
    LissajousCurve curve;
    curve.n = {3, 2, 7};
    curve.phase = {40.107 * std::numbers::pi / 180, 11.459 * std::numbers::pi / 180, 0};
    for (auto _ : state)
        benchmark::DoNotOptimize(FindStrandClearance(curve, 0.13, 6285));
}
BENCHMARK(BM_ClearanceCheck6285)->Unit(benchmark::kMillisecond);

// Frames of the tube view and of the ribbon, alternately, on a clean model.
void BM_TubeFrameAgainstRibbon(benchmark::State& state) {
    const Result<std::unique_ptr<EglCanvas>> canvas = EglCanvas::Create();
    const int width = int(state.range(0)), height = int(state.range(1));
    const Status ready = canvas ? (*canvas)->Resize(width, height) : canvas.status();
    if (!ready) {
        state.SkipWithError(ready.error.c_str());
        return;
    }
    InitRenderState();
    SetViewportProjection(width, height);
    Scene scene = KnotScene();
    scene.curveWidth = 3;
    SceneRenderer renderer;
    ViewState& viewState = renderer.view;
    ApplyToCurveModel(scene, renderer.curve);
    // Both lists compiled before the loop: every measured frame is on a clean model.
    viewState.ribbon = true;
    RenderFrame(renderer);
    PairedTiming timing; // program: tube; bare: ribbon
    for (auto _ : state) {
        viewState.ribbon = false;
        viewState.tube = true;
        const auto t0 = PairedTiming::Clock::now();
        RenderFrame(renderer);
        glFinish();
        const auto t1 = PairedTiming::Clock::now();
        viewState.tube = false;
        viewState.ribbon = true;
        RenderFrame(renderer);
        glFinish();
        timing.addProgram(t0, t1);
        timing.addBare(t1, PairedTiming::Clock::now());
    }
    timing.report(state);
    renderer.ReleaseGlObjects();
}
BENCHMARK(BM_TubeFrameAgainstRibbon)
    ->Args({640, 480})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
