// One scene, two programs: the window's export and vorla3d-cli's picture.
#include "settings_dialog_fixture.h"

#include "render/gl_render_window.h"
#include "support/jpeg_writer.h"
#include "support/run_process.h"
#include "support/temp_folder.h"
#include "ui/dialog/control_ids.h"
#include "ui/form/colour_text.h"

#include <cstdlib>

using namespace vorla;

namespace {

class CliMatchesWindowTest : public SettingsDialogTest {
protected:
    void TearDown() override {
        SettingsDialogTest::TearDown();
        renderWindow().renderer.background.hasImage = false;
    }

    // Pixels (of the BMP bodies) whose channels differ by more than 8, in
    // parts of the whole.
    static double DifferentPixels(const std::string& a, const std::string& b) {
        if (a.size() != b.size() || a.size() < 54)
            return 1.0;
        std::size_t different = 0;
        for (std::size_t i = 54; i + 2 < a.size(); i += 3) {
            for (int c = 0; c < 3; ++c) {
                if (std::abs(int(std::uint8_t(a[i + c])) - int(std::uint8_t(b[i + c]))) > 8) {
                    ++different;
                    break;
                }
            }
        }
        return double(different) / double((a.size() - 54) / 3);
    }
};

} // namespace

TEST_F(CliMatchesWindowTest, TheSameSceneGivesTheSamePicture) {
    TempFolder folder;
    ASSERT_TRUE(WriteJpeg(folder.file("sky.jpg"), 320, 240, false, [](int x, int y) {
        return ColourFromRgb(x * 255 / 320, y * 255 / 240, 128);
    }));
    struct Case {
        const char* name;
        bool ribbon;
        bool picture;
    };
    for (const Case& c :
         {Case{"line", false, false}, Case{"ribbon", true, false}, Case{"picture", false, true}}) {
        SCOPED_TRACE(c.name);
        dialog().NewScene();
        Scene scene = dialog().document().scene();
        scene.frequency = {3.0, 4.0, 7.0};
        scene.phase = {10.0, 30.0, 70.0};
        scene.startColour = 0x0000FF;
        scene.midColour = 0x00FFFF;
        scene.gradientRepeat = 3;
        scene.curveWidth = c.ribbon ? 6 : 2;
        scene.ribbon = c.ribbon;
        scene.rotationX = 20.0;
        scene.rotationY = -35.0;
        PutScene(scene);
        if (c.picture) {
            // The file dialog makes the picture's folder current; so the
            // scene records the picture by its bare name.
            QDir::setCurrent(QString::fromStdString(folder.path().string()));
            AnswerFilesWith(folder.file("sky.jpg"));
            dialog().form().Button(ControlId::BackgroundImage)->click();
            ASSERT_TRUE(renderWindow().renderer.background.hasImage);
            ASSERT_EQ(renderWindow().renderer.background.imagePath, "sky.jpg");
        }
        const int width = renderWindow().clientWidth, height = renderWindow().clientHeight;

        const std::string scenePath = folder.file(std::string(c.name) + ".vorla");
        const std::string windowPicture = folder.file(std::string(c.name) + "_window.bmp");
        AnswerFilesWith(scenePath);
        dialog().MenuCommand(MenuId::Save)->trigger();
        AnswerFilesWith(windowPicture);
        dialog().MenuCommand(MenuId::ExportPicture)->trigger();

        const std::string cliPicture = std::string(c.name) + "_cli.bmp";
        const ProcessResult run = RunWithoutDisplay(
            {VORLA3D_CLI_PATH, "render", scenePath, "--size",
             std::to_string(width) + "x" + std::to_string(height), "-o", cliPicture},
            folder.path().string());
        ASSERT_EQ(run.exitCode, 0) << run.errorOutput;
        ASSERT_EQ(ReadBytes(windowPicture).size(), ReadBytes(folder.file(cliPicture)).size());
        EXPECT_LT(DifferentPixels(ReadBytes(windowPicture), ReadBytes(folder.file(cliPicture))),
                  0.001);
        renderWindow().renderer.background.hasImage = false;
    }
}

TEST_F(CliMatchesWindowTest, FileNewShowsTheDefaultScene) {
    const Scene shown = dialog().document().scene();
    // New hides a picture but keeps its name and size, as the window always has.
    Scene expected;
    expected.imagePath = shown.imagePath;
    expected.imageWidth = shown.imageWidth;
    expected.imageHeight = shown.imageHeight;
    EXPECT_EQ(shown, expected);
}

// File > Export picture at size draws offscreen at the size asked, larger
// than the window too, and gives the command line's picture of that size.
TEST_F(CliMatchesWindowTest, APictureAtSizeIsTheCommandLinesPictureOfThatSize) {
    TempFolder folder;
    Scene scene = dialog().document().scene();
    scene.frequency = {3.0, 4.0, 7.0};
    scene.phase = {10.0, 30.0, 70.0};
    scene.curveWidth = 2;
    scene.ribbon = true;
    PutScene(scene);
    const std::string scenePath = folder.file("big.vorla");
    AnswerFilesWith(scenePath);
    dialog().MenuCommand(MenuId::Save)->trigger();

    QSize offered;
    dialog().questions.askPictureSize = [&offered](QWidget*, QSize start, int maxSide) {
        offered = start;
        EXPECT_GE(maxSide, 4096);
        return std::optional<QSize>(QSize(1500, 400));
    };
    const std::string windowPicture = folder.file("big_window.bmp");
    AnswerFilesWith(windowPicture);
    dialog().MenuCommand(MenuId::ExportPictureAtSize)->trigger();
    dialog().questions.askPictureSize = AskPictureSize;
    EXPECT_EQ(offered, QSize(renderWindow().clientWidth, renderWindow().clientHeight));

    const ProcessResult run = RunWithoutDisplay(
        {VORLA3D_CLI_PATH, "render", scenePath, "--size", "1500x400", "-o", "big_cli.bmp"},
        folder.path().string());
    ASSERT_EQ(run.exitCode, 0) << run.errorOutput;
    const std::string window = ReadBytes(windowPicture),
                      cli = ReadBytes(folder.file("big_cli.bmp"));
    ASSERT_EQ(window.size(), 54u + 1500u * 400u * 3u);
    EXPECT_LT(DifferentPixels(window, cli), 0.001);

    // The window draws as before.
    EXPECT_TRUE(renderWindow().RedrawWithoutSwap());
}
