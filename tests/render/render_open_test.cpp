// The failure paths of opening a render window.
#include "render/render_window.h"

#include <QOpenGLContext>

#include <gtest/gtest.h>

using namespace vorla;

TEST(OpenRenderWindow, UnsuitableContextIsReportedAndTornDown) {
    RenderWindow window;
    QSurfaceFormat core;
    core.setProfile(QSurfaceFormat::CoreProfile);
    core.setVersion(3, 3);
    core.setAlphaBufferSize(8);
    const Status refused =
        window.Open(QStringLiteral("Vorla 3D | render window"), 640, 480, 16, core);
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.error, "Can't Find A Suitable PixelFormat.");
    EXPECT_FALSE(window.window);
    EXPECT_FALSE(window.renderingContext);
    EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);

    // Frames asked for without a window draw nothing and do not crash.
    const auto frames = window.framesShown;
    window.DrawScene();
    EXPECT_EQ(window.framesShown, frames);

    // A later open with the program's format works.
    const Status opened = window.Open(QStringLiteral("Vorla 3D | render window"), 640, 480, 16);
    EXPECT_TRUE(opened) << opened.error;
    window.Release();
    EXPECT_FALSE(window.window);
}
