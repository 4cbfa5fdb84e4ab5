#include "knot/analysis/knot_solver.h"
#include "mesh/web_page.h"
#include "mesh/web_page_scene.h"
#include "support/jpeg_writer.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

using namespace vorla;

namespace {

Scene ThreeTwistKnot() {
    Scene scene;
    scene.frequency = {3, 2, 7};
    scene.phase = {39, 12, 0};
    return scene;
}

} // namespace

// The page stands alone: nothing to fetch, and text from a scene cannot
// close the script or add markup.
TEST(WebPage, APageLoadsNothingAndKeepsTextAsText) {
    WebPageContent page = WebPageOfScene(ThreeTwistKnot(), true, {}, SolveKnot);
    page.title = "a <b>bold</b> & title";
    page.caption = {"</script><script>alert(1)</script>"};
    const std::string html = WebPageHtml(page);
    for (const char* outside : {"http:", "https:", "src=", "href=", "@import", "url("})
        EXPECT_EQ(html.find(outside), std::string::npos) << outside;
    EXPECT_NE(html.find("<title>a &lt;b&gt;bold&lt;/b&gt; &amp; title</title>"), std::string::npos);
    EXPECT_EQ(html.find("</script><script>alert"), std::string::npos);
    EXPECT_NE(html.find("<\\/script><script>alert(1)<\\/script>"), std::string::npos);
    EXPECT_NE(html.find("default-src 'none'"), std::string::npos);
}

TEST(WebPage, EachDrawingCarriesWhatItNeedsAndTheDefaultTubeIsSmall) {
    const struct {
        bool ribbon, tube;
        PageDrawing drawing;
    } cases[] = {{false, false, PageDrawing::Line},
                 {true, false, PageDrawing::Ribbon},
                 {false, true, PageDrawing::Tube}};
    for (const auto& c : cases) {
        Scene scene = ThreeTwistKnot();
        scene.ribbon = c.ribbon;
        const WebPageContent page = WebPageOfScene(scene, c.tube, {}, SolveKnot);
        EXPECT_EQ(page.drawing, c.drawing);
        EXPECT_TRUE(CheckWebPageContent(page)) << CheckWebPageContent(page).error;
        EXPECT_LT(WebPageHtml(page).size(), 1000000u);
        EXPECT_EQ(page.normals.empty(), !c.tube);
    }
    // The default scene's tube.
    EXPECT_LT(WebPageHtml(WebPageOfScene(Scene{}, true, {}, SolveKnot)).size(), 1000000u);
}

TEST(WebPage, ContentThatIsNotACurveIsRefusedAndNotWritten) {
    const WebPageContent good = WebPageOfScene(ThreeTwistKnot(), true, {}, SolveKnot);
    WebPageContent nan = good, dangling = good, empty;
    nan.positions[5][1] = std::nanf("");
    dangling.triangles[0] = std::uint32_t(good.positions.size());
    const std::pair<const WebPageContent*, const char*> cases[] = {
        {&nan, "vertex 5 is not a number"},
        {&dangling, "a triangle names vertex"},
        {&empty, "there is no curve to draw"},
    };
    TempFolder folder;
    for (const auto& [content, says] : cases) {
        const Status written = WriteWebPage(folder.file("page.html"), *content);
        EXPECT_FALSE(written.ok);
        EXPECT_NE(written.error.find(says), std::string::npos) << written.error;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.file("page.html")));
}
