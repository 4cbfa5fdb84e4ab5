// The knot analysis as the knot window pays it on every change of the
// fields, its parts, a drag across the phase map, the census's rate on one
// core and on all, the chambers of the phase torus, and vorla3d-cli knot as a
// whole process against vorla3d-cli --version.
#include "diagram/knot_pictures.h"
#include "knot/analysis/knot_analysis.h"
#include "knot/analysis/knot_answers.h"
#include "knot/analysis/knot_solver.h"
#include "knot/analysis/polyline_analysis.h"
#include "knot/census/knot_census.h"
#include "knot/census/phase_map.h"
#include "knot/geometry/lissajous_diagram.h"
#include "knot/geometry/strand_clearance.h"
#include "knot/invariants/alexander.h"
#include "knot/invariants/table_drawing.h"
#include "knot/table/knot_identity.h"

#include "support/paired_timing.h"
#include "support/process_run.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numbers>
#include <thread>

using namespace vorla;

namespace {

KnotCurve Curve(double a, double b, double c) {
    KnotCurve curve;
    curve.frequency = {a, b, c};
    curve.phaseDegrees = {20.0, 50.0, 0.0};
    curve.amplitude = {1.0, 1.0, 1.0};
    return curve;
}

void BM_AnalyzeKnot(benchmark::State& state) {
    const KnotCurve curve =
        Curve(double(state.range(0)), double(state.range(1)), double(state.range(2)));
    std::size_t crossings = 0;
    for (auto _ : state) {
        const KnotAnalysis a = AnalyzeKnot(curve);
        crossings = a.diagram ? a.diagram->crossings.size() : 0;
        benchmark::DoNotOptimize(a);
    }
    state.counters["crossings"] = double(crossings);
}
BENCHMARK(BM_AnalyzeKnot)
    ->Args({3, 4, 7})
    ->Args({3, 5, 7})
    ->Args({4, 5, 7})
    ->Args({5, 7, 11})
    ->Args({7, 11, 13})
    ->Unit(benchmark::kMicrosecond);

// The stages of one analysis of 5, 7, 11.
void BM_Parts_5_7_11(benchmark::State& state) {
    const KnotAnalysis whole = AnalyzeKnot(Curve(5, 7, 11));
    const ClosedCurve loop = *whole.loop;
    for (auto _ : state) {
        switch (state.range(0)) {
        case 0:
            benchmark::DoNotOptimize(ProjectAlong(loop, 2));
            break;
        case 1:
            benchmark::DoNotOptimize(ComputeAlexander(whole.identity->invariants.simplified));
            break;
        case 2:
            benchmark::DoNotOptimize(FindStrandClearance(LissajousCurveOf(loop), 0.2, 24 * 23));
            break;
        case 3:
            benchmark::DoNotOptimize(ComputeInvariants(whole.diagram->diagram));
            break;
        default:
            benchmark::DoNotOptimize(
                IdentifyKnot(whole.identity->invariants, KnotNameTable::BuiltIn()));
            break;
        }
    }
    const char* const labels[] = {"crossings", "alexander of the simplified diagram", "clearance",
                                  "simplify+homfly+jones", "name lookup and sums"};
    state.SetLabel(labels[state.range(0)]);
}
BENCHMARK(BM_Parts_5_7_11)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// The Alexander polynomial of a raw diagram of 11, 13, 17 seen along z:
// 2 * 11 * 13 - 11 - 13 = 262 crossings, as large as the diagrams the atlas
// of 19, 20, 21 still simplifies only to.
void BM_AlexanderOf262Crossings(benchmark::State& state) {
    ClosedCurve curve;
    curve.n = {11, 13, 17};
    curve.phase = {0.3 * std::numbers::pi, 0.7 * std::numbers::pi, 0.0};
    const KnotDiagram raw = ProjectAlong(curve, 2).diagram;
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeAlexander(raw));
    state.counters["crossings"] = double(raw.crossingCount());
}
BENCHMARK(BM_AlexanderOf262Crossings)->Unit(benchmark::kMillisecond);

// The simplified diagram laid out as a table draws it: once per chamber
// the knot window enters, for the curves at 20, 50, 0.
void BM_TableDrawing(benchmark::State& state) {
    const KnotAnalysis whole =
        AnalyzeKnot(Curve(double(state.range(0)), double(state.range(1)), double(state.range(2))));
    const KnotDiagram& simplified = whole.identity->invariants.simplified;
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawAsTable(simplified));
    state.counters["crossings"] = double(simplified.crossingCount());
}
BENCHMARK(BM_TableDrawing)
    ->Args({3, 4, 5})
    ->Args({5, 7, 11})
    ->Args({4, 9, 11})
    ->Unit(benchmark::kMillisecond);

// The census up to 7, 9 and 11 (first argument) on one thread and on all
// (second argument 1 and 0).
void BM_Census(benchmark::State& state) {
    const int maxFrequency = int(state.range(0));
    const int threads = state.range(1) == 0 ? int(std::thread::hardware_concurrency()) : 1;
    long analysed = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        analysed = RunCensus(maxFrequency, threads).analysed;
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["threads"] = threads;
    state.counters["analyses_per_s"] = double(analysed) / seconds;
}
// Three runs each on one thread and on all: "spread" is (slowest - fastest)
// / fastest, which must stay small now that no clock or thread decides work.
BENCHMARK(BM_Census)
    ->Args({7, 1})
    ->Args({7, 0})
    ->Args({9, 1})
    ->Args({9, 0})
    ->Args({11, 0})
    ->Iterations(1)
    ->Repetitions(3)
    ->ComputeStatistics(
        "spread",
        [](const std::vector<double>& v) {
            const auto [low, high] = std::minmax_element(v.begin(), v.end());
            return (*high - *low) / *low;
        },
        benchmark::StatisticUnit::kPercentage)
    ->Unit(benchmark::kMillisecond);

// The chambers of the largest triples of a census up to 20 (the costliest to
// cut), and the phase map of 3,4,7 before identification.
void BM_PhaseChambers(benchmark::State& state) {
    const std::array<int, 3> n = {int(state.range(0)), int(state.range(1)), int(state.range(2))};
    std::size_t chambers = 0;
    for (auto _ : state)
        chambers = PhaseChambers(n).size();
    state.counters["chambers"] = double(chambers);
}
BENCHMARK(BM_PhaseChambers)
    ->Args({3, 4, 7})
    ->Args({17, 19, 20})
    ->Args({19, 17, 20})
    ->Args({1, 19, 20})
    ->Unit(benchmark::kMillisecond);

void BM_PhaseMapBeforeIdentification_3_4_7(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(*PhaseMapOf({3, 4, 7}));
}
BENCHMARK(BM_PhaseMapBeforeIdentification_3_4_7)->Unit(benchmark::kMillisecond);

// 200 steps of a drag along a line across the 5,7,11 phase square, each as
// the knot window takes it: the analysis (from the answers when the chamber
// or diagram is known) and its pictures, the table drawing only when its
// layout is known (it follows off the step otherwise; "table_p95_ms" is
// that layout and drawing, for a step that had to leave it). Arg 1: the map worked out into
// the answers first, as the phase map does in the background; arg 0: empty
// answers, filled as the drag goes; "new_p95_ms" is over the steps into a
// chamber not known yet that simplifies to 30 crossings or fewer.
void BM_PhaseDragStep(benchmark::State& state) {
    const bool filled = state.range(0) == 1;
    std::vector<double> steps, newSteps, tables;
    for (auto _ : state) {
        state.PauseTiming();
        KnotAnswers answers;
        if (filled) {
            PhaseMap map = *PhaseMapOf({5, 7, 11});
            IdentifyPhaseMap(map, {}, {&answers, PhasePoint{180, 180}});
        }
        state.ResumeTiming();
        for (int i = 0; i < 200; ++i) {
            KnotCurve curve = Curve(5, 7, 11);
            curve.phaseDegrees = {10.0 + 340.0 * i / 199.0, 20.0 + 280.0 * i / 199.0, 0.0};
            const auto t0 = std::chrono::steady_clock::now();
            std::optional<KnotAnalysis> analysis = AnalyzeKnotIfKnown(curve, answers);
            const bool known = analysis.has_value();
            if (!known)
                analysis = AnalyzeKnot(curve, &answers);
            const KnotPictures pictures =
                DrawKnotPictures(*analysis, 200.0, 1.0, TableLayoutWait::Later);
            benchmark::DoNotOptimize(pictures);
            const auto t1 = std::chrono::steady_clock::now();
            const double ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
            if (pictures.tablePending) {
                benchmark::DoNotOptimize(
                    DrawKnotPictures(*analysis, 200.0, 1.0, TableLayoutWait::Wait));
                tables.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t1)
                        .count());
            }
            steps.push_back(ms);
            if (!known && analysis->identity &&
                analysis->identity->invariants.simplifiedCrossings <= 30)
                newSteps.push_back(ms);
        }
    }
    const auto percentile = [](std::vector<double> v, int p) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[std::min(v.size() - 1, v.size() * std::size_t(p) / 100)];
    };
    state.counters["p50_ms"] = percentile(steps, 50);
    state.counters["p95_ms"] = percentile(steps, 95);
    state.counters["max_ms"] = percentile(steps, 100);
    state.counters["table_p95_ms"] = percentile(tables, 95);
    if (!filled) {
        state.counters["new_steps"] = double(newSteps.size());
        state.counters["new_p95_ms"] = percentile(newSteps, 95);
    }
}
BENCHMARK(BM_PhaseDragStep)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

// vorla3d-cli knot of a small knot against vorla3d-cli --version, as whole
// processes, interleaved, nine runs each: what naming a knot adds to a start.
void BM_KnotProcessAgainstVersion(benchmark::State& state) {
    std::vector<double> knot, version;
    for (auto _ : state) {
        for (int i = 0; i < 9; ++i) {
            const Run k = RunProcess(
                {VORLA3D_CLI_PATH, "knot", "--frequency", "2,3,5", "--phase", "20,40,0"});
            const Run v = RunProcess({VORLA3D_CLI_PATH, "--version"});
            if (!k.ok || !v.ok) {
                state.SkipWithError("vorla3d-cli failed");
                return;
            }
            knot.push_back(k.seconds);
            version.push_back(v.seconds);
        }
    }
    state.counters["knot_ms"] = 1e3 * Median(knot);
    state.counters["version_ms"] = 1e3 * Median(version);
    state.counters["ratio"] = Median(knot) / Median(version);
}
BENCHMARK(BM_KnotProcessAgainstVersion)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

// Naming a closed curve of 10,000 points (a Lissajous knot sampled) against
// the analysis of its diagram alone: what the projection, its checks and
// the report add ("extra_ms"; the goal is 20 ms at most).
void BM_NamePoints(benchmark::State& state) {
    LissajousCurve sampled;
    sampled.n = {3, 4, 7};
    sampled.phase = {DegreesToRadians(20.0), DegreesToRadians(50.0), 0.0};
    const std::vector<Point3> points = SampleEvenly(sampled, 10000);
    const Result<PolylineDiagram> diagram = ProjectPolyline(*ClosedPolylineOf(points));
    PairedTiming timing;
    for (auto _ : state)
        timing.runAlternately(
            [&] {
                const auto start = PairedTiming::Clock::now();
                benchmark::DoNotOptimize(AnalyzePolyline(points));
                timing.addProgram(start, PairedTiming::Clock::now());
            },
            [&] {
                const auto start = PairedTiming::Clock::now();
                benchmark::DoNotOptimize(SolveKnot(diagram->diagram));
                timing.addBare(start, PairedTiming::Clock::now());
            });
    timing.report(state);
    state.counters["extra_ms"] = state.counters["program_ms"] - state.counters["bare_ms"];
    state.counters["crossings"] = double(diagram->diagram.crossingCount());
}
BENCHMARK(BM_NamePoints)->Unit(benchmark::kMillisecond)->Iterations(20);

// A curve with z terms against a Lissajous knot of the same x and y
// frequencies, each analysed whole (diagram, clearance, invariants, names):
// what the terms add ("ratio"; the goal is 1.5 at most). Shadows 3,4 (8_19
// with one term, against 8_21) and 3,5 (10_75 with three, against
// 12a_0448), the Fourier curves the smooth table's.
void BM_FourierAgainstLissajous(benchmark::State& state) {
    const bool wide = state.range(0) == 1;
    KnotCurve lissajous;
    lissajous.frequency = wide ? std::array<double, 3>{3, 5, 8} : std::array<double, 3>{3, 4, 5};
    lissajous.phaseDegrees = {15.0, wide ? 300.0 : 60.0, 0.0};
    lissajous.amplitude = {100, 100, 100};
    KnotCurve fourier;
    fourier.amplitude = {100, 100, 100};
    if (wide) {
        fourier.frequency = {3, 5, 8};
        fourier.phaseDegrees = {18, 0, 159.592};
        fourier.amplitude[2] = 106.697;
        fourier.zTerms = {{47.667, 3, 270}, {74.764, 7, 194.519}, {54.452, 11, 297.425}};
    } else {
        fourier.frequency = {3, 4, 5};
        fourier.phaseDegrees = {22.5, 0, 67.5};
        fourier.amplitude[2] = 108.239;
        fourier.zTerms = {{82.843, 9, 0}};
    }
    PairedTiming timing;
    std::string names, against;
    for (auto _ : state)
        timing.runAlternately(
            [&] {
                const auto start = PairedTiming::Clock::now();
                const KnotAnalysis a = AnalyzeKnot(fourier);
                timing.addProgram(start, PairedTiming::Clock::now());
                names = a.identity ? IdentityText(*a.identity) : a.reason;
            },
            [&] {
                const auto start = PairedTiming::Clock::now();
                const KnotAnalysis a = AnalyzeKnot(lissajous);
                timing.addBare(start, PairedTiming::Clock::now());
                against = a.identity ? IdentityText(*a.identity) : a.reason;
            });
    timing.report(state);
    state.SetLabel(names + " against " + against);
}
BENCHMARK(BM_FourierAgainstLissajous)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

BENCHMARK_MAIN();
