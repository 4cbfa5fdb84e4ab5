#include "knot/words/knot_explanation.h"

#include "knot/knot_test_curve.h"

#include <gtest/gtest.h>

using namespace vorla;

namespace {

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

} // namespace

// Each status in plain words, and only the sections that have something to say.
TEST(KnotExplanation, SaysWhatTheCurveIsInWords) {
    struct Case {
        KnotCurve curve;
        const char* words;
        bool knotSections;
    };
    KnotCurve flat = Curve({2, 3, 5}, {0, 0, 0});
    flat.axisEnabled[2] = false;
    const Case cases[] = {
        {Curve({3, 2, 5}, {40, 150, 0}), "<b>A knot.</b> The curve closes", true},
        {Curve({3, 2.5, 5}, {40, 150, 0}), "<b>Does not close.</b> The y frequency 2.5", false},
        {flat, "<b>Flat, not a knot.</b> A plane curve: the z axis is off", false},
        {Curve({6, 4, 10}, {40, 150, 0}), "<b>Runs over one loop 2 times.</b>", true},
        {Curve({2, 4, 5}, {40, 150, 0}), "<b>Meets itself.</b>", false},
    };
    for (const Case& c : cases) {
        const std::string html = KnotExplanationHtml(AnalyzeKnot(c.curve));
        EXPECT_TRUE(Contains(html, c.words)) << html;
        EXPECT_TRUE(Contains(html, "<h3>The curve</h3>"));
        for (const char* part : {"<h3>Which knot</h3>", kDiagramPlaceholder,
                                 "<h3>Knot polynomials</h3>", "t and s are two moments"})
            EXPECT_EQ(Contains(html, part), c.knotSections) << part << "\n" << html;
        EXPECT_FALSE(Contains(html, "not-closed") || Contains(html, "meets-itself")) << html;
    }
}

TEST(KnotExplanation, NamesTheKnotAndItsMirrorInWords) {
    // 5_2 and its mirror image: z turned over by moving its phase 180 degrees.
    const std::string knot = KnotExplanationHtml(AnalyzeKnot(Curve({3, 2, 7}, {39, 12, 0})));
    EXPECT_TRUE(Contains(knot, "The knot: <b>5₂</b>")) << knot;
    EXPECT_TRUE(Contains(knot, "5₂ in Rolfsen's table of knots up to 10 crossings; 5a_1 in the "
                               "Dowker-Thistlethwaite table"))
        << knot;
    EXPECT_TRUE(Contains(knot, "<p>Chiral: its HOMFLY-PT polynomial differs")) << knot;
    const std::string mirror = KnotExplanationHtml(AnalyzeKnot(Curve({3, 2, 7}, {39, 12, 180})));
    EXPECT_TRUE(Contains(mirror, "The knot: <b>mirror image of 5₂</b>")) << mirror;
    EXPECT_FALSE(Contains(knot, "mirror image of")) << knot;
}

TEST(KnotExplanation, WritesNumbersWithTheReadersDecimalMark) {
    const KnotAnalysis analysis = AnalyzeKnot(Curve({3, 2, 7}, {39, 12, 0}));
    const std::string german = KnotExplanationHtml(analysis, Wording(Wording::Translator(), ','));
    for (const char* number : {"Phase margin: 11,424°", "0,1973 of the largest", "2,828122"})
        EXPECT_TRUE(Contains(german, number)) << number << "\n" << german;
    EXPECT_TRUE(Contains(KnotExplanationHtml(analysis), "Phase margin: 11.424°"));
}

TEST(KnotExplanation, EscapesTextForHtml) {
    EXPECT_EQ(HtmlEscaped("a < b & c > d"), "a &lt; b &amp; c &gt; d");
}
