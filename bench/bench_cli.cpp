// vorla3d-cli as whole processes against bare_egl_render doing the same work,
// run alternately (the order swapping each time) with no display: one picture
// (median time and peak memory of each side) and frame sequences.
#include "support/process_run.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace vorla;

namespace {

// Program and bare run in turn; the one that goes first alternates.
// beforeEach runs before every run of either.
void Paired(
    benchmark::State& state, const std::vector<std::string>& program,
    const std::vector<std::string>& bare, int frames,
    const std::function<void()>& beforeEach = [] {}) {
    std::vector<double> programTimes, bareTimes, programPeak, barePeak;
    bool programFirst = true;
    for (auto _ : state) {
        Run p, b;
        if (programFirst) {
            beforeEach();
            p = RunProcess(program);
            beforeEach();
            b = RunProcess(bare);
        } else {
            beforeEach();
            b = RunProcess(bare);
            beforeEach();
            p = RunProcess(program);
        }
        programFirst = !programFirst;
        if (!p.ok || !b.ok) {
            state.SkipWithError(p.ok ? "the bare program failed" : "vorla3d-cli failed");
            return;
        }
        programTimes.push_back(p.seconds);
        bareTimes.push_back(b.seconds);
        programPeak.push_back(p.peakMiB);
        barePeak.push_back(b.peakMiB);
        state.SetIterationTime(p.seconds);
    }
    const double pm = Median(programTimes), bm = Median(bareTimes);
    state.counters["program_ms"] = 1e3 * pm;
    state.counters["bare_ms"] = 1e3 * bm;
    state.counters["ratio"] = pm / bm;
    state.counters["program_peak_MiB"] = Median(programPeak);
    state.counters["bare_peak_MiB"] = Median(barePeak);
    if (frames > 1) {
        state.counters["program_fps"] = frames / pm;
        state.counters["bare_fps"] = frames / bm;
    }
}

void BM_OnePicturePng(benchmark::State& state) {
    const std::string size = std::to_string(state.range(0)) + "x" + std::to_string(state.range(1));
    TempFolder folder;
    Paired(state, {VORLA3D_CLI_PATH, "render", "--size", size, "-o", folder.file("cli.png")},
           {BARE_RENDER_PATH, std::to_string(state.range(0)), std::to_string(state.range(1)), "1",
            folder.file("bare"), "png"},
           1);
}
BENCHMARK(BM_OnePicturePng)
    ->Args({640, 480})
    ->Args({1920, 1080})
    ->Iterations(7)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// 60 frames at 1920 x 1080, turning as Play does, into an empty folder: a
// sequence is written anew, not over the frames of the run before (where
// ext4 allocates each replaced file's blocks at once, which a rename over a
// file pays more for than a truncation does).
void BM_FrameSequence1920x1080(benchmark::State& state, const char* format) {
    TempFolder folder;
    const std::string ext = format;
    const auto emptyFolder = [&folder] {
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            std::filesystem::remove(entry.path());
    };
    Paired(state,
           {VORLA3D_CLI_PATH, "render", "--size", "1920x1080", "--frames", "60", "--spin", "0,1,0",
            "-o", folder.file("cli_%04d." + ext)},
           {BARE_RENDER_PATH, "1920", "1080", "60", folder.file("bare"), ext}, 60, emptyFolder);
}
BENCHMARK_CAPTURE(BM_FrameSequence1920x1080, bmp, "bmp")
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FrameSequence1920x1080, png, "png")
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The same 60 frames encoded as a video against written as a PNG sequence,
// both by vorla3d-cli ("program" is the video, "bare" the PNG frames); the
// peak memory of 60 and 240 frames shows that a video's does not grow with
// its length.
void BM_Video1920x1080(benchmark::State& state, const char* format) {
    TempFolder folder;
    const std::string frames = std::to_string(state.range(0));
    const auto emptyFolder = [&folder] {
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            std::filesystem::remove(entry.path());
    };
    Paired(state,
           {VORLA3D_CLI_PATH, "render", "--size", "1920x1080", "--frames", frames, "--spin",
            "0,1,0", "-o", folder.file(std::string("spin.") + format)},
           {VORLA3D_CLI_PATH, "render", "--size", "1920x1080", "--frames", frames, "--spin",
            "0,1,0", "-o", folder.file("png_%04d.png")},
           int(state.range(0)), emptyFolder);
}
BENCHMARK_CAPTURE(BM_Video1920x1080, mp4, "mp4")
    ->Arg(60)
    ->Arg(240)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Video1920x1080, webm, "webm")
    ->Arg(60)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The animated GIF on its own: two drawing passes, the palette, the LZW coding.
void BM_SpinGif640x480(benchmark::State& state) {
    TempFolder folder;
    for (auto _ : state) {
        const Run run = RunProcess({VORLA3D_CLI_PATH, "render", "--frames", "60", "--spin", "0,6,0",
                                    "-o", folder.file("spin.gif")});
        if (!run.ok) {
            state.SkipWithError("vorla3d-cli failed");
            return;
        }
        state.SetIterationTime(run.seconds);
        state.counters["fps"] = 60 / run.seconds;
        state.counters["peak_MiB"] = run.peakMiB;
    }
}
BENCHMARK(BM_SpinGif640x480)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
