// The web page as a reader sees it: vorla3d-cli writes it, headless Chromium
// draws it with WebGL, and its picture is compared with vorla3d-cli's own
// picture of the same scene at the canvas's size.
#include "io/png_file.h"
#include "support/jpeg_writer.h"
#include "support/run_process.h"
#include "support/temp_folder.h"
#include "support/value_of.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>

using namespace vorla;

namespace {

DecodedPng ReadPng(const std::string& path) {
    const std::string bytes = ReadBytes(path);
    SCOPED_TRACE(path);
    return ValueOf(DecodePng({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()},
                             std::size_t(1) << 28));
}

struct Rgb {
    int r, g, b;
};
Rgb At(const DecodedPng& png, int x, int y) {
    const std::size_t i = (std::size_t(y) * std::size_t(png.width) + std::size_t(x)) * 3;
    return {png.rgb[i], png.rgb[i + 1], png.rgb[i + 2]};
}
bool Lit(Rgb c, Rgb background) {
    return std::abs(c.r - background.r) + std::abs(c.g - background.g) +
               std::abs(c.b - background.b) >
           60;
}

// The share of the lit pixels of `a` that have a lit pixel of `b` within
// `reach`, over width x height from the top left.
double Covered(const DecodedPng& a, const DecodedPng& b, int width, int height, Rgb background,
               int reach) {
    long lit = 0, covered = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (!Lit(At(a, x, y), background))
                continue;
            ++lit;
            bool found = false;
            for (int dy = -reach; dy <= reach && !found; ++dy)
                for (int dx = -reach; dx <= reach && !found; ++dx) {
                    const int u = x + dx, v = y + dy;
                    found =
                        u >= 0 && v >= 0 && u < width && v < height && Lit(At(b, u, v), background);
                }
            covered += found;
        }
    return lit ? double(covered) / double(lit) : 0.0;
}

bool Have(const std::string& path) {
    return std::filesystem::exists(path);
}

} // namespace

TEST(WebPage, ChromiumDrawsTheCurveWhereTheProgramDoes) {
    const std::string modules =
        std::string(VORLA_SOURCE_DIR) + "/.tools/node_modules/playwright-core";
    if (!Have("/usr/bin/chromium") || !Have("/usr/bin/node") || !Have(modules))
        GTEST_SKIP() << "needs /usr/bin/chromium, Node.js and " << modules
                     << " (scripts/install-deps.sh installs them)";
    struct Case {
        const char* name;
        std::vector<std::string> flags;
        double reach; // pixels: the page's 1-pixel line against the window's smoothed one
    };
    const Case cases[] = {
        {"tube", {"--tube"}, 2},
        {"line", {}, 2},
        {"ribbon", {"--ribbon", "--width", "4"}, 2},
    };
    const Rgb background = {0, 0, 160};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        std::vector<std::string> scene = {"--frequency",    "3,2,7",   "--phase",      "39,12,0",
                                          "--start-colour", "#ff0000", "--mid-colour", "#ffff00",
                                          "--background",   "#0000a0"};
        scene.insert(scene.end(), c.flags.begin(), c.flags.end());
        std::vector<std::string> page = {VORLA3D_CLI_PATH, "page"};
        page.insert(page.end(), scene.begin(), scene.end());
        page.insert(page.end(), {"-o", "knot.html"});
        const ProcessResult written = RunWithoutDisplay(page, folder.path().string());
        ASSERT_EQ(written.exitCode, 0) << written.errorOutput;
        EXPECT_LT(std::filesystem::file_size(folder.file("knot.html")), 1000000u);

        const ProcessResult browsed = RunWithoutDisplay(
            {"/usr/bin/env", "PLAYWRIGHT_CORE=" + modules, "/usr/bin/node",
             std::string(VORLA_SOURCE_DIR) + "/tests/mesh/page_in_browser.js", "knot.html", "."},
            folder.path().string());
        ASSERT_EQ(browsed.exitCode, 0) << browsed.errorOutput;
        const nlohmann::json report = nlohmann::json::parse(ReadBytes(folder.file("report.json")));
        EXPECT_TRUE(report["problems"].empty()) << report["problems"].dump();
        EXPECT_TRUE(report["requests"].empty()) << report["requests"].dump(); // nothing fetched
        const int width = report["canvas"]["width"], height = report["canvas"]["height"];

        std::vector<std::string> render = {VORLA3D_CLI_PATH, "render"};
        render.insert(render.end(), scene.begin(), scene.end());
        render.insert(render.end(), {"--size", std::to_string(width) + "x" + std::to_string(height),
                                     "-o", "program.png"});
        const ProcessResult drawn = RunWithoutDisplay(render, folder.path().string());
        ASSERT_EQ(drawn.exitCode, 0) << drawn.errorOutput;

        const DecodedPng program = ReadPng(folder.file("program.png"));
        const DecodedPng before = ReadPng(folder.file("before.png"));
        const DecodedPng after = ReadPng(folder.file("after.png"));
        ASSERT_FALSE(program.rgb.empty() || after.rgb.empty());
        ASSERT_GE(before.height, height);
        // Where the program draws the curve, the page does, and nowhere else:
        // the rest of the canvas is the background.
        EXPECT_GT(Covered(program, before, width, height, background, int(c.reach)), 0.9);
        EXPECT_GT(Covered(before, program, width, height, background, int(c.reach)), 0.97);
        // In the scene's colours, red to yellow, as the program's picture is,
        // edges blended with the background as smoothly.
        const auto inColours = [&](const DecodedPng& png) {
            long lit = 0, red = 0;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    if (const Rgb p = At(png, x, y); Lit(p, background)) {
                        ++lit;
                        red += p.r > p.b;
                    }
            EXPECT_GT(lit, 500);
            return lit ? double(red) / double(lit) : 0.0;
        };
        EXPECT_GT(inColours(before), inColours(program) - 0.1);
        EXPECT_GT(inColours(before), 0.6);
        // The drag turned the curve.
        EXPECT_LT(Covered(after, before, width, height, background, 0), 0.8);
    }
}
