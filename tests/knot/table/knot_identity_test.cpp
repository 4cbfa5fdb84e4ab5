// Identification checked against what does not come from this code: the
// names the knots are known by, and Regina's census of prime knots.
#include "knot/analysis/knot_analysis.h"
#include "knot/analysis/knot_presets.h"
#include "knot/notation.h"
#include "knot/rolfsen_braids.h"
#include "knot/table/knot_identity.h"
#include "knot/table/knot_name_table.h"
#include "knot/words/identity_report.h"

#include <link/link.h>
#include <packet/packet.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace vorla;

namespace {

const char* const kCensusFile = "/usr/share/regina-normal/examples/knot-census.rga";

KnotAnalysis Analyse(std::array<double, 3> n, std::array<double, 3> phaseDegrees) {
    KnotCurve curve;
    curve.frequency = n;
    curve.phaseDegrees = phaseDegrees;
    curve.amplitude = {1.0, 1.0, 1.0};
    return AnalyzeKnot(curve);
}

// Our diagram of a knot Regina holds, read from its oriented Gauss code:
// the inverse of the code the identification hands to Regina.
KnotDiagram DiagramOf(const regina::Link& link) {
    KnotDiagram diagram;
    diagram.signs.assign(link.size(), 0);
    for (const std::string& token : link.orientedGaussData()) {
        const bool over = token[0] == '+';
        const bool leftToRight = token[1] == '>';
        const int crossing = std::stoi(token.substr(2)) - 1;
        diagram.passages.push_back({crossing, over});
        diagram.signs[std::size_t(crossing)] = over != leftToRight ? 1 : -1;
    }
    return diagram;
}

// The mirror image: every crossing changes over and under, and its sign.
KnotIdentity Identify(const KnotDiagram& diagram) {
    return IdentifyKnot(ComputeInvariants(diagram), KnotNameTable::BuiltIn());
}

// Whether the identity is, or lists, the census knot with this name.
bool Names(const KnotIdentity& identity, const std::string& censusName, KnotMatch::Mirror mirror) {
    const auto is = [&](const std::vector<KnotMatch>& option) {
        return option.size() == 1 && option[0].knot->reginaName == censusName &&
               (option[0].mirror == mirror || option[0].mirror == KnotMatch::Mirror::NotToldApart);
    };
    if (identity.kind == KnotIdentity::Kind::Prime)
        return is(identity.matches);
    return std::any_of(identity.options.begin(), identity.options.end(), is);
}

} // namespace

TEST(KnotIdentity, CurvesWhoseKnotIsKnown) {
    // Each checked by its HOMFLY-PT, Jones and simplified diagram outside
    // this program. 11n_50 shares its polynomials with 11n_132 and 12n_0414;
    // its diagram simplifies to 11 crossings, so 12n_0414 is out, and the
    // hyperbolic volume (10.2068 against 10.2668) settles the other two.
    // 10_35 shares its polynomials with 12n_0048 (volume 11.5133).
    struct Case {
        std::array<double, 3> n, phase;
        KnotIdentity::Kind kind;
        std::string text;
    };
    const Case cases[] = {
        {{3, 5, 7},
         {40.107, 57.296, 0},
         KnotIdentity::Kind::Sum,
         "3_1 # mirror image of 3_1 (square knot)"},
        {{2, 5, 7}, {18.75, 111.25, 0}, KnotIdentity::Kind::Prime, "mirror image of 10_1"},
        {{2, 5, 7}, {20, 110, 0}, KnotIdentity::Kind::Prime, "mirror image of 10_1"},
        {{3, 4, 7}, {3.75, 73.75, 0}, KnotIdentity::Kind::NotInTable, "not in the table"},
        {{4, 5, 7}, {15, 135, 0}, KnotIdentity::Kind::Prime, "11n_50"},
        {{4, 5, 7}, {15, 300, 0}, KnotIdentity::Kind::Prime, "11n_50"},
        {{2, 5, 7}, {15, 270, 0}, KnotIdentity::Kind::Prime, "10_35"},
        {{3, 4, 7}, {12, 39, 0}, KnotIdentity::Kind::Prime, "10_58"},
    };
    for (const Case& c : cases) {
        const KnotAnalysis analysis = Analyse(c.n, c.phase);
        ASSERT_TRUE(analysis.identity) << analysis.reason;
        EXPECT_EQ(analysis.identity->kind, c.kind) << IdentityText(*analysis.identity);
        EXPECT_NE(IdentityText(*analysis.identity).find(c.text), std::string::npos)
            << IdentityText(*analysis.identity);
    }
}

TEST(KnotIdentity, PresetsAreTheKnotsTheirTitlesName) {
    const std::pair<const char*, const char*> expected[] = {
        {"Unknot", "unknot"},
        {"Three-twist", "5_2"},
        {"Stevedore", "6_1"},
        {"Knot 7₄", "mirror image of 7_4"},
        {"Knot 8₂₁", "8_21"},
        {"Square knot 3₁ # mirror image of 3₁", "3_1 # mirror image of 3_1 (square knot)"},
        {"Knot 10₁", "10_1"},
        {"Knot 10₅₈", "10_58"},
        {"Sum 5₂ # mirror image of 5₂", "5_2 # mirror image of 5_2"},
        {"Knot 13nh_0032", "13nh_0032"},
        {"Trefoil 3₁", "3_1"},
        {"Figure-eight knot 4₁", "4_1"},
        {"Cinquefoil 5₁", "5_1"},
    };
    const auto presets = KnotPresets();
    ASSERT_EQ(presets.size(), std::size(expected));
    for (std::size_t i = 0; i < presets.size(); ++i) {
        ASSERT_EQ(std::string(presets[i].title).rfind(expected[i].first, 0), 0u);
        KnotCurve curve;
        curve.frequency = presets[i].frequency;
        curve.phaseDegrees = presets[i].phaseDegrees;
        curve.amplitude = presets[i].amplitude;
        curve.zTerms = presets[i].zTerms;
        const KnotAnalysis a = AnalyzeKnot(curve);
        ASSERT_TRUE(a.identity) << presets[i].title;
        const std::string text = IdentityText(*a.identity);
        EXPECT_EQ(text.substr(0, std::string(expected[i].second).size()), expected[i].second)
            << presets[i].title << ": " << text;
        EXPECT_NE(a.identity->kind, KnotIdentity::Kind::Candidates) << text;
        if (!presets[i].zTerms.empty())
            continue; // the search's phases: no chambers, no walls
        // Phases people can read and type, well inside the knot's chamber.
        for (const double phase : presets[i].phaseDegrees)
            EXPECT_EQ(phase, std::round(phase)) << presets[i].title;
        EXPECT_GE(a.phaseMarginDegrees.value_or(0.0), 3.0) << presets[i].title;
    }
}

TEST(KnotIdentity, OneNotationInTheWindowAndInFiles) {
    // Subscripts in the window, plain names in files and on the command line;
    // a mirrored part named before its knot; chirality where it is decided.
    struct Case {
        std::array<double, 3> n, phase;
        const char* window;
        const char* file;
        Chirality chirality;
    };
    const Case cases[] = {
        {{3, 2, 7}, {39, 12, 0}, "5₂", "5_2", Chirality::Chiral},
        {{3, 2, 7}, {39, 12, 180}, "mirror image of 5₂", "mirror image of 5_2", Chirality::Chiral},
        {{3, 5, 7},
         {11, 39, 0},
         "5₂ # mirror image of 5₂",
         "5_2 # mirror image of 5_2",
         Chirality::Amphichiral},
        {{3, 5, 7},
         {44, 60, 0},
         "3₁ # mirror image of 3₁ (square knot)",
         "3_1 # mirror image of 3_1 (square knot)",
         Chirality::Amphichiral},
        {{3, 4, 5}, {17, 54, 0}, "8₂₁", "8_21", Chirality::Chiral},
        {{3, 4, 7}, {3.75, 73.75, 0}, "not in the table", "not in the table", Chirality::Chiral},
    };
    for (const Case& c : cases) {
        const KnotAnalysis a = Analyse(c.n, c.phase);
        ASSERT_TRUE(a.identity) << c.file;
        EXPECT_TRUE(IdentityNameText(*a.identity).starts_with(c.window))
            << IdentityNameText(*a.identity);
        EXPECT_TRUE(IdentityText(*a.identity).starts_with(c.file)) << IdentityText(*a.identity);
        EXPECT_EQ(ChiralityOf(*a.identity), c.chirality) << c.file;
    }
    EXPECT_EQ(SubscriptedNames("10_1 or 12n_0048, mirror image of 8_21"),
              "10₁ or 12n_0048, mirror image of 8₂₁");
}

TEST(KnotIdentity, AmphichiralOnlyWhereTheTableSaysSo) {
    // 4_1 is amphichiral; 9_42's polynomials equal its mirror image's, yet it
    // is chiral; a census knot beyond the table has no word on it.
    const KnotNameTable& table = KnotNameTable::BuiltIn();
    const auto named = [&](const std::string& name) {
        for (std::size_t i = 0; i < table.size(); ++i)
            if (table.knot(i).rolfsenName == name || table.knot(i).reginaName == name)
                return &table.knot(i);
        return static_cast<const TableKnot*>(nullptr);
    };
    ASSERT_TRUE(named("4_1") && named("9_42") && named("12nh_001"));
    EXPECT_EQ(named("4_1")->symmetry, TableKnot::Symmetry::Amphichiral);
    EXPECT_EQ(named("9_42")->symmetry, TableKnot::Symmetry::Chiral);
    EXPECT_EQ(named("12nh_001")->symmetry, TableKnot::Symmetry::NotKnown);
    int amphichiral = 0;
    for (std::size_t i = 0; i < table.size(); ++i)
        amphichiral += table.knot(i).symmetry == TableKnot::Symmetry::Amphichiral;
    EXPECT_EQ(amphichiral, 20);
}

TEST(KnotIdentity, EveryKnotOfRolfsensTableIsNamedBack) {
    // Each of the 249 braids of the table, closed, and its mirror image come
    // back as that knot by its Rolfsen name, settled.
    const std::vector<RolfsenKnot> knots = RolfsenKnots();
    ASSERT_EQ(knots.size(), 249u) << VORLA_ROLFSEN_BRAIDS;
    int named = 0;
    for (const auto& [name, diagram] : knots) {
        std::vector<KnotMatch::Mirror> mirrors;
        for (const KnotDiagram& drawn : {diagram, Mirrored(diagram)}) {
            const KnotIdentity identity = Identify(drawn);
            ASSERT_EQ(identity.kind, KnotIdentity::Kind::Prime)
                << name << ": " << IdentityText(identity) << " at "
                << identity.invariants.simplifiedCrossings;
            EXPECT_EQ(identity.matches[0].knot->rolfsenName, name);
            EXPECT_NE(ChiralityOf(identity), Chirality::NotToldApart) << name;
            mirrors.push_back(identity.matches[0].mirror);
        }
        // The closure and its mirror image are told apart exactly when the
        // polynomials tell them apart.
        if (mirrors[0] != KnotMatch::Mirror::NotToldApart) {
            EXPECT_NE(mirrors[0], mirrors[1]) << name;
        }
        ++named;
    }
    EXPECT_EQ(named, 249);
}

TEST(KnotIdentity, CensusKnotsAndTheirMirrorImagesAreFound) {
    if (!std::filesystem::exists(kCensusFile))
        GTEST_SKIP() << kCensusFile << " is missing (Debian package regina-normal)";
    const std::shared_ptr<regina::Packet> census = regina::open(kCensusFile);
    ASSERT_TRUE(census);
    int tried = 0, index = 0;
    for (const regina::Packet& packet : census->descendants()) {
        const auto* link = dynamic_cast<const regina::PacketOf<regina::Link>*>(&packet);
        if (!link || index++ % 997 != 0)
            continue;
        const std::string name = link->label().substr(0, link->label().find(' '));
        const KnotDiagram diagram = DiagramOf(*link);
        const KnotIdentity identity = Identify(diagram);
        EXPECT_EQ(identity.invariants.homfly, link->homflyAZ().str()) << name;
        // Jones comes from HOMFLY-PT by substitution: Regina's own, all the same.
        EXPECT_EQ(identity.invariants.jones, link->jones().str()) << name;
        EXPECT_TRUE(Names(identity, name, KnotMatch::Mirror::AsInTable))
            << name << ": " << IdentityText(identity);
        const KnotIdentity mirror = Identify(Mirrored(diagram));
        EXPECT_TRUE(Names(mirror, name, KnotMatch::Mirror::MirrorImage))
            << name << " mirrored: " << IdentityText(mirror);
        ++tried;
    }
    EXPECT_GE(tried, 55);
}

TEST(KnotIdentity, AlexanderFromHomflyEqualsFlintsAlexander) {
    // The Conway polynomial is HOMFLY-PT at alpha = 1, and the Alexander
    // polynomial is Conway's at z = t^1/2 - t^-1/2: z^2 = t - 2 + 1/t.
    const auto alexanderFromHomfly = [](const std::string& text) {
        std::map<long, long> conway; // power of z^2 -> coefficient
        const HomflyPolynomial homfly = *HomflyPolynomial::Parse(text);
        for (const auto& [exponents, coefficient] : homfly.terms)
            conway[exponents.second / 2] += coefficient;
        const long degree = conway.empty() ? 0 : conway.rbegin()->first;
        std::vector<long> result(std::size_t(2 * degree + 1), 0); // t^-degree .. t^degree
        for (const auto& [k, c] : conway) {
            std::vector<long> power{1}; // (t - 2 + 1/t)^k, centred
            for (long i = 0; i < k; ++i) {
                std::vector<long> next(power.size() + 2, 0);
                for (std::size_t j = 0; j < power.size(); ++j) {
                    next[j] += power[j];
                    next[j + 1] -= 2 * power[j];
                    next[j + 2] += power[j];
                }
                power = next;
            }
            for (std::size_t j = 0; j < power.size(); ++j)
                result[std::size_t(degree - k) + j] += c * power[j];
        }
        // Terms that cancel at alpha = 1 leave zeros at both ends.
        while (!result.empty() && result.back() == 0)
            result.pop_back();
        result.erase(result.begin(),
                     std::find_if(result.begin(), result.end(), [](long v) { return v != 0; }));
        return result;
    };
    const std::array<double, 3> cases[][2] = {
        {{3, 2, 7}, {40.107, 11.459, 0}}, {{2, 5, 7}, {18.75, 111.25, 0}},
        {{3, 4, 7}, {3.75, 73.75, 0}},    {{4, 5, 7}, {15, 135, 0}},
        {{3, 5, 7}, {40.107, 57.296, 0}}, {{3, 2, 5}, {85.944, 11.459, 0}},
    };
    for (const auto& c : cases) {
        const KnotAnalysis a = Analyse(c[0], c[1]);
        ASSERT_TRUE(a.alexander && a.identity);
        std::vector<long> flint;
        for (const std::string& coefficient : a.alexander->coefficients)
            flint.push_back(std::stol(coefficient));
        std::vector<long> regina = alexanderFromHomfly(a.identity->invariants.homfly);
        if (!regina.empty() && !flint.empty() && (regina.front() > 0) != (flint.front() > 0))
            for (long& v : regina)
                v = -v;
        EXPECT_EQ(regina, flint) << c[0][0] << "," << c[0][1] << "," << c[0][2];
    }
}

TEST(HomflyPolynomial, ReadsReginasTextAndMirrors) {
    const auto trefoil = HomflyPolynomial::Parse("x^-2 y^2 + 2 x^-2 - x^-4");
    ASSERT_TRUE(trefoil);
    EXPECT_EQ(trefoil->terms.size(), 3u);
    EXPECT_EQ(trefoil->terms.at({-4, 0}), -1);
    EXPECT_EQ(trefoil->Mirror(), *HomflyPolynomial::Parse("x^2 y^2 + 2 x^2 - x^4"));
    EXPECT_EQ(trefoil->Spans(), (std::pair<long, long>{2, 2}));
    EXPECT_EQ((*trefoil * *HomflyPolynomial::Parse("1")), *trefoil);
    EXPECT_TRUE(HomflyPolynomial::Parse("y")) << "a power of 1 is written without ^";
    for (const char* bad : {"", "x^", "2 +", "x^-2 x^-2", "q^2", "1 1"})
        EXPECT_FALSE(HomflyPolynomial::Parse(bad)) << bad;
    // Regina's own mirror image has the mirrored polynomial.
    const KnotAnalysis a = Analyse({3, 2, 7}, {40.107, 11.459, 0});
    ASSERT_TRUE(a.identity);
    const KnotInvariants mirror = ComputeInvariants(Mirrored(a.diagram->diagram));
    EXPECT_EQ(mirror.homfly, a.identity->invariants.mirrorHomfly);
    EXPECT_EQ(mirror.mirrorHomfly, a.identity->invariants.homfly);
}

TEST(KnotNameTable, ALineThatIsNotATableLineIsNamed) {
    const Result<KnotNameTable> read = KnotNameTable::FromText(
        "3\t3at_1\t3a_1\t3_1\tx^-2 y^2 + 2 x^-2 - x^-4\t-\tchiral\n"
        "4\t4ah_1\t4a_1\t4_1\tx^2 - y^2 - 1 + x^-2\t2.029883213\tamphichiral\n");
    ASSERT_TRUE(read) << read.error();
    EXPECT_FALSE(read->knot(0).volume);
    EXPECT_EQ(read->knot(1).volume, 2.029883213);
    EXPECT_EQ(read->knot(1).symmetry, TableKnot::Symmetry::Amphichiral);
    const std::pair<const char*, const char*> bad[] = {
        {"3\t3at_1\t3a_1\t3_1\tx^-2 y^2\t-\t-\n4\t4ah_1\n",
         "knot table line 2: expected 7 fields, found 2"},
        {"3\t3at_1\t\t\tnot a polynomial\t-\t-\n",
         "knot table line 1: not a polynomial: not a polynomial"},
        {"4\t4ah_1\t\t\tx^2\t2,03\t-\n", "knot table line 1: not a volume: 2,03"},
        {"4\t4ah_1\t\t\tx^2\t-2\t-\n", "knot table line 1: not a volume: -2"},
        {"4\t4ah_1\t\t\tx^2\t-\tsymmetric\n", "knot table line 1: not a symmetry: symmetric"},
    };
    for (const auto& [text, message] : bad) {
        const Result<KnotNameTable> refused = KnotNameTable::FromText(text);
        EXPECT_FALSE(refused) << text;
        EXPECT_EQ(refused.error(), message);
    }
    const KnotNameTable& table = KnotNameTable::BuiltIn();
    EXPECT_EQ(table.size(), 59937u);
}
