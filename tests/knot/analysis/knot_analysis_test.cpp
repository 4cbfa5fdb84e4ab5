#include "knot/analysis/knot_analysis.h"
#include "knot/analysis/knot_presets.h"
#include "knot/census/knot_census.h"
#include "knot/geometry/meeting_phases.h"
#include "knot/invariants/small_knot_table.h"
#include "knot/notation.h"

#include "knot/knot_test_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <random>

using namespace vorla;

namespace {

constexpr double kRadian = 180.0 / std::numbers::pi;

std::vector<long> Values(const std::vector<std::string>& text) {
    std::vector<long> v;
    for (const std::string& s : text)
        v.push_back(std::stol(s));
    return v;
}

std::vector<long> Alexander(const KnotAnalysis& a) {
    return a.alexander ? Values(a.alexander->coefficients) : std::vector<long>{};
}

} // namespace

TEST(KnotTable, EveryPolynomialComesFromTheKnotsOwnBraid) {
    for (const KnotTableEntry& entry : KnotTable()) {
        KnotDiagram diagram;
        ASSERT_TRUE(DiagramFromBraid(entry.strands, entry.braid, diagram)) << entry.name;
        const AlexanderPolynomial p = ComputeAlexander(diagram);
        EXPECT_EQ(Values(p.coefficients), entry.alexander) << entry.name;
        long atMinusOne = 0;
        for (std::size_t k = 0; k < entry.alexander.size(); ++k)
            atMinusOne += (k % 2 ? -1 : 1) * entry.alexander[k];
        EXPECT_EQ(p.determinant, std::to_string(std::abs(atMinusOne))) << entry.name;
        // The mirror image has the same polynomial.
        std::vector<int> mirror = entry.braid;
        for (int& g : mirror)
            g = -g;
        ASSERT_TRUE(DiagramFromBraid(entry.strands, mirror, diagram));
        EXPECT_EQ(ComputeAlexander(diagram), p) << entry.name;
    }
    EXPECT_EQ(KnotTable().size(), 35u); // every prime knot up to 8 crossings
}

TEST(KnotTable, CandidatesShareThePolynomial) {
    EXPECT_EQ(CandidateNames({"1"}), std::vector<std::string>{"0_1"});
    EXPECT_EQ(CandidateNames(Coefficients({2, -3, 2})), std::vector<std::string>{"5_2"});
    EXPECT_EQ(CandidateNames(Coefficients({-2, 5, -2})), (std::vector<std::string>{"6_1"}));
    EXPECT_EQ(CandidateNames(Coefficients({1, -1, 1})), std::vector<std::string>{"3_1"});
    EXPECT_TRUE(CandidateNames(Coefficients({5, -9, 5})).empty());
}

TEST(KnotDiagram, BraidsOfLinksAreRefused) {
    KnotDiagram diagram;
    EXPECT_FALSE(DiagramFromBraid(2, {1, 1}, diagram)); // the Hopf link
    EXPECT_FALSE(DiagramFromBraid(2, {3}, diagram));
    EXPECT_TRUE(DiagramFromBraid(3, {1, 2}, diagram)); // the unknot
    EXPECT_EQ(Values(ComputeAlexander(diagram).coefficients), std::vector<long>{1});
}

TEST(KnotAnalysis, CasesGiveTheirStatusCrossingsAndInvariants) {
    struct Case {
        const char* name;
        KnotCurve curve;
        KnotStatus status;
        int crossings; // -1: no diagram
        std::vector<long> alexander;
        const char* reason; // a part of the reason
    };
    KnotCurve axisOff = Curve({3, 2, 7}, {10, 20, 0});
    axisOff.axisEnabled[1] = false;
    KnotCurve flat = Curve({3, 2, 7}, {10, 20, 0});
    flat.amplitude[2] = 0.0;
    const Case cases[] = {
        // The published 5_2 and 6_1 with phases 0.7, 0.2 and 1.5, 0.2 radians.
        {"5_2",
         Curve({3, 2, 7}, {0.7 * kRadian, 0.2 * kRadian, 0}),
         KnotStatus::Knot,
         7,
         {2, -3, 2},
         "a knot"},
        {"6_1",
         Curve({3, 2, 5}, {1.5 * kRadian, 0.2 * kRadian, 0}),
         KnotStatus::Knot,
         7,
         {-2, 5, -2},
         "a knot"},
        {"square knot",
         Curve({3, 5, 7}, {0.7 * kRadian, 1.0 * kRadian, 0}),
         KnotStatus::Knot,
         22,
         {1, -2, 3, -2, 1},
         "a knot"},
        {"unknot", Curve({1, 2, 3}, {30, 10, 0}), KnotStatus::Knot, 1, {1}, "a knot"},
        {"ellipse", Curve({1, 1, 1}, {0, 60, 100}), KnotStatus::Knot, 0, {1}, "a knot"},
        {"negative frequency",
         Curve({-3, 2, 7}, {-0.7 * kRadian, 0.2 * kRadian, 0}),
         KnotStatus::Knot,
         7,
         {2, -3, 2},
         "a knot"},
        {"repeats",
         Curve({6, 4, 14}, {0.7 * kRadian, 0.2 * kRadian, 0}),
         KnotStatus::Repeats,
         7,
         {2, -3, 2},
         "share the factor 2"},
        {"not whole",
         Curve({3, 2.5, 7}, {0, 0, 0}),
         KnotStatus::NotClosed,
         -1,
         {},
         "not a whole number"},
        // The reason names the number as it is, never a rounded one.
        {"nearly whole",
         Curve({3, 2, 7.0000001}, {0, 0, 0}),
         KnotStatus::NotClosed,
         -1,
         {},
         "the z frequency 7.0000001 is not a whole number"},
        // Nearest to 0 but not 0: no whole frequency, however close.
        {"tiny",
         Curve({1e-300, 2, 3}, {0, 0, 0}),
         KnotStatus::NotClosed,
         -1,
         {},
         "the x frequency 1e-300 is not a whole number"},
        {"large and whole",
         Curve({1000000, 1000001, 999999}, {20, 50, 0}),
         KnotStatus::MeetsItself,
         -1,
         {},
         "multiple of 180"},
        {"too large",
         Curve({3, 2e9, 7}, {0, 0, 0}),
         KnotStatus::TooLarge,
         -1,
         {},
         "the y frequency 2000000000 is too large to analyse (at most 1000000000)"},
        {"axis off", axisOff, KnotStatus::NotClosed, -1, {}, "y axis is off"},
        {"flat", flat, KnotStatus::NotClosed, -1, {}, "z amplitude is 0"},
        {"shared factor",
         Curve({1, 2, 2}, {0, 90, 0}),
         KnotStatus::MeetsItself,
         -1,
         {},
         "y and z frequencies"},
        {"on a wall",
         Curve({3, 2, 7}, {0, 0, 0}),
         KnotStatus::MeetsItself,
         -1,
         {},
         "multiple of 180"},
        {"flat ellipse",
         Curve({1, 1, 1}, {0, 180, 0}),
         KnotStatus::MeetsItself,
         -1,
         {},
         "ellipse flat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const KnotAnalysis a = AnalyzeKnot(c.curve);
        EXPECT_EQ(a.status, c.status) << a.reason;
        EXPECT_NE(a.reason.find(c.reason), std::string::npos) << a.reason;
        if (c.crossings < 0) {
            EXPECT_FALSE(a.diagram);
            continue;
        }
        ASSERT_TRUE(a.diagram);
        EXPECT_EQ(int(a.diagram->crossings.size()), c.crossings);
        EXPECT_EQ(Alexander(a), c.alexander);
        EXPECT_EQ(a.gaussCode.size(), 2 * a.diagram->crossings.size());
    }
}

TEST(KnotAnalysis, ProjectionsAlongEveryAxisAgree) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> phase(0.0, 360.0);
    const std::array<int, 3> frequencies[] = {
        {3, 2, 7}, {2, 3, 5}, {3, 4, 7}, {2, 5, 3}, {1, 4, 3}};
    for (const auto& n : frequencies) {
        for (int trial = 0; trial < 5; ++trial) {
            ClosedCurve loop;
            loop.n = n;
            std::array<double, 3> degrees{phase(random), phase(random), phase(random)};
            for (int a = 0; a < 3; ++a)
                loop.phase[std::size_t(a)] = degrees[std::size_t(a)] / kRadian;
            std::vector<std::string> polynomials[3];
            for (int axis = 0; axis < 3; ++axis) {
                if (FoldDistanceDegrees(n, degrees, axis) < 1e-6)
                    continue;
                const LissajousDiagram d = ProjectAlong(loop, axis);
                const int nu = n[std::size_t((axis + 1) % 3)], nv = n[std::size_t((axis + 2) % 3)];
                EXPECT_EQ(int(d.crossings.size()), 2 * nu * nv - nu - nv);
                polynomials[axis] = ComputeAlexander(d.diagram).coefficients;
            }
            EXPECT_EQ(polynomials[0], polynomials[1]) << n[0] << n[1] << n[2];
            EXPECT_EQ(polynomials[1], polynomials[2]) << n[0] << n[1] << n[2];
        }
    }
}

TEST(KnotAnalysis, AmplitudesAndSmallPhaseChangesKeepTheKnot) {
    const KnotCurve base = Curve({3, 4, 7}, {20, 50, 0});
    const KnotAnalysis a = AnalyzeKnot(base);
    ASSERT_EQ(a.status, KnotStatus::Knot);
    ASSERT_TRUE(a.phaseMarginDegrees);
    KnotCurve scaled = base;
    scaled.amplitude = {0.3, 2.0, 1.1};
    EXPECT_EQ(Alexander(AnalyzeKnot(scaled)), Alexander(a));
    const double step = 0.5 * *a.phaseMarginDegrees / std::sqrt(3.0);
    for (double dx : {-step, step})
        for (double dy : {-step, step}) {
            KnotCurve moved = base;
            moved.phaseDegrees = {20 + dx, 50 + dy, step};
            EXPECT_EQ(Alexander(AnalyzeKnot(moved)), Alexander(a));
        }
}

// Every Lissajous knot's polynomial is a square modulo 2 up to a power of t
// (centred on its middle degree d, the coefficients at odd distance from d
// are even), and an exact square when all frequencies are odd.
TEST(KnotAnalysis, PolynomialsAreSquaresModuloTwo) {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> phase(0.0, 360.0);
    const std::array<double, 3> frequencies[] = {{2, 3, 5}, {3, 2, 7}, {3, 4, 5},
                                                 {3, 5, 7}, {5, 3, 7}, {1, 3, 5}};
    for (const auto& n : frequencies)
        for (int trial = 0; trial < 6; ++trial) {
            const KnotAnalysis a = AnalyzeKnot(Curve(n, {phase(random), phase(random), 0}));
            ASSERT_EQ(a.status, KnotStatus::Knot);
            const std::vector<long> p = Alexander(a);
            const std::size_t middle = p.size() / 2;
            for (std::size_t k = 0; k < p.size(); ++k) {
                if ((k + middle) % 2 == 1) {
                    EXPECT_EQ(p[k] % 2, 0) << "t^" << k;
                }
            }
            if (int(n[0]) % 2 && int(n[1]) % 2 && int(n[2]) % 2) {
                // Square root by long division from the top: p = q^2.
                ASSERT_EQ(p.size() % 2, 1u);
                const std::size_t d = p.size() / 2;
                std::vector<long> q(d + 1, 0);
                const long lead = std::lround(std::sqrt(double(p.back())));
                ASSERT_EQ(lead * lead, p.back());
                q[d] = lead;
                for (std::size_t k = 1; k <= d; ++k) {
                    long rest = p[2 * d - k];
                    for (std::size_t i = 1; i < k; ++i)
                        rest -= q[d - i] * q[d - k + i];
                    ASSERT_EQ(rest % (2 * lead), 0);
                    q[d - k] = rest / (2 * lead);
                }
                std::vector<long> square(p.size(), 0);
                for (std::size_t i = 0; i <= d; ++i)
                    for (std::size_t j = 0; j <= d; ++j)
                        square[i + j] += q[i] * q[j];
                EXPECT_EQ(square, p);
            }
        }
}

// The meeting condition against a brute-force search of the curve itself.
TEST(KnotAnalysis, StrandsMeetExactlyOnThePhaseWalls) {
    std::mt19937 random(5);
    std::uniform_real_distribution<double> phase(0.0, 360.0);
    const std::array<int, 3> frequencies[] = {{3, 2, 7}, {2, 3, 5}, {3, 4, 5}};
    for (const auto& n : frequencies) {
        for (int trial = 0; trial < 3; ++trial) {
            std::array<double, 3> p{phase(random), phase(random), phase(random)};
            const auto wall = NearestMeetingPhases(n, p);
            ASSERT_TRUE(wall);
            ClosedCurve loop;
            loop.n = n;
            for (int a = 0; a < 3; ++a)
                loop.phase[std::size_t(a)] = p[std::size_t(a)] / kRadian;
            const auto apart = FindStrandClearanceByAllPairs(LissajousCurveOf(loop), 1500);
            ASSERT_TRUE(apart);
            EXPECT_GT(apart->distance, 1e-4);
            // The grid search finds the same pair as all pairs.
            const KnotAnalysis a =
                AnalyzeKnot(Curve({double(n[0]), double(n[1]), double(n[2])}, p));
            ASSERT_TRUE(a.clearance);
            EXPECT_NEAR(a.clearance->distance, apart->distance, 1e-9);

            // Move phase k onto the nearest wall: n_k p_j - n_j p_k = 180 m.
            const std::size_t j = std::size_t(wall->axisJ), k = std::size_t(wall->axisK);
            const double value = n[k] * p[j] - n[j] * p[k];
            p[k] += (value - 180.0 * std::round(value / 180.0)) / n[j];
            EXPECT_LT(NearestMeetingPhases(n, p)->distanceDegrees, 1e-9);
            for (int a = 0; a < 3; ++a)
                loop.phase[std::size_t(a)] = p[std::size_t(a)] / kRadian;
            const auto touching = FindStrandClearanceByAllPairs(LissajousCurveOf(loop), 1500);
            ASSERT_TRUE(touching);
            EXPECT_LT(touching->distance, 1e-6);
        }
    }
}

TEST(KnotAnalysis, ACrossingAtTheStartOfTheLoopIsCountedOnce) {
    // At these phases one crossing of the xy projection falls on t = 0, where
    // rounding put one of its two parameters a hair below a full turn.
    const KnotAnalysis a = AnalyzeKnot(Curve({2, 3, 5}, {300, 120, 0}));
    ASSERT_TRUE(a.diagram && a.identity);
    EXPECT_EQ(a.diagram->crossings.size(), 7u);
    EXPECT_EQ(IdentityText(*a.identity), "6_1");
}

TEST(KnotCensus, UpToFiveIsExactAndEachEntryGivesItsTypeAgain) {
    const CensusResult census = RunCensus(5, 2);
    std::vector<std::string> names;
    double area = census.otherArea;
    for (const CensusEntry& e : census.entries) {
        names.push_back(e.type.name);
        area += e.area;
        EXPECT_LE(e.frequency[0], e.frequency[1]);
        EXPECT_LE(e.frequency[1], e.frequency[2]);
        EXPECT_GT(e.marginDegrees, 0.0);
        const KnotAnalysis a = AnalyzeKnot(Curve(
            {double(e.frequency[0]), double(e.frequency[1]), double(e.frequency[2])}, e.phase));
        ASSERT_EQ(a.status, KnotStatus::Knot);
        EXPECT_EQ(a.alexander->coefficients, e.type.alexander);
        ASSERT_TRUE(a.identity);
        EXPECT_EQ(a.identity->invariants.homfly, e.type.homfly);
        EXPECT_EQ(IdentityText(*a.identity), e.type.name);
    }
    // The 12-step grid of old missed 5_2, whose chambers at 2,3,5 are narrow.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{"5_2", "6_1", "8_21", "mirror image of 5_2",
                                        "mirror image of 6_1", "mirror image of 8_21", "unknot"}));
    const auto fiveTwo = std::find_if(census.entries.begin(), census.entries.end(),
                                      [](const CensusEntry& e) { return e.type.name == "5_2"; });
    ASSERT_NE(fiveTwo, census.entries.end());
    EXPECT_EQ(fiveTwo->frequency, (std::array<int, 3>{2, 3, 5}));
    EXPECT_NEAR(area, double(census.triples), 1e-9) << "every chamber counted once";

    // One thread finds the same, and so does analysing every chamber apart
    // instead of one of each class that the curve's symmetries relate.
    const CensusResult single = RunCensus(5, 1);
    std::vector<ChamberRecord> unfolded;
    for (const std::array<int, 3>& n : CensusTriples(5))
        for (ChamberRecord& r : AnalyseTriple(n, false))
            unfolded.push_back(std::move(r));
    const CensusResult apart = SummariseCensus(unfolded, census.triples);
    EXPECT_GT(apart.analysed, 4 * census.analysed);
    // Types by polynomial: their chambers, area and smallest frequencies.
    const auto summary = [](const CensusResult& c) {
        std::map<std::string, std::tuple<long, double, std::array<int, 3>>> types;
        for (const CensusEntry& e : c.entries)
            types[e.type.homfly] = {e.chambers, std::round(e.area * 1e9), e.frequency};
        return types;
    };
    EXPECT_EQ(summary(single), summary(census));
    EXPECT_EQ(summary(apart), summary(census));
}

TEST(KnotReport, PolynomialsAndNamesReadAsTablesPrintThem) {
    EXPECT_EQ(PolynomialText(Coefficients({2, -3, 2})), "2 - 3t + 2t²");
    EXPECT_EQ(PolynomialText(Coefficients({-1, 3, -1})), "-1 + 3t - t²");
    EXPECT_EQ(PolynomialText(Coefficients({1, -1, 0, 1, 0, -1, 1})), "1 - t + t³ - t⁵ + t⁶");
    EXPECT_EQ(PolynomialText(Coefficients({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1})), "1 + t¹²");
    EXPECT_EQ(KnotNameText("5_2"), "5₂");
    EXPECT_EQ(KnotNameText("8_21"), "8₂₁");
    EXPECT_EQ(JsonString("a\"b\\c\n"), "\"a\\\"b\\\\c\\u000a\"");
}

TEST(KnotPresets, EachIsTheKnotItsNameSays) {
    for (const KnotPreset& preset : KnotPresets()) {
        SCOPED_TRACE(preset.title);
        KnotCurve curve = Curve(preset.frequency, preset.phaseDegrees);
        curve.amplitude = preset.amplitude;
        curve.zTerms = preset.zTerms;
        const KnotAnalysis a = AnalyzeKnot(curve);
        EXPECT_EQ(a.status, KnotStatus::Knot) << a.reason;
        EXPECT_EQ(Alexander(a), preset.alexander);
        if (!preset.zTerms.empty()) {
            // Printable, as the table's curves are.
            ASSERT_TRUE(a.clearance);
            EXPECT_GT(a.clearance->distance, 0.05);
            continue;
        }
        // Far enough from the meeting phases that the 12 digits of a field keep it.
        ASSERT_TRUE(a.phaseMarginDegrees);
        EXPECT_GT(*a.phaseMarginDegrees, 1.0);
    }
}
