// File > Export picture... and "Background image..." on the real dialog and
// render window, with real files.
#include "settings_dialog_fixture.h"

#include "io/png_file.h"
#include "render/frame_readback.h"
#include "render/gl_render_window.h"
#include "support/jpeg_writer.h"
#include "support/temp_folder.h"
#include "ui/dialog/control_ids.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>

#include <GL/gl.h>

#include <algorithm>
#include <filesystem>

using namespace vorla;

namespace {

// Runs the export, copy and background picture commands through the dialog's own menu actions and
// buttons, then checks what comes out: the bytes of the written file, pixels read back from
// OpenGL, or the clipboard. A file command needs its answer from AnswerFilesWith before it is
// triggered, because it asks for the path while it runs. The tests share one render window, so
// SetUp and TearDown bring it back to 640 x 480 with no picture shown. Sizes reach the window with
// a delay and are waited for. Tests that read pixels themselves redraw without a swap first, so
// that the back buffer still holds the frame.
class PictureCommandsTest : public SettingsDialogTest {
protected:
    void SetUp() override {
        SettingsDialogTest::SetUp();
        // The base class goes first because ResizeRenderWindow uses the window at once. Later
        // tests count on this size, for example for byte 54 + 3 * 320 being the middle of a row
        // and for a PNG of 640 x 480.
        ResizeRenderWindow(640, 480);
    }
    void TearDown() override {
        SettingsDialogTest::TearDown();
        // Cleared before the resize: a shown picture makes the window take its proportions, so 640
        // x 480 might not hold while the flag is set.
        renderWindow().renderer.background.hasImage = false;
        ResizeRenderWindow(640, 480);
    }

    static void ResizeRenderWindow(int width, int height) {
        GLRenderWindow* window = renderWindow().window.get();
        window->resize(width, height);
        // The resize call only asks for the size; clientWidth and clientHeight follow later, so
        // frames drawn before they match would have the old size. A timeout is reported with both
        // views of the size, but the test goes on.
        EXPECT_TRUE(WaitFor([&] {
            return renderWindow().clientWidth == width && renderWindow().clientHeight == height;
        })) << "render window at "
            << renderWindow().clientWidth << "x" << renderWindow().clientHeight << ", Qt says "
            << window->width() << "x" << window->height() << ", wanted " << width << "x" << height
            << ", picture shown " << renderWindow().renderer.background.hasImage;
    }

    // Only the background: the curve's axes all off.
    static void ShowOnlyTheBackground() {
        // A click toggles its box, so this relies on the axes being on, as they are at start-up. A
        // second call in the same test would switch them on again.
        for (int id : ControlId::kAxisChecks)
            QTest::mouseClick(dialog().form().Button(id), Qt::LeftButton);
    }
};

// Reads four bytes, lowest first, so 36 00 00 00 in hex gives 54. Each char goes through uint8_t
// because a signed char such as 0xFF would otherwise widen to 0xFFFFFFFF and spoil the higher
// bytes. The caller makes sure that at + 3 lies inside the string.
std::uint32_t U32(const std::string& bytes, std::size_t at) {
    return std::uint32_t(std::uint8_t(bytes[at])) |
           std::uint32_t(std::uint8_t(bytes[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(bytes[at + 2])) << 16 |
           std::uint32_t(std::uint8_t(bytes[at + 3])) << 24;
}

} // namespace

TEST_F(PictureCommandsTest, ExportWritesTheWindowAsABitmap) {
    TempFolder folder;
    struct Case {
        int width;
        std::size_t stride;
    };
    // A bitmap row is three bytes per pixel, rounded up to a multiple of 4. 640 pixels give 1920
    // bytes with no padding, 641 give 1923 and one byte of padding, 642 give 1926 and two.
    for (const Case& c : {Case{640, 1920}, Case{641, 1924}, Case{642, 1928}}) {
        ResizeRenderWindow(c.width, 480);
        const std::string path = folder.file("frame" + std::to_string(c.width) + ".bmp");
        AnswerFilesWith(path);
        dialog().MenuCommand(MenuId::ExportPicture)->trigger();
        const std::string bytes = ReadBytes(path);
        // The 54 bytes are the 14-byte file header and the 40-byte info header. The check is fatal
        // because the reads below index into the header, which a missing or short file would not
        // have.
        ASSERT_EQ(bytes.size(), 54 + c.stride * 480) << c.width;
        EXPECT_EQ(bytes.substr(0, 2), "BM");
        EXPECT_EQ(U32(bytes, 2), bytes.size());
        EXPECT_EQ(U32(bytes, 10), 54u);
        EXPECT_EQ(U32(bytes, 18), std::uint32_t(c.width));
        // A positive height also tells readers that the rows run from the bottom up, which the
        // pixel test below depends on.
        EXPECT_EQ(U32(bytes, 22), 480u);
    }
}

TEST_F(PictureCommandsTest, ExportedPixelsAreBlueGreenRedFromTheBottomLeft) {
    TempFolder folder;
    ShowOnlyTheBackground();
    ChangeScene([](Scene& s) { s.backgroundColour = 0x0000FF; }); // pure red
    const std::string red = folder.file("red.bmp");
    AnswerFilesWith(red);
    dialog().MenuCommand(MenuId::ExportPicture)->trigger();
    std::string bytes = ReadBytes(red);
    // Stops on an empty file, where substr(54) would throw and size() - 3 would wrap round to a
    // huge offset.
    ASSERT_GT(bytes.size(), 60u);
    // The first pixel, pixel 320 of the bottom row and the last pixel of the file. The last three
    // bytes are a pixel only because a 640-pixel row has no padding. The expected string needs its
    // explicit length, since its first byte is a zero that would end a C string.
    for (std::size_t at : {std::size_t(54), std::size_t(54 + 3 * 320), bytes.size() - 3})
        EXPECT_EQ(bytes.substr(at, 3), std::string("\x00\x00\xFF", 3)) << at;

    // A picture whose top row is red and bottom row blue: the file starts with blue.
    QDir::setCurrent(QString::fromStdString(folder.path().string()));
    ASSERT_TRUE(WriteJpeg(folder.file("split.jpg"), 64, 64, false,
                          [](int, int y) { return y < 32 ? 0x0000FFu : 0xFF0000u; }));
    AnswerFilesWith(folder.file("split.jpg"));
    QTest::mouseClick(dialog().form().Button(ControlId::BackgroundImage), Qt::LeftButton);
    ASSERT_TRUE(renderWindow().renderer.background.hasImage);
    // The square picture makes the relatively wider 640 x 480 window square, keeping its width.
    ASSERT_TRUE(WaitFor([] {
        return renderWindow().clientWidth == 640 && renderWindow().clientHeight == 640;
    })) << "render window at "
        << renderWindow().clientWidth << "x" << renderWindow().clientHeight << ", Qt says "
        << renderWindow().window->width() << "x" << renderWindow().window->height();
    const std::string split = folder.file("split.bmp");
    AnswerFilesWith(split);
    dialog().MenuCommand(MenuId::ExportPicture)->trigger();
    bytes = ReadBytes(split);
    ASSERT_EQ(bytes.size(), 54u + 1920u * 640u);
    // Returns the three bytes in file order, so index 0 is blue and index 2 is red. The casts keep
    // values above 127 from turning negative where char is signed.
    const auto pixel = [&](std::size_t at) {
        return std::array<int, 3>{std::uint8_t(bytes[at]), std::uint8_t(bytes[at + 1]),
                                  std::uint8_t(bytes[at + 2])};
    };
    // Rows a little inside the edges: at the very edge the default repeat wrap
    // blends in the picture's opposite row.
    const auto bottomLeft = pixel(54 + 1920 * 20);
    // Row 20 from the bottom lies in the blue half of the picture. The limits leave room for JPEG
    // loss instead of asking for exactly 255 and 0.
    EXPECT_GT(bottomLeft[0], 240); // blue first
    EXPECT_LT(bottomLeft[2], 15);
    // Rows count up from the bottom, so row 619 of 640 is 20 below the top row, 639, and mirrors
    // the row checked before.
    const auto topLeft = pixel(54 + 1920 * 619);
    EXPECT_LT(topLeft[0], 15);
    EXPECT_GT(topLeft[2], 240);
}

// Smooth 1-pixel lines at their full colour in the window and its export:
// a white line reaches white, a red one stays red.
TEST_F(PictureCommandsTest, LinesKeepTheirFullColour) {
    struct Case {
        std::uint32_t colour; // 0x00BBGGRR
        int minRed, maxGreenBlue;
    };
    // For white the upper limit of 255 cannot fail, so white gets a lower limit at the end of the
    // loop. For red it is the limit of 8 that shows no green or blue leaking in.
    for (const Case& c : {Case{0xFFFFFF, 240, 255}, Case{0x0000FF, 240, 8}}) {
        // With the start and middle colours equal, the gradient between them cannot change the
        // brightest value found.
        ChangeScene([&c](Scene& s) { s.startColour = s.midColour = c.colour; });
        DrawPendingFrame();
        ASSERT_TRUE(renderWindow().RedrawWithoutSwap());
        const FramePixels rgb =
            ReadFrameRgbTopDown(renderWindow().clientWidth, renderWindow().clientHeight);
        // Takes the brightest value of each kind over the whole frame, because the edge pixels of
        // a smoothed line are blended with the background and only its core can show the full
        // colour.
        int red = 0, greenBlue = 0;
        for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
            red = std::max<int>(red, rgb[i]);
            greenBlue = std::max({greenBlue, int(rgb[i + 1]), int(rgb[i + 2])});
        }
        EXPECT_GE(red, c.minRed) << std::hex << c.colour;
        EXPECT_LE(greenBlue, c.maxGreenBlue) << std::hex << c.colour;
        if (c.colour == 0xFFFFFF) {
            EXPECT_GE(greenBlue, 240);
        }
    }
}

TEST_F(PictureCommandsTest, ExportHoldsTheFrameOnScreen) {
    TempFolder folder;
    ShowOnlyTheBackground();
    ChangeScene([](Scene& s) { s.backgroundColour = 0x00FF00; });
    renderWindow().DrawScene(); // swapped: the back buffer is undefined now
    const std::string path = folder.file("shown.bmp");
    AnswerFilesWith(path);
    dialog().MenuCommand(MenuId::ExportPicture)->trigger();
    const std::string bytes = ReadBytes(path);
    ASSERT_GT(bytes.size(), 60u);
    // Green is the middle byte in either channel order, so this checks which frame was exported
    // and not how its bytes are arranged.
    EXPECT_EQ(bytes.substr(54, 3), std::string("\x00\xFF\x00", 3));
}

TEST_F(PictureCommandsTest, ExportIntoAnUnwritableFolderSaysSoAndKeepsNothing) {
    // Linux lets no one create ordinary files in /proc, not even root, so the write fails
    // whichever user runs the tests.
    const std::string path = "/proc/vorla-export.bmp";
    AnswerFilesWith(path);
    dialog().MenuCommand(MenuId::ExportPicture)->trigger();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains(QStringLiteral("vorla-export.bmp")));
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(PictureCommandsTest, BackgroundImageShowsUndistortedAndSetsTheProportions) {
    TempFolder folder;
    ShowOnlyTheBackground();
    // 1023 wide: rows of 3069 bytes, not a multiple of 4. Thirds red, green, blue.
    ASSERT_TRUE(WriteJpeg(folder.file("wide.jpg"), 1023, 512, false, [](int x, int) {
        // 1023 is 3 x 341, so the stripes change exactly at columns 341 and 682.
        return x < 341 ? 0x0000FFu : x < 682 ? 0x00FF00u : 0xFF0000u;
    }));
    QDir::setCurrent(QString::fromStdString(folder.path().string()));
    AnswerFilesWith(folder.file("wide.jpg"));
    QTest::mouseClick(dialog().form().Button(ControlId::BackgroundImage), Qt::LeftButton);

    ASSERT_TRUE(renderWindow().renderer.background.hasImage);
    EXPECT_EQ(renderWindow().renderer.background.imagePath, "wide.jpg");
    EXPECT_EQ(renderWindow().renderer.background.imageWidth, 1023);
    EXPECT_EQ(renderWindow().renderer.background.imageHeight, 512);
    // The queued size run takes the picture's proportions: 1023 / 512 x 480, cut to 959.
    EXPECT_TRUE(WaitFor(
        [] { return renderWindow().clientWidth == 959 && renderWindow().clientHeight == 480; }));

    ASSERT_TRUE(renderWindow().RedrawWithoutSwap());
    const int w = renderWindow().clientWidth, h = renderWindow().clientHeight;
    // Four bytes per pixel make each row a multiple of 4 even at the odd width 959, so
    // glReadPixels adds no padding and the index 4 * (y * w + x) holds.
    std::vector<std::uint8_t> rgba(4 * std::size_t(w) * h);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // Every row, top to bottom, keeps the thirds in place: tightly packed rows do not shear.
    for (int y : {2, h / 2, h - 3}) {
        // The columns are the middles of the thirds: 159, 479 and 799 at a width of 959. They stay
        // clear of the borders, where filtering mixes neighbouring colours.
        for (auto [x, channel] :
             {std::pair{w / 6, 0}, std::pair{w / 2, 1}, std::pair{5 * w / 6, 2}}) {
            const std::uint8_t* p = &rgba[4 * (std::size_t(y) * w + x)];
            EXPECT_GT(p[channel], 200) << "x " << x << " y " << y;
            EXPECT_LT(p[(channel + 1) % 3], 60) << "x " << x << " y " << y;
        }
    }
    GLint alignment = 0;
    // Rows of 3069 bytes need an alignment other than 4 for the upload. The setting belongs to the
    // context and outlasts the call, so leaving it changed would affect later uploads.
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    EXPECT_EQ(alignment, 4) << "the unpack alignment is restored";
    // The wider render window does not cover the settings window.
    EXPECT_TRUE(WaitFor([] {
        return !dialog().frameGeometry().intersects(renderWindow().window->frameGeometry());
    }));
}

TEST_F(PictureCommandsTest, GreyscalePictureShowsGrey) {
    TempFolder folder;
    ShowOnlyTheBackground();
    ASSERT_TRUE(WriteJpeg(folder.file("grey.jpg"), 64, 48, true, [](int, int) { return 100u; }));
    QDir::setCurrent(QString::fromStdString(folder.path().string()));
    AnswerFilesWith(folder.file("grey.jpg"));
    QTest::mouseClick(dialog().form().Button(ControlId::BackgroundImage), Qt::LeftButton);
    ASSERT_TRUE(renderWindow().renderer.background.hasImage);
    ASSERT_TRUE(renderWindow().RedrawWithoutSwap());
    std::uint8_t p[4] = {};
    glReadPixels(renderWindow().clientWidth / 2, renderWindow().clientHeight / 2, 1, 1, GL_RGBA,
                 GL_UNSIGNED_BYTE, p);
    // One grey value has to reach all three channels; uploaded as red alone it would leave green
    // and blue at 0. The tolerance of 3 covers JPEG rounding.
    EXPECT_NEAR(p[0], 100, 3);
    EXPECT_NEAR(p[1], 100, 3);
    EXPECT_NEAR(p[2], 100, 3);
}

TEST_F(PictureCommandsTest, SecondPictureDeletesTheFirstAndABadOneRemovesIt) {
    TempFolder folder;
    ASSERT_TRUE(WriteJpeg(folder.file("a.jpg"), 32, 24, false, [](int, int) { return 0x0000FFu; }));
    ASSERT_TRUE(WriteJpeg(folder.file("b.jpg"), 32, 24, false, [](int, int) { return 0x00FF00u; }));
    // The name ends in .jpg but the content is no JPEG, so the file is found and only the decoding
    // fails.
    ASSERT_TRUE(WriteBytes(folder.file("text.jpg"), "hello"));
    QDir::setCurrent(QString::fromStdString(folder.path().string()));

    AnswerFilesWith(folder.file("a.jpg"));
    QTest::mouseClick(dialog().form().Button(ControlId::BackgroundImage), Qt::LeftButton);
    const GLuint first = renderWindow().renderer.background.texture;
    ASSERT_TRUE(glIsTexture(first));
    AnswerFilesWith(folder.file("b.jpg"));
    QTest::mouseClick(dialog().form().Button(ControlId::BackgroundImage), Qt::LeftButton);
    const GLuint second = renderWindow().renderer.background.texture;
    EXPECT_TRUE(glIsTexture(second));
    // OpenGL may give the freed texture name to the next texture. Then first names the new, living
    // texture, and the check would fail without cause.
    if (second != first) {
        EXPECT_FALSE(glIsTexture(first)) << "the first picture's texture is deleted";
    }

    AnswerFilesWith(folder.file("text.jpg"));
    QTest::mouseClick(dialog().form().Button(ControlId::BackgroundImage), Qt::LeftButton);
    EXPECT_FALSE(renderWindow().renderer.background.hasImage);
    EXPECT_FALSE(glIsTexture(second));
    EXPECT_EQ(renderWindow().renderer.background.imagePath, "b.jpg")
        << "a failed load keeps the earlier name and size";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the wait cursor is gone";
}

TEST_F(PictureCommandsTest, PictureOutsideTheCurrentFolderIsShownButNotRecorded) {
    TempFolder folder;
    TempFolder elsewhere;
    ASSERT_TRUE(
        WriteJpeg(folder.file("far.jpg"), 32, 24, false, [](int, int) { return 0x0000FFu; }));
    // The picture lies outside the current folder, unlike wide.jpg above, which was recorded by
    // its bare name.
    QDir::setCurrent(QString::fromStdString(elsewhere.path().string()));
    AnswerFilesWith(folder.file("far.jpg"));
    QTest::mouseClick(dialog().form().Button(ControlId::BackgroundImage), Qt::LeftButton);
    EXPECT_TRUE(renderWindow().renderer.background.hasImage);
    EXPECT_TRUE(renderWindow().renderer.background.imagePath.empty());
}

TEST_F(PictureCommandsTest, ExportByExtensionWritesPngOrBmp) {
    TempFolder folder;
    ShowOnlyTheBackground();
    // The three channels hold different values, 0, 128 and 255, so any swap of their order would
    // show.
    ChangeScene([](Scene& s) { s.backgroundColour = 0x00FF8000; }); // blue 255, green 128
    // The upper-case ending must choose PNG too. On a file system that tells case apart, the two
    // PNG names are separate files, and both are decoded below.
    for (const char* name : {"frame.png", "frame.PNG", "frame.bmp"}) {
        AnswerFilesWith(folder.file(name));
        dialog().MenuCommand(MenuId::ExportPicture)->trigger();
    }
    const std::string bmp = ReadBytes(folder.file("frame.bmp"));
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    for (const char* name : {"frame.png", "frame.PNG"}) {
        const std::string bytes = ReadBytes(folder.file(name));
        const Result<DecodedPng> png =
            DecodePng({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, 1 << 30);
        // Fatal because png is dereferenced next, which needs a decoded result.
        ASSERT_TRUE(png) << name << ": " << png.error();
        EXPECT_EQ(png->width, 640);
        EXPECT_EQ(png->height, 480);
        // Decoded rows start with red, where the bitmap starts with blue.
        EXPECT_EQ(png->rgb[0], 0);
        EXPECT_EQ(png->rgb[1], 128);
        EXPECT_EQ(png->rgb[2], 255);
    }
}

// Edit > Copy picture (Ctrl+C outside a text field) puts the render window's
// picture on the clipboard; in a text field Ctrl+C copies the field's text.
TEST_F(PictureCommandsTest, CopyPicturePutsTheRenderWindowsPictureOnTheClipboard) {
    dialog().MenuCommand(MenuId::FirstPreset + 1)->trigger();
    // Emptied first, so an image found afterwards can only come from the command.
    QGuiApplication::clipboard()->clear();
    dialog().MenuCommand(MenuId::CopyPicture)->trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    DrawPendingFrame();
    ASSERT_TRUE(renderWindow().RedrawWithoutSwap());
    const int width = renderWindow().clientWidth, height = renderWindow().clientHeight;
    const FramePixels rgb = ReadFrameRgbTopDown(width, height);
    ASSERT_EQ(copied.width(), width);
    ASSERT_EQ(copied.height(), height);
    // This QImage constructor borrows the buffer, and copy() gives the image pixels of its own.
    // The row length is passed because the rows are tightly packed, while QImage would otherwise
    // assume rows padded to 4 bytes.
    const QImage expected =
        QImage(rgb.data(), width, height, 3 * width, QImage::Format_RGB888).copy();
    // QImage also compares formats, so the copied image is first brought to the one of the
    // expected image.
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB888), expected);

    // With the focus in a field, Ctrl+C is the field's.
    QGuiApplication::clipboard()->clear();
    QLineEdit* field = dialog().form().Edit(ControlId::FrequencyX);
    field->setFocus();
    // A line edit copies only its selection, so without this Ctrl+C would leave the clipboard
    // empty.
    field->selectAll();
    QTest::keySequence(field, QKeySequence::Copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), field->text());
    // Shows that the same key press did not run the picture command as well.
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
}
