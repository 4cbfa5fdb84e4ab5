// Input through real Qt events sent to the render window.
#include "render/render_window_fixture.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

#include <GL/gl.h>

using namespace vorla;

namespace {

GLRenderWindow* Window() {
    return renderWindow().window.get();
}

void SendKey(Qt::Key key, bool autoRepeat = false) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    QCoreApplication::sendEvent(Window(), &press);
}

void SendMouse(QEvent::Type type, QPointF position, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    QMouseEvent event(type, position, Window()->mapToGlobal(position), button, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(Window(), &event);
}

void SendWheel(int delta, Qt::Orientation orientation = Qt::Vertical) {
    const QPoint angle = orientation == Qt::Vertical ? QPoint(0, delta) : QPoint(delta, 0);
    QWheelEvent event(QPointF(100, 100), Window()->mapToGlobal(QPointF(100, 100)), QPoint(), angle,
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(Window(), &event);
}

} // namespace

TEST_F(RenderWindowTest, ArrowKeysTurnAndEveryKeyDrawsAFrame) {
    struct Case {
        Qt::Key key;
        double dx, dy;
    };
    const Case cases[] = {
        {Qt::Key_Up, 0.2, 0},    {Qt::Key_Down, -0.2, 0}, {Qt::Key_Right, 0, 0.2},
        {Qt::Key_Left, 0, -0.2}, {Qt::Key_A, 0, 0},       {Qt::Key_Space, 0, 0},
        {Qt::Key_Escape, 0, 0},
    };
    for (const Case& c : cases) {
        renderWindow().renderer.view = ViewState{};
        const auto frames = renderWindow().framesShown;
        SendKey(c.key);
        EXPECT_EQ(renderWindow().renderer.view.rotationX, c.dx) << c.key;
        EXPECT_EQ(renderWindow().renderer.view.rotationY, c.dy) << c.key;
        EXPECT_EQ(renderWindow().renderer.view.rotationZ, 0.0);
        EXPECT_EQ(renderWindow().renderer.view.distance, -50.0);
        EXPECT_EQ(renderWindow().framesShown, frames + 1) << c.key;
    }
}

TEST_F(RenderWindowTest, HeldKeyRepeatsTheStep) {
    const auto frames = renderWindow().framesShown;
    double expected = 0.0;
    for (int i = 0; i < 10; ++i) {
        SendKey(Qt::Key_Up, /*autoRepeat=*/i > 0);
        expected += 0.2;
    }
    EXPECT_EQ(renderWindow().renderer.view.rotationX,
              expected); // ten double additions, bit for bit
    EXPECT_EQ(renderWindow().framesShown, frames + 10);
}

TEST_F(RenderWindowTest, LeftButtonDragTurnsByPixelsOverFive) {
    SendMouse(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(renderWindow().window->drag().dragging);
    const auto frames = renderWindow().framesShown;
    SendMouse(QEvent::MouseMove, {105, 100}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(renderWindow().renderer.view.rotationY, 1.0);
    SendMouse(QEvent::MouseMove, {105, 90}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(renderWindow().renderer.view.rotationX, -2.0);
    EXPECT_EQ(renderWindow().framesShown, frames + 2);
    SendMouse(QEvent::MouseButtonRelease, {105, 90}, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(renderWindow().window->drag().dragging);

    // Moves without a drag change nothing and draw nothing.
    const auto idleFrames = renderWindow().framesShown;
    SendMouse(QEvent::MouseMove, {300, 300}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(renderWindow().renderer.view.rotationY, 1.0);
    EXPECT_EQ(renderWindow().framesShown, idleFrames);
}

TEST_F(RenderWindowTest, DragPastTheLeftAndTopEdgesKeepsTurning) {
    SendMouse(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(QEvent::MouseMove, {-15, 10}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(renderWindow().renderer.view.rotationY, -5.0);
    EXPECT_EQ(renderWindow().window->drag().lastX, -15);
    SendMouse(QEvent::MouseMove, {-20, -40}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(renderWindow().renderer.view.rotationY, -6.0);
    EXPECT_EQ(renderWindow().renderer.view.rotationX, -10.0);
    EXPECT_EQ(renderWindow().window->drag().lastY, -40);
    SendMouse(QEvent::MouseButtonRelease, {-20, -40}, Qt::LeftButton, Qt::NoButton);
}

TEST_F(RenderWindowTest, SecondPressRestartsTheDragAndOtherButtonsDoNothing) {
    SendMouse(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(QEvent::MouseButtonPress, {200, 200}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(QEvent::MouseMove, {205, 200}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(renderWindow().renderer.view.rotationY, 1.0);
    SendMouse(QEvent::MouseButtonRelease, {205, 200}, Qt::LeftButton, Qt::NoButton);

    SendMouse(QEvent::MouseButtonPress, {10, 10}, Qt::RightButton, Qt::RightButton);
    EXPECT_FALSE(renderWindow().window->drag().dragging);
    SendMouse(QEvent::MouseMove, {50, 50}, Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(renderWindow().renderer.view.rotationY, 1.0);
    SendMouse(QEvent::MouseButtonRelease, {50, 50}, Qt::RightButton, Qt::NoButton);
}

TEST_F(RenderWindowTest, WheelMovesByTwoUnitsWhateverTheDelta) {
    const std::pair<int, double> cases[] = {
        {120, 2.0}, {30, 2.0}, {240, 2.0}, {-120, -2.0}, {0, 0.0}};
    for (auto [delta, change] : cases) {
        renderWindow().renderer.view.distance = -50.0;
        const auto frames = renderWindow().framesShown;
        SendWheel(delta);
        EXPECT_EQ(renderWindow().renderer.view.distance, -50.0 + change) << delta;
        EXPECT_EQ(renderWindow().framesShown, frames + 1) << "a frame even for delta " << delta;
    }
    // A horizontal wheel does not zoom.
    const auto frames = renderWindow().framesShown;
    SendWheel(120, Qt::Horizontal);
    EXPECT_EQ(renderWindow().renderer.view.distance, -50.0);
    EXPECT_EQ(renderWindow().framesShown, frames);
}

TEST_F(RenderWindowTest, ViewChangesReuseTheDisplayList) {
    renderWindow().DrawScene();
    ASSERT_FALSE(renderWindow().renderer.curve.dirty);
    const auto compilations = renderWindow().renderer.curve.compilations;
    const auto frames = renderWindow().framesShown;
    SendKey(Qt::Key_Left);
    SendWheel(120);
    SendMouse(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(QEvent::MouseMove, {30, 30}, Qt::NoButton, Qt::LeftButton);
    SendMouse(QEvent::MouseButtonRelease, {30, 30}, Qt::LeftButton, Qt::NoButton);
    renderWindow().renderer.view.rotationZ += 1.0; // as an animation step does
    renderWindow().DrawScene();
    EXPECT_EQ(renderWindow().framesShown, frames + 4);
    EXPECT_EQ(renderWindow().renderer.curve.compilations, compilations);
}

TEST_F(RenderWindowTest, ResizeWithoutAPictureKeepsAnySize) {
    for (QSize size : {QSize(1000, 300), QSize(300, 700), QSize(641, 480)}) {
        ResizeTo(size.width(), size.height());
        GLint viewport[4];
        glGetIntegerv(GL_VIEWPORT, viewport);
        EXPECT_EQ(viewport[2], size.width());
        EXPECT_EQ(viewport[3], size.height());
    }
    renderWindow().renderer.background.hasImage =
        true; // a picture of height 0 locks nothing either
    renderWindow().renderer.background.imageWidth = 800;
    renderWindow().renderer.background.imageHeight = 0;
    ResizeTo(1000, 300);
}

TEST_F(RenderWindowTest, AspectLockSettlesOnThePictureProportions) {
    struct Case {
        QSize requested;
        QSize expected;
    };
    const Case cases[] = {
        {{620, 480}, {640, 480}}, {{621, 480}, {621, 480}},   {{659, 480}, {659, 480}},
        {{660, 480}, {660, 495}}, {{1000, 600}, {1000, 750}}, {{600, 600}, {800, 600}},
    };
    for (const Case& c : cases) {
        renderWindow().renderer.background.hasImage = false;
        ResizeTo(700, 525); // a start that matches no expected size
        renderWindow().renderer.background.hasImage = true;
        renderWindow().renderer.background.imageWidth = 800;
        renderWindow().renderer.background.imageHeight = 600;
        Window()->resize(c.requested);
        const bool settled = WaitFor([&] {
            return Window()->size() == c.expected &&
                   renderWindow().clientWidth == c.expected.width() &&
                   renderWindow().clientHeight == c.expected.height();
        });
        EXPECT_TRUE(settled) << c.requested.width() << "x" << c.requested.height() << " ended at "
                             << renderWindow().clientWidth << "x" << renderWindow().clientHeight;
        // And it stays there: no further requests.
        QTest::qWait(50);
        EXPECT_EQ(Window()->size(), c.expected);
    }
}

TEST_F(RenderWindowTest, NewPictureProportionsApplyOnTheQueuedSizeRun) {
    renderWindow().renderer.background.hasImage = true;
    renderWindow().renderer.background.imageWidth = 1600;
    renderWindow().renderer.background.imageHeight = 800;
    QMetaObject::invokeMethod(Window(), &GLRenderWindow::reapplySize, Qt::QueuedConnection);
    EXPECT_TRUE(WaitFor(
        [] { return renderWindow().clientWidth == 960 && renderWindow().clientHeight == 480; }));
    EXPECT_EQ(Window()->size(), QSize(960, 480));
}

TEST_F(RenderWindowTest, HeightZeroGivesAOnePixelViewportAndNoLock) {
    renderWindow().renderer.background.hasImage = true;
    renderWindow().renderer.background.imageWidth = 800;
    renderWindow().renderer.background.imageHeight = 600;
    QResizeEvent minimised(QSize(640, 0), QSize(640, 480));
    QCoreApplication::sendEvent(Window(), &minimised);
    EXPECT_EQ(renderWindow().clientWidth, 640);
    EXPECT_EQ(renderWindow().clientHeight, 1);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 640);
    EXPECT_EQ(viewport[3], 1);
    QTest::qWait(50);
    EXPECT_EQ(Window()->size(), QSize(640, 480)) << "no lock may run for height 0";
    renderWindow().renderer.background.hasImage = false;
    Window()->reapplySize();
}

// Last in this file: closing ends the event loop of whatever runs the program.
TEST_F(RenderWindowTest, ClosingEndsTheProgramWithoutDestroyingTheWindow) {
    QTimer::singleShot(0, [] { Window()->close(); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    ASSERT_TRUE(renderWindow().window);
    EXPECT_TRUE(Window()->isVisible());
    EXPECT_TRUE(Window()->handle() != nullptr);
}

// A window off screen gets no frames (nobody would see them); back on screen
// it draws one for its expose, without being asked.
TEST_F(RenderWindowTest, FramesAreDrawnOnlyOnScreenAndTheExposeDrawsOne) {
    GLRenderWindow* window = Window();
    window->hide();
    ASSERT_TRUE(WaitFor([&] { return !window->isExposed(); }));
    const auto frames = renderWindow().framesShown;
    const auto compilations = renderWindow().renderer.curve.compilations;
    renderWindow().renderer.curve.SetFrequencies(3.0, 2.0, 7.0);
    SendKey(Qt::Key_Up);
    renderWindow().DrawScene();
    EXPECT_EQ(renderWindow().framesShown, frames);
    EXPECT_EQ(renderWindow().renderer.curve.compilations, compilations) << "no work for no frame";
    EXPECT_DOUBLE_EQ(renderWindow().renderer.view.rotationX, 0.2) << "the view turned all the same";

    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_TRUE(WaitFor([&] { return renderWindow().framesShown > frames; }));
    EXPECT_EQ(renderWindow().renderer.curve.compilations, compilations + 1);
}
