#pragma once

#include "curve/curve_model.h"
#include "render/background_state.h"
#include "render/gl_render_window.h"
#include "render/render_window.h"
#include "render/view_state.h"
#include "support/start_up_curve.h"
#include "support/wait.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// Opens the program's render window once for the test suite and puts the
// view, the background and the curve back to the start-up state before each test.
class RenderWindowTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (renderWindow.window)
            return;
        ASSERT_TRUE(OpenRenderWindow(QStringLiteral("Vorla 3D | render window"), 640, 480, 16));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(renderWindow.window.get()));
    }

    void SetUp() override {
        ASSERT_TRUE(renderWindow.window);
        viewState = ViewState{};
        backgroundState.colour = 0;
        backgroundState.hasImage = false;
        backgroundState.imageWidth = 0;
        backgroundState.imageHeight = 0;
        renderWindow.dragging = false;
        SetStartUpCurve(curveModel);
        ResizeTo(640, 480);
    }

    // Resizes the real window and waits until the size handling has seen it.
    static void ResizeTo(int width, int height) {
        GLRenderWindow* window = renderWindow.window.get();
        window->resize(width, height);
        EXPECT_TRUE(WaitFor([&] {
            return window->size() == QSize(width, height) && renderWindow.clientWidth == width &&
                   renderWindow.clientHeight == height;
        })) << "window did not reach "
            << width << "x" << height;
    }

    // Draws the current frame into the back buffer and reads it back as RGBA,
    // bottom row first.
    static std::vector<std::uint8_t> DrawAndReadFrame();

    static std::uint32_t PixelAt(const std::vector<std::uint8_t>& rgba, int x, int y) {
        const std::size_t at = 4 * (std::size_t(y) * renderWindow.clientWidth + x);
        return std::uint32_t(rgba[at]) | std::uint32_t(rgba[at + 1]) << 8 |
               std::uint32_t(rgba[at + 2]) << 16;
    }
};
