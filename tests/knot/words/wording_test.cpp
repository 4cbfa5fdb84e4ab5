#include "knot/words/knot_explanation.h"
#include "scene/wording.h"

#include "knot/knot_test_curve.h"

#include <gtest/gtest.h>

#include <regex>

using namespace vorla;

TEST(Wording, FillsInTheArgumentsWhereTheTranslationPutsThem) {
    struct Case {
        const char* pattern;
        std::vector<std::string> args;
        const char* filled;
    };
    const Case cases[] = {
        {"the %1 and %2 phases", {"x", "y"}, "the x and y phases"},
        {"n%2 d%1 - n%1 d%2", {"x", "y"}, "ny dx - nx dy"}, // reordered, repeated
        {"%1 % of the torus", {"3"}, "3 % of the torus"},   // a lone percent sign
        {"%1 and %3", {"a"}, "a and %3"},                   // a missing argument
        {"%1", {"%2"}, "%2"},                               // arguments are not read again
    };
    for (const Case& c : cases)
        EXPECT_EQ(FillIn(c.pattern, c.args), c.filled) << c.pattern;
    const Wording german([](const char* english) {
        return std::string(english) == "the %1 and %2 phases" ? "die Phasen %2 und %1" : english;
    });
    EXPECT_EQ(german("the %1 and %2 phases", {"x", "y"}), "die Phasen y und x");
    EXPECT_EQ(Wording()("the %1 and %2 phases", {"x", "y"}), "the x and y phases");
}

// Every heading and paragraph of the knot window starts with a phrase the
// wording gave, so no sentence stays behind in English.
TEST(Wording, EverySentenceOfTheKnotWindowGoesThroughIt) {
    const Wording marked([](const char* english) { return "«" + std::string(english) + "»"; });
    KnotCurve flat = Curve({2, 3, 5}, {0, 0, 0});
    flat.axisEnabled[2] = false;
    const KnotCurve curves[] = {
        Curve({3, 2, 7}, {39, 12, 0}),   // 5_2
        Curve({3, 2, 7}, {39, 12, 180}), // its mirror image
        Curve({3, 5, 7}, {44, 60, 0}),   // the square knot
        Curve({3, 2.5, 5}, {40, 150, 0}), flat,
        Curve({6, 4, 10}, {40, 150, 0}),  Curve({2, 4, 5}, {40, 150, 0}),
    };
    const std::regex block("<(h3|p)>(.*?)</\\1>");
    const std::regex tag("<[^>]*>");
    for (const KnotCurve& curve : curves) {
        const std::string html = KnotExplanationHtml(AnalyzeKnot(curve), marked);
        int blocks = 0;
        for (auto it = std::sregex_iterator(html.begin(), html.end(), block);
             it != std::sregex_iterator(); ++it, ++blocks) {
            const std::string text = std::regex_replace((*it)[2].str(), tag, "");
            EXPECT_EQ(text.rfind("«", 0), 0u) << text;
        }
        EXPECT_GT(blocks, 1) << html;
    }
    // Names are worded too, where they say "mirror image of".
    const std::string mirror = KnotExplanationHtml(AnalyzeKnot(curves[1]), marked);
    EXPECT_NE(mirror.find("<b>«mirror image of 5₂»</b>"), std::string::npos) << mirror;
}
