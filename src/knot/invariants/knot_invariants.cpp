#include "knot/invariants/knot_invariants.h"

#include "knot/invariants/homfly_of_diagram.h"
#include "knot/invariants/homfly_polynomial.h"
#include "knot/invariants/hyperbolic_volume.h"
#include "knot/invariants/seeded_simplify.h"

#include <link/link.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace vorla {

namespace {

using Polynomial = regina::Laurent2<regina::Integer>;

// Simplification is randomised and stops at local minima, and runs from one
// diagram spread widely (one run may stop at 36 crossings and the next at
// 56). So the first kIndependentRuns runs each start from the raw diagram;
// each further run starts from the smallest diagram found so far with a
// seed of its own, and the search ends after kFruitlessRuns runs in a row
// find nothing smaller, or after kMaxRuns in all.
constexpr int kIndependentRuns = 8;
constexpr int kFruitlessRuns = 3;
constexpr int kMaxRuns = 24;

regina::Link LinkOf(const GaussTokens& tokens) {
    return regina::Link::fromOrientedGauss(tokens.begin(), tokens.end());
}

// Distinct simplified diagrams, the smallest first; ties go by the code
// itself, so the order never depends on how they were found.
std::vector<GaussTokens> SimplifiedDiagrams(const GaussTokens& raw) {
    const std::uint64_t seed = DiagramSeed(raw);
    std::vector<GaussTokens> diagrams;
    GaussTokens best = raw;
    for (int run = 0, fruitless = 0; run < kMaxRuns && fruitless < kFruitlessRuns; ++run) {
        regina::Link link = LinkOf(run < kIndependentRuns ? raw : best);
        SeededSimplify(link, seed + std::uint64_t(run));
        diagrams.push_back(link.size() ? link.orientedGaussData() : GaussTokens{});
        if (link.size() == 0)
            break;
        if (run == 0 || diagrams.back().size() < best.size()) {
            best = diagrams.back();
            fruitless = 0;
        } else if (run >= kIndependentRuns) {
            ++fruitless;
        }
    }
    std::sort(diagrams.begin(), diagrams.end(), [](const GaussTokens& a, const GaussTokens& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    diagrams.erase(std::unique(diagrams.begin(), diagrams.end()), diagrams.end());
    return diagrams;
}

Polynomial MirrorHomfly(const std::string& homfly) {
    // alpha becomes -1/alpha in the mirror image.
    const std::optional<HomflyPolynomial> parsed = HomflyPolynomial::Parse(homfly);
    if (!parsed)
        throw std::runtime_error("unexpected polynomial text " + homfly);
    Polynomial mirror;
    for (const auto& [exponents, coefficient] : parsed->terms)
        mirror.set(-exponents.first, exponents.second,
                   regina::Integer(exponents.first % 2 == 0 ? coefficient : -coefficient));
    return mirror;
}

// The Jones polynomial is HOMFLY-PT at alpha = 1/t, z = sqrt(t) - 1/sqrt(t)
// (in Regina's conventions for both), so it costs a substitution, not a
// second state sum. In x = sqrt(t): alpha^i z^j -> x^(-2i) (x - 1/x)^j.
regina::Laurent<regina::Integer> JonesFromHomfly(const Polynomial& homfly) {
    std::map<long, regina::Integer> terms;
    const std::optional<HomflyPolynomial> parsed = HomflyPolynomial::Parse(homfly.str());
    if (!parsed)
        throw std::runtime_error("unexpected polynomial text " + homfly.str());
    for (const auto& [exponents, coefficient] : parsed->terms) {
        const long j = exponents.second;
        regina::Integer binomial = 1; // C(j, k)
        for (long k = 0; k <= j; ++k) {
            const regina::Integer term = regina::Integer(coefficient) * binomial;
            terms[-2 * exponents.first + j - 2 * k] += k % 2 == 0 ? term : -term;
            binomial = binomial * regina::Integer(j - k) / regina::Integer(k + 1);
        }
    }
    regina::Laurent<regina::Integer> jones;
    for (const auto& [exponent, coefficient] : terms)
        if (coefficient != 0)
            jones.set(exponent, coefficient);
    return jones;
}

void ComputePolynomials(const GaussTokens& chosen, KnotInvariants& result) {
    if (result.simplifiedCrossings > kMaxCrossingsForPolynomials) {
        result.polynomialsNote = PolynomialsNoteIn(result);
        return;
    }
    Polynomial homfly;
    if (const std::optional<HomflyPolynomial> fast = HomflyOfDiagram(result.simplified)) {
        for (const auto& [exponents, coefficient] : fast->terms)
            homfly.set(exponents.first, exponents.second, regina::Integer(coefficient));
    } else {
        // Regina's skein template: exact whatever the coefficients, slower
        // by two orders of magnitude on 40 crossings.
        homfly = LinkOf(chosen).homflyAZ(regina::ALG_BACKTRACK);
    }
    result.homfly = homfly.str();
    result.jones = JonesFromHomfly(homfly).str();
    result.mirrorHomfly = MirrorHomfly(result.homfly).str();
}

} // namespace

KnotInvariants ComputeInvariants(const KnotDiagram& diagram) {
    KnotInvariants result;
    result.rawCrossings = diagram.crossingCount();
    if (diagram.crossingCount() == 0) {
        result.homfly = result.mirrorHomfly = result.jones = "1";
        return result;
    }
    try {
        const std::vector<GaussTokens> diagrams = SimplifiedDiagrams(OrientedGaussTokens(diagram));
        result.simplified = DiagramOfTokens(diagrams.front());
        result.simplifiedCrossings = result.simplified.crossingCount();
        if (result.simplifiedCrossings == 0) {
            result.homfly = result.mirrorHomfly = result.jones = "1";
            result.volumeNote = Phrase("knot", "the unknot has no hyperbolic structure");
            return result;
        }
        const HyperbolicVolume volume = ComputeHyperbolicVolume(diagrams);
        result.volume = volume.volume;
        result.volumeNote = volume.note;
        ComputePolynomials(diagrams.front(), result);
    } catch (const std::exception& e) {
        result.error = std::string("the diagram could not be read: ") + e.what();
    }
    return result;
}

std::string MirrorHomflyText(const std::string& homfly) {
    if (!HomflyPolynomial::Parse(homfly))
        return {};
    return MirrorHomfly(homfly).str();
}

} // namespace vorla
