#pragma once

#include "render/gl_render_window.h"
#include "render/render_window.h"
#include "support/gui_cleanup.h"
#include "support/start_up_curve.h"
#include "support/wait.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace vorla {

// The test program's one render window, opened by the fixture below; it goes
// before the Qt application does.
inline RenderWindow& renderWindow() {
    static std::unique_ptr<RenderWindow> window;
    if (!window) {
        window = std::make_unique<RenderWindow>();
        AtGuiExit([] { window.reset(); });
    }
    return *window;
}

// Opens the program's render window once for the test suite and puts the
// view, the background and the curve back to the start-up state before each test.
class RenderWindowTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (renderWindow().window)
            return;
        ASSERT_TRUE(renderWindow().Open(QStringLiteral("Vorla 3D | render window"), 640, 480, 16));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(renderWindow().window.get()));
    }

    void SetUp() override {
        ASSERT_TRUE(renderWindow().window);
        renderWindow().renderer.view = ViewState{};
        renderWindow().renderer.background.colour = 0;
        renderWindow().renderer.background.hasImage = false;
        renderWindow().renderer.background.imageWidth = 0;
        renderWindow().renderer.background.imageHeight = 0;
        renderWindow().window->CancelDrag();
        SetStartUpCurve(renderWindow().renderer.curve);
        ResizeTo(640, 480);
    }

    // Resizes the real window and waits until the size handling has seen it.
    static void ResizeTo(int width, int height) {
        GLRenderWindow* window = renderWindow().window.get();
        window->resize(width, height);
        EXPECT_TRUE(WaitFor([&] {
            return window->size() == QSize(width, height) && renderWindow().clientWidth == width &&
                   renderWindow().clientHeight == height;
        })) << "window did not reach "
            << width << "x" << height;
    }

    // Draws the current frame into the back buffer and reads it back as RGBA,
    // bottom row first.
    static std::vector<std::uint8_t> DrawAndReadFrame();

    static std::uint32_t PixelAt(const std::vector<std::uint8_t>& rgba, int x, int y) {
        const std::size_t at = 4 * (std::size_t(y) * renderWindow().clientWidth + x);
        return std::uint32_t(rgba[at]) | std::uint32_t(rgba[at + 1]) << 8 |
               std::uint32_t(rgba[at + 2]) << 16;
    }
};

} // namespace vorla
