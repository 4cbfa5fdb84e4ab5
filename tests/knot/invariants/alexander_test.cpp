// The Alexander polynomial by determinants modulo primes, checked against
// what other routes give for the same knot: the Conway polynomial inside
// HOMFLY-PT (Regina's, from a file) on every polynomial of the census up to
// 11, and a raw diagram of over 100 crossings against its simplification.
#include "knot/geometry/lissajous_diagram.h"
#include "knot/invariants/alexander.h"
#include "knot/invariants/homfly_polynomial.h"
#include "knot/invariants/knot_invariants.h"
#include "knot/invariants/seeded_simplify.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>

using namespace vorla;

namespace {

// Delta(t) = P(alpha = 1, z = t^1/2 - t^-1/2), as tables print it.
std::vector<std::string> AlexanderFromHomfly(const HomflyPolynomial& homfly) {
    std::map<long, long> conway; // z exponent -> coefficient
    for (const auto& [exponents, coefficient] : homfly.terms)
        conway[exponents.second] += coefficient;
    std::map<long, long> alexander; // t exponent -> coefficient
    for (const auto& [power, coefficient] : conway) {
        // z^(2k) = (t - 2 + 1/t)^k = sum_j C(2k, j) (-1)^j t^(k - j)
        const long k = power / 2;
        long binomial = 1;
        for (long j = 0; j <= 2 * k; ++j) {
            alexander[k - j] += (j % 2 ? -1 : 1) * binomial * coefficient;
            binomial = binomial * (2 * k - j) / (j + 1);
        }
    }
    std::erase_if(alexander, [](const auto& term) { return term.second == 0; });
    std::vector<long> values;
    for (long e = alexander.begin()->first; e <= alexander.rbegin()->first; ++e)
        values.push_back(alexander.count(e) ? alexander[e] : 0);
    return Coefficients(values);
}

} // namespace

TEST(Alexander, AgreesWithTheConwayPolynomialOfEveryCensusPolynomialUpTo11) {
    std::ifstream file(VORLA_CENSUS11_HOMFLY);
    int compared = 0;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::size_t tab = line.find('\t');
        const std::optional<HomflyPolynomial> homfly = HomflyPolynomial::Parse(line.substr(0, tab));
        ASSERT_TRUE(homfly) << line;
        GaussTokens tokens;
        std::istringstream fields(line.substr(tab + 1));
        for (std::string token; fields >> token;)
            tokens.push_back(token);
        EXPECT_EQ(ComputeAlexander(DiagramOfTokens(tokens)).coefficients,
                  AlexanderFromHomfly(*homfly))
            << tokens.size() / 2 << " crossings";
        ++compared;
    }
    EXPECT_EQ(compared, 251);
}

TEST(Alexander, ARawDiagramOfOver100CrossingsAgreesWithItsSimplification) {
    // 7,9,10 seen along z: 2 * 7 * 9 - 7 - 9 = 110 crossings, a matrix whose
    // coefficients need three primes.
    ClosedCurve curve;
    curve.n = {7, 9, 10};
    curve.phase = {0.3 * std::numbers::pi, 0.7 * std::numbers::pi, 0.0};
    const KnotDiagram raw = ProjectAlong(curve, 2).diagram;
    ASSERT_EQ(raw.crossingCount(), 110);
    const KnotInvariants invariants = ComputeInvariants(raw);
    ASSERT_TRUE(invariants.error.empty()) << invariants.error;
    ASSERT_LT(invariants.simplifiedCrossings, 100);
    const AlexanderPolynomial fromRaw = ComputeAlexander(raw);
    EXPECT_EQ(fromRaw, ComputeAlexander(invariants.simplified));
    EXPECT_GT(fromRaw.coefficients.size(), 1u);
}
