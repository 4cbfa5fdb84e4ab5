// One frame of the render window (DrawScene plus glFinish) on a clean model,
// against the bare GL work of the same frame: clear, the same state, the same
// display list and background, and the same swap. Run under Xvfb with a screen
// of at least 1920 x 1080: xvfb-run -a -s "-screen 0 2048x1536x24".
#include "curve/curve_model.h"
#include "render/background_drawing.h"
#include "render/background_state.h"
#include "render/gl_render_window.h"
#include "render/scene_drawing.h"
#include "render/view_state.h"
#include "support/bench_window.h"
#include "support/paired_timing.h"
#include "support/start_up_curve.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QTest>

#include <GL/gl.h>
#include <benchmark/benchmark.h>

using namespace vorla;

namespace {

bool PrepareWindow(int width, int height, bool ribbon) {
    if (!renderWindow().window &&
        !renderWindow().Open(QStringLiteral("Vorla 3D | render window"), 640, 480, 16))
        return false;
    GLRenderWindow* window = renderWindow().window.get();
    window->resize(width, height);
    for (int i = 0; i < 200 && renderWindow().clientWidth != width; ++i)
        QTest::qWait(5);
    if (!QTest::qWaitForWindowExposed(window) || renderWindow().clientWidth != width)
        return false;
    SetStartUpCurve(renderWindow().renderer.curve);
    renderWindow().renderer.curve.SetCurveWidth(ribbon ? 3 : 1);
    renderWindow().renderer.view = ViewState{};
    renderWindow().renderer.view.ribbon = ribbon;
    renderWindow().renderer.background.colour = 0x00402010;
    renderWindow().DrawScene(); // compiles once; every measured frame is on a clean model
    return true;
}

// The bare GL work of the frame that DrawScene draws: state, background,
// the same display list, the swap.
void DrawBareFrame(float angle, bool ribbon) {
    glClear(GL_COLOR_BUFFER_BIT);
    glLoadIdentity();
    glTranslatef(0, 0, -50.0f);
    glRotatef(0.0f, 1, 0, 0);
    glRotatef(angle, 0, 1, 0);
    glRotatef(0.0f, 0, 0, 1);
    glEnable(GL_BLEND);
    if (ribbon) {
        glBlendFunc(GL_SRC_ALPHA_SATURATE, GL_ONE);
        glEnable(GL_POLYGON_SMOOTH);
        glCallList(renderWindow().renderer.curveList.name());
        glDisable(GL_POLYGON_SMOOTH);
        DrawBackground(renderWindow().renderer.background);
    } else {
        glDisable(GL_BLEND);
        DrawBackground(renderWindow().renderer.background);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glEnable(GL_LINE_SMOOTH);
        glCallList(renderWindow().renderer.curveList.name());
        glDisable(GL_LINE_SMOOTH);
    }
    glDisable(GL_BLEND);
    renderWindow().renderingContext->swapBuffers(renderWindow().window.get());
}

// Program frames and bare frames alternate within one loop, so both see the
// same machine state (llvmpipe's cost drifts by several milliseconds over a
// run); each is timed on its own and reported as a counter.
void BM_FrameAgainstBare(benchmark::State& state) {
    const bool ribbon = state.range(2) != 0;
    if (!PrepareWindow(int(state.range(0)), int(state.range(1)), ribbon)) {
        state.SkipWithError("no render window of that size");
        return;
    }
    const auto compilations = renderWindow().renderer.curve.compilations;
    PairedTiming timing;
    bool swing = false;
    for (auto _ : state) {
        // Both swing between the same two angles, so they draw the same pictures.
        swing = !swing;
        renderWindow().renderer.view.rotationY = swing ? 0.2 : 0.0;
        const auto t0 = PairedTiming::Clock::now();
        renderWindow().DrawScene();
        glFinish();
        const auto t1 = PairedTiming::Clock::now();
        DrawBareFrame(swing ? 0.2f : 0.0f, ribbon);
        glFinish();
        timing.addProgram(t0, t1);
        timing.addBare(t1, PairedTiming::Clock::now());
    }
    timing.report(state);
    state.counters["compilations"] =
        double(renderWindow().renderer.curve.compilations - compilations);
}

// A drag step: a mouse move event in, a swapped frame out, nothing recompiled.
void BM_DragStep(benchmark::State& state) {
    if (!PrepareWindow(640, 480, false)) {
        state.SkipWithError("no render window");
        return;
    }
    GLRenderWindow* window = renderWindow().window.get();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(100, 100),
                      window->mapToGlobal(QPointF(100, 100)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
    const auto compilations = renderWindow().renderer.curve.compilations;
    int x = 100;
    for (auto _ : state) {
        x = x == 100 ? 101 : 100;
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 100), window->mapToGlobal(QPointF(x, 100)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &move);
        glFinish();
    }
    state.counters["compilations"] =
        double(renderWindow().renderer.curve.compilations - compilations);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(x, 100),
                        window->mapToGlobal(QPointF(x, 100)), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (int ribbon : {0, 1}) {
        b->Args({640, 480, ribbon});
        b->Args({1920, 1080, ribbon});
    }
    b->ArgNames({"w", "h", "ribbon"})->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_FrameAgainstBare)->Apply(Sizes);
BENCHMARK(BM_DragStep)->Unit(benchmark::kMillisecond);

} // namespace
