// The HOMFLY-PT polynomial by libhomfly against Regina's state sum: on every
// knot of Rolfsen's table and its mirror image, and on every polynomial the
// census up to 11 meets (Regina's answers kept in a file, as the largest
// diagrams take it seconds each).
#include "knot/invariants/census_diagrams.h"
#include "knot/invariants/homfly_of_diagram.h"
#include "knot/invariants/seeded_simplify.h"
#include "knot/rolfsen_braids.h"

#include <link/link.h>

#include <gtest/gtest.h>

using namespace vorla;

namespace {

HomflyPolynomial Parsed(const std::string& text) {
    const std::optional<HomflyPolynomial> polynomial = HomflyPolynomial::Parse(text);
    EXPECT_TRUE(polynomial) << text;
    return polynomial.value_or(HomflyPolynomial{});
}

} // namespace

TEST(HomflyOfDiagram, AgreesWithReginaOnEveryRolfsenKnotAndItsMirrorImage) {
    const std::vector<RolfsenKnot> knots = RolfsenKnots();
    ASSERT_EQ(knots.size(), 249u);
    for (const auto& [name, diagram] : knots)
        for (const KnotDiagram& drawn : {diagram, Mirrored(diagram)}) {
            const GaussTokens tokens = OrientedGaussTokens(drawn);
            const std::optional<HomflyPolynomial> fast = HomflyOfDiagram(drawn);
            ASSERT_TRUE(fast) << name;
            const regina::Link link = regina::Link::fromOrientedGauss(tokens.begin(), tokens.end());
            EXPECT_EQ(*fast, Parsed(link.homflyAZ().str())) << name;
        }
}

TEST(HomflyOfDiagram, AgreesWithReginaOnEveryPolynomialOfTheCensusUpTo11) {
    const std::vector<CensusDiagram> diagrams = CensusDiagrams();
    ASSERT_EQ(diagrams.size(), 251u) << VORLA_CENSUS11_HOMFLY;
    for (const CensusDiagram& diagram : diagrams) {
        const std::optional<HomflyPolynomial> fast =
            HomflyOfDiagram(DiagramOfTokens(diagram.tokens));
        ASSERT_TRUE(fast) << diagram.tokens.size() / 2 << " crossings";
        EXPECT_EQ(*fast, Parsed(diagram.reginaHomfly)) << diagram.tokens.size() / 2 << " crossings";
    }
}

TEST(HomflyOfDiagram, TheUnlinkIdentityRefusesWhatIsNotAKnotsPolynomial) {
    // The figure-eight knot's polynomial, and what 32-bit coefficients that
    // wrapped around would make of it.
    const HomflyPolynomial figureEight = Parsed("x^2 - y^2 - 1 + x^-2");
    HomflyPolynomial wrapped = figureEight;
    wrapped.terms[{0, 2}] += long(1) << 32;
    HomflyPolynomial lostTerm = figureEight;
    lostTerm.terms.erase({2, 0});
    const struct {
        const char* what;
        HomflyPolynomial polynomial;
        bool passes;
    } cases[] = {
        {"4_1", figureEight, true},        {"its mirror image", figureEight.Mirror(), true},
        {"the unknot", Parsed("1"), true}, {"a coefficient off by 2^32", wrapped, false},
        {"a term lost", lostTerm, false},  {"twice the unknot", Parsed("2"), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PassesUnlinkIdentity(c.polynomial), c.passes) << c.what;
}
