// Frames drawn into the real render window and read back with glReadPixels.
#include "render/render_window_fixture.h"
#include "support/start_up_curve.h"

#include <QDir>
#include <QImage>
#include <QOpenGLContext>

#include <GL/gl.h>
#include <GL/glu.h>

#include <array>
#include <cmath>

using namespace vorla;

namespace {

struct ProjectedPoint {
    double x, y;
};

// Where the camera of the last frame puts each curve sample, in window pixels.
std::vector<ProjectedPoint> ProjectSamples() {
    std::array<GLdouble, 16> modelView{}, projection{};
    std::array<GLint, 4> viewport{};
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView.data());
    glGetDoublev(GL_PROJECTION_MATRIX, projection.data());
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    std::vector<ProjectedPoint> projected;
    for (const Vector3& p : renderWindow().renderer.curve.points) {
        GLdouble wx, wy, wz;
        gluProject(float(p.x), float(p.y), float(p.z), modelView.data(), projection.data(),
                   viewport.data(), &wx, &wy, &wz);
        projected.push_back({wx, wy});
    }
    return projected;
}

void SaveForInspection(const std::vector<std::uint8_t>& rgba, const char* name) {
    QImage image(rgba.data(), renderWindow().clientWidth, renderWindow().clientHeight,
                 QImage::Format_RGBA8888);
    image.mirrored().save(
        QStringLiteral("%1/%2.png").arg(QDir::tempPath(), QString::fromLatin1(name)));
}

} // namespace

TEST_F(RenderWindowTest, OpensWithTheRequestedClientSizeAndFormat) {
    EXPECT_EQ(renderWindow().window->title(), QStringLiteral("Vorla 3D | render window"));
    EXPECT_TRUE(renderWindow().window->isVisible());
    EXPECT_EQ(renderWindow().clientWidth, 640);
    EXPECT_EQ(renderWindow().clientHeight, 480);
    const QSurfaceFormat format = renderWindow().renderingContext->format();
    EXPECT_GE(format.alphaBufferSize(), 8);
    EXPECT_NE(format.swapBehavior(), QSurfaceFormat::SingleBuffer);
    EXPECT_NE(format.profile(), QSurfaceFormat::CoreProfile);
    EXPECT_EQ(renderWindow().window->visibility() == QWindow::FullScreen, false);
}

TEST_F(RenderWindowTest, BackgroundColourBytesReachTheFrame) {
    struct Case {
        std::uint32_t colour;
    };
    for (std::uint32_t colour : {0x00FF8000u, 0x00000000u, 0x00FFFFFFu, 0x000000FFu, 0x00123456u}) {
        renderWindow().renderer.background.colour = colour;
        const auto frame = DrawAndReadFrame();
        EXPECT_EQ(PixelAt(frame, 0, 0), colour) << std::hex << colour;
        EXPECT_EQ(PixelAt(frame, 639, 479), colour) << std::hex << colour;
    }
    // 0x00FF8000: red 0, green 128, blue 255.
    renderWindow().renderer.background.colour = 0x00FF8000u;
    const auto frame = DrawAndReadFrame();
    EXPECT_EQ(frame[0], 0);
    EXPECT_EQ(frame[1], 128);
    EXPECT_EQ(frame[2], 255);
}

TEST_F(RenderWindowTest, DefaultCurveIsDrawnWhereTheCameraPutsItAndNowhereElse) {
    const auto frame = DrawAndReadFrame();
    const std::vector<ProjectedPoint> samples = ProjectSamples();
    ASSERT_EQ(samples.size(), 6285u);

    // Every lit pixel lies on the projected curve...
    int lit = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            if (PixelAt(frame, x, y) == 0)
                continue;
            ++lit;
            double nearest = 1e9;
            for (const ProjectedPoint& s : samples)
                nearest = std::min(nearest, std::hypot(s.x - (x + 0.5), s.y - (y + 0.5)));
            if (nearest > 2.5) {
                SaveForInspection(frame, "vorla-curve-frame");
                FAIL() << "pixel " << x << "," << y << " is lit " << nearest << " px off the curve";
            }
        }
    }
    // ...and the curve is really there: most samples have a lit pixel under them.
    int covered = 0;
    for (std::size_t i = 0; i < samples.size(); i += 10) {
        const int x = int(samples[i].x), y = int(samples[i].y);
        ASSERT_TRUE(x >= 1 && x < 639 && y >= 1 && y < 479) << "the curve leaves the window";
        bool any = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                any = any || PixelAt(frame, x + dx, y + dy) != 0;
        covered += any;
    }
    EXPECT_GT(covered, 600);
    EXPECT_GT(lit, 500);
}

TEST_F(RenderWindowTest, RibbonCoversTheBackgroundWhereItLies) {
    renderWindow().renderer.curve.SetCurveWidth(20); // a band 4 units wide
    renderWindow().renderer.view.ribbon = true;
    renderWindow().renderer.background.colour = 0x00FF0000u; // blue
    const auto frame = DrawAndReadFrame();
    ASSERT_FALSE(renderWindow().renderer.curve.points.empty());

    // At t = pi/4 the curve bends within the view plane, so the band faces the camera.
    CurveModel probe;
    SetStartUpCurve(probe);
    const Vector3 onCurve = probe.EvaluatePoint(0.7853981633974483) * 10.0;
    std::array<GLdouble, 16> modelView{}, projection{};
    std::array<GLint, 4> viewport{};
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView.data());
    glGetDoublev(GL_PROJECTION_MATRIX, projection.data());
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    GLdouble wx, wy, wz;
    gluProject(onCurve.x, onCurve.y, onCurve.z, modelView.data(), projection.data(),
               viewport.data(), &wx, &wy, &wz);
    const std::uint32_t covered = PixelAt(frame, int(wx), int(wy));
    const int red = covered & 0xFF, green = (covered >> 8) & 0xFF;
    EXPECT_GE(red, 250) << "ribbon pixel shows the background: " << std::hex << covered;
    EXPECT_GE(green, 250);
    // Far from the curve, the background shows.
    EXPECT_EQ(PixelAt(frame, 2, 2), 0x00FF0000u);
}

TEST_F(RenderWindowTest, TexturedBackgroundShowsItsTopRowAtTheTop) {
    // A 2 x 2 picture: top row red, bottom row green, uploaded top row first.
    const std::uint8_t pixels[] = {255, 0, 0, 255, 0, 0, 0, 255, 0, 0, 255, 0};
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 2, 2, 0, GL_RGB, GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    renderWindow().renderer.background.texture = texture;
    renderWindow().renderer.background.hasImage = true;
    renderWindow().renderer.background.colour = 0x00FFFFFFu; // ignored while the picture shows
    renderWindow().renderer.curve.SetAxesEnabled(false, false, false);

    const auto frame = DrawAndReadFrame();
    EXPECT_EQ(PixelAt(frame, 320, 479), 0x000000FFu); // top: red
    EXPECT_EQ(PixelAt(frame, 320, 0), 0x0000FF00u);   // bottom: green
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D)) << "texturing must be off after a frame";

    renderWindow().renderer.background.hasImage = false;
    renderWindow().renderer.background.texture = 0;
    glDeleteTextures(1, &texture);
}

TEST_F(RenderWindowTest, FrameLeavesTheStateAsDescribed) {
    for (bool ribbon : {false, true}) {
        renderWindow().renderer.view.ribbon = ribbon;
        DrawAndReadFrame();
        EXPECT_FALSE(glIsEnabled(GL_BLEND));
        EXPECT_FALSE(glIsEnabled(GL_LINE_SMOOTH));
        EXPECT_FALSE(glIsEnabled(GL_POLYGON_SMOOTH));
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
        GLint mode = 0, depth = 0;
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        EXPECT_EQ(mode, GL_MODELVIEW);
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
        EXPECT_EQ(depth, 1);
        glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &depth);
        EXPECT_EQ(depth, 1);
    }
}

TEST_F(RenderWindowTest, RotationsPastAFullTurnDrawTheSamePicture) {
    renderWindow().renderer.view.rotationX = 10.0;
    const auto a = DrawAndReadFrame();
    renderWindow().renderer.view.rotationX = 370.0;
    const auto b = DrawAndReadFrame();
    int differing = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        differing += std::abs(int(a[i]) - int(b[i])) > 8;
    EXPECT_LT(differing, 40);
}

TEST_F(RenderWindowTest, CurveAtOrBehindTheEyeIsNotDrawn) {
    renderWindow().renderer.view.distance = 20.0; // the whole curve lies behind the camera
    const auto frame = DrawAndReadFrame();
    for (std::size_t i = 0; i < frame.size(); i += 4)
        ASSERT_EQ(frame[i] | frame[i + 1] | frame[i + 2], 0) << "pixel " << i / 4;
}

// A straight line (the curve edge-on with an axis off) is solid and at its
// full colour wherever it lies in the window: on a pixel's centre or on a
// boundary, vertical or horizontal, one pixel wide or more.
TEST_F(RenderWindowTest, LinesAreSolidAndFullColourWhereverTheyLie) {
    const struct {
        bool vertical; // x off: vertical; y off: horizontal
        int width, height, lineWidth;
    } cases[] = {{true, 640, 480, 1},  {true, 641, 480, 1}, {false, 640, 480, 1},
                 {false, 640, 481, 1}, {true, 640, 480, 3}, {false, 640, 481, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.vertical ? "vertical " : "horizontal ") << c.width
                                        << "x" << c.height << " width " << c.lineWidth);
        ResizeTo(c.width, c.height);
        renderWindow().renderer.curve.SetAxesEnabled(!c.vertical, c.vertical, true);
        renderWindow().renderer.curve.SetCurveWidth(c.lineWidth);
        const auto frame = DrawAndReadFrame();
        const int centre = c.vertical ? c.width / 2 : c.height / 2;
        const int length = c.vertical ? c.height : c.width;
        int broken = 0;
        for (int along = length / 3; along < 2 * length / 3; ++along) {
            int brightest = 0;
            for (int across = centre - 3; across <= centre + 3; ++across) {
                const std::size_t x = std::size_t(c.vertical ? across : along);
                const std::size_t y = std::size_t(c.vertical ? along : across);
                brightest = std::max(brightest, int(frame[(y * std::size_t(c.width) + x) * 4]));
            }
            broken += brightest < 250;
        }
        EXPECT_EQ(broken, 0);
    }
}
