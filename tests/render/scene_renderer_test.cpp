// A scene into the renderer, as the command line and the window's exports
// draw it.
#include "render/scene_renderer.h"

#include <gtest/gtest.h>

using namespace vorla;

TEST(SceneRenderer, ShowTakesTheScenesCurveViewAndBackgroundButNotTheTube) {
    Scene scene;
    scene.amplitude = {90, 80, 70};
    scene.frequency = {3, 2, 7};
    scene.rotationX = 12;
    scene.rotationY = -30;
    scene.distance = 400;
    scene.ribbon = true;
    scene.backgroundColour = 0x203040;
    scene.imageWidth = 800;
    scene.imageHeight = 600;
    SceneRenderer renderer;
    renderer.view.tube = true;
    renderer.curve.dirty = false;
    renderer.Show(scene);
    EXPECT_TRUE(renderer.curve.dirty);
    EXPECT_EQ(renderer.curve.frequency[2], 7.0);
    EXPECT_EQ(renderer.view.rotationX, 12.0);
    EXPECT_EQ(renderer.view.rotationY, -30.0);
    EXPECT_EQ(renderer.view.distance, 400.0);
    EXPECT_TRUE(renderer.view.ribbon);
    EXPECT_TRUE(renderer.view.tube); // the viewer's switch, not the scene's
    EXPECT_EQ(renderer.background.colour, 0x203040u);
    EXPECT_EQ(renderer.background.imageWidth, 800);
    EXPECT_EQ(renderer.background.imageHeight, 600);

    // A frame whose curve is the last one's leaves the curve alone.
    scene.frequency = {5, 2, 7};
    scene.rotationX = 13;
    renderer.curve.dirty = false;
    renderer.Show(scene, false);
    EXPECT_FALSE(renderer.curve.dirty);
    EXPECT_EQ(renderer.curve.frequency[0], 3.0);
    EXPECT_EQ(renderer.view.rotationX, 13.0);
}
