#include "knot/census/knot_census.h"
#include "knot/census/knot_finder.h"
#include "support/value_of.h"

#include <gtest/gtest.h>

using namespace vorla;

namespace {

KnotQuery Query(const std::string& text) {
    return ValueOf(ParseKnotQuery(text, KnotNameTable::BuiltIn()));
}

} // namespace

TEST(KnotQuery, TakesEveryTablesNamesMirrorImagesAndSums) {
    const struct {
        const char* text;
        const char* name;
    } cases[] = {
        {"5_2", "5_2"},
        {"5a_1", "5_2"},
        {" 5ah_1 ", "5_2"},
        {"mirror image of 7_4", "mirror image of 7_4"},
        {"mirror image of 4_1", "4_1"}, // its own mirror image
        {"5_2 # mirror image of 5_2", "5_2 # mirror image of 5_2"},
        {"3_1#mirror image of 3_1", "3_1 # mirror image of 3_1 (square knot)"},
        {"unknot", "unknot"},
        {"mirror image of 7₄", "mirror image of 7_4"}, // as the window writes names
        // Every name the program prints, nicknames included.
        {"granny knot", "3_1 # 3_1 (granny knot)"},
        {"square knot", "3_1 # mirror image of 3_1 (square knot)"},
        {"3_1 # 3_1 (granny knot)", "3_1 # 3_1 (granny knot)"},
        {"3_1 # mirror image of 3_1 (square knot)", "3_1 # mirror image of 3_1 (square knot)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Query(c.text).name, c.name) << c.text;
    for (const char* refused : {"5_99", "", "mirror image of", "5_2 # ", "3_1 # 3_1 # 3_1 # 3_1",
                                "3_1 # 3_1 (square knot)", "5_2 # 5_2 (granny knot)"})
        EXPECT_FALSE(ParseKnotQuery(refused, KnotNameTable::BuiltIn())) << refused;
}

TEST(KnotQuery, TheoryRulesOutArfInvariantOneAndTorusKnots) {
    const struct {
        const char* knot;
        const char* reason; // empty: not ruled out
    } cases[] = {
        {"3_1", "Arf invariant is 1 (its determinant 3 is"},
        {"4_1", "Arf invariant is 1 (its determinant 5 is"},
        {"8_19", "Arf invariant is 1 (its determinant 3"},
        {"7_1", "it is a torus knot"},     // determinant 7: Arf 0
        {"10_124", "it is a torus knot"},  // determinant 1
        {"14nt_1", "it is a torus knot"},  // beyond the kept polynomials
        {"5_2", ""},                       // determinant 7
        {"3_1 # mirror image of 3_1", ""}, // 9: Arf 0, and a Lissajous knot
        {"3_1 # 4_1", ""},                 // 15: each Arf 1, the sum's 0
        {"3_1 # 5_2", "determinant 21 is 3 or 5 modulo 8"},
        {"13ah_1989", ""}, // not known: searched
    };
    for (const auto& c : cases) {
        const std::optional<std::string> reason = WhyNotLissajous(Query(c.knot));
        if (*c.reason == '\0')
            EXPECT_FALSE(reason) << c.knot << ": " << *reason;
        else
            EXPECT_NE(reason.value_or("").find(c.reason), std::string::npos) << c.knot;
    }
}

TEST(KnotQuery, NamesTheTypeInAnyOrderOfItsParts) {
    EXPECT_TRUE(
        NamesQuery("3_1 # mirror image of 3_1 (square knot)", Query("mirror image of 3_1 # 3_1")));
    EXPECT_FALSE(NamesQuery("3_1 # 3_1 (granny knot)", Query("mirror image of 3_1 # 3_1")));
    EXPECT_FALSE(NamesQuery("mirror image of 5_2", Query("5_2")));
    EXPECT_TRUE(NamesQuery("unknot", Query("unknot")));
}

TEST(KnotFinder, TriplesComeSmallestFirst) {
    const std::vector<std::array<int, 3>> triples = TriplesSmallestFirst(6);
    ASSERT_GE(triples.size(), 4u);
    EXPECT_EQ(triples[0], (std::array<int, 3>{1, 1, 1}));
    for (std::size_t i = 1; i < triples.size(); ++i)
        EXPECT_TRUE(SmallerTriple(triples[i - 1], triples[i]));
    // The largest frequency decides before the sum: 2,3,5 before 1,5,6.
    EXPECT_TRUE(SmallerTriple({2, 3, 5}, {1, 5, 6}));
}
