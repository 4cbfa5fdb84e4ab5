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
// 56): the smallest of many independent runs is far smaller than runs that
// go on from the smallest reach. So every run starts from the raw diagram
// with a seed of its own, and the search ends when a diagram is known to be
// minimal (as many crossings as its Jones polynomial's span, a lower bound
// of the crossing number), after kFruitlessRuns runs in a row found nothing
// smaller, or after kMostRuns in all. Runs from a diagram and from its
// reflection are one (ComputeInvariants), which halves what a census pays.
constexpr int kFruitlessRuns = 30;
constexpr int kMostRuns = 60;

regina::Link LinkOf(const GaussTokens& tokens) {
    return regina::Link::fromOrientedGauss(tokens.begin(), tokens.end());
}

Polynomial ReginaPolynomial(const HomflyPolynomial& homfly) {
    Polynomial polynomial;
    for (const auto& [exponents, coefficient] : homfly.terms)
        polynomial.set(exponents.first, exponents.second, regina::Integer(coefficient));
    return polynomial;
}

// The Jones polynomial is HOMFLY-PT at alpha = 1/t, z = sqrt(t) - 1/sqrt(t)
// (in Regina's conventions for both), so it costs a substitution, not a
// second state sum. In x = sqrt(t): alpha^i z^j -> x^(-2i) (x - 1/x)^j.
regina::Laurent<regina::Integer> JonesOf(const HomflyPolynomial& homfly) {
    std::map<long, regina::Integer> terms;
    for (const auto& [exponents, coefficient] : homfly.terms) {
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

// The span in t of the Jones polynomial: the crossing number is at least
// that (Kauffman, Murasugi, Thistlethwaite).
long JonesSpan(const HomflyPolynomial& homfly) {
    const regina::Laurent<regina::Integer> jones = JonesOf(homfly);
    return jones.isZero() ? 0 : (jones.maxExp() - jones.minExp()) / 2;
}

struct Simplification {
    std::vector<GaussTokens> diagrams; // distinct, the smallest first
    // The knot's HOMFLY-PT polynomial when it was worked out to bound the
    // crossing number (it is the same for every diagram).
    std::optional<HomflyPolynomial> homfly;
};

// Ties go by the code itself, so the order never depends on how the
// diagrams were found.
Simplification SimplifiedDiagrams(const GaussTokens& raw) {
    const std::uint64_t seed = DiagramSeed(raw);
    Simplification result;
    std::vector<GaussTokens>& diagrams = result.diagrams;
    regina::Link start = LinkOf(raw);
    start.simplifyToLocalMinimum(true); // the same for every run: done once
    std::optional<long> lowerBound;
    std::size_t best = 0;
    for (int run = 0, fruitless = 0; run < kMostRuns && fruitless < kFruitlessRuns; ++run) {
        regina::Link link(start);
        SeededSimplify(link, seed + std::uint64_t(run));
        diagrams.push_back(link.size() ? link.orientedGaussData() : GaussTokens{});
        if (link.size() == 0)
            break;
        if (run > 0 && link.size() >= best) {
            ++fruitless;
            continue;
        }
        best = link.size();
        fruitless = 0;
        if (!lowerBound && best <= std::size_t(kMaxCrossingsForPolynomials)) {
            result.homfly = HomflyOfDiagram(DiagramOfTokens(diagrams.back()));
            lowerBound = result.homfly ? JonesSpan(*result.homfly) : 0;
        }
        if (lowerBound && long(best) <= *lowerBound)
            break;
    }
    std::sort(diagrams.begin(), diagrams.end(), [](const GaussTokens& a, const GaussTokens& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    diagrams.erase(std::unique(diagrams.begin(), diagrams.end()), diagrams.end());
    return result;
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

void ComputePolynomials(const GaussTokens& chosen, std::optional<HomflyPolynomial> fast,
                        KnotInvariants& result) {
    if (result.simplifiedCrossings > kMaxCrossingsForPolynomials) {
        result.polynomialsNote = PolynomialsNoteIn(result);
        return;
    }
    Polynomial homfly;
    if (!fast)
        fast = HomflyOfDiagram(result.simplified);
    if (fast) {
        homfly = ReginaPolynomial(*fast);
    } else {
        // Regina's skein template: exact whatever the coefficients, slower
        // by two orders of magnitude on 40 crossings.
        homfly = LinkOf(chosen).homflyAZ(regina::ALG_BACKTRACK);
    }
    result.homfly = homfly.str();
    // Regina's polynomial read back only when it came from Regina.
    const std::optional<HomflyPolynomial> parsed =
        fast ? fast : HomflyPolynomial::Parse(result.homfly);
    if (!parsed)
        throw std::runtime_error("unexpected polynomial text " + result.homfly);
    result.jones = JonesOf(*parsed).str();
    result.mirrorHomfly = MirrorHomfly(result.homfly).str();
}

KnotInvariants InvariantsOf(const GaussTokens& raw) {
    KnotInvariants result;
    try {
        Simplification simplification = SimplifiedDiagrams(raw);
        const std::vector<GaussTokens>& diagrams = simplification.diagrams;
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
        ComputePolynomials(diagrams.front(), std::move(simplification.homfly), result);
    } catch (const std::exception& e) {
        result.error = std::string("the diagram could not be read: ") + e.what();
    }
    return result;
}

} // namespace

KnotInvariants ComputeInvariants(const KnotDiagram& diagram) {
    if (diagram.crossingCount() == 0) {
        KnotInvariants result;
        result.homfly = result.mirrorHomfly = result.jones = "1";
        return result;
    }
    // A diagram and its reflection are worked out as one, the smaller code of
    // the two, and the other's answers are the mirror image's: a knot and its
    // mirror image get mirror-image diagrams of one size (both have
    // polynomials or neither) and the same bits of volume.
    const GaussTokens tokens = OrientedGaussTokens(diagram);
    const GaussTokens reflected = OrientedGaussTokens(ReflectedDiagram(diagram));
    KnotInvariants result =
        reflected < tokens ? MirrorInvariants(InvariantsOf(reflected)) : InvariantsOf(tokens);
    result.rawCrossings = diagram.crossingCount();
    return result;
}

std::optional<std::string> QuickHomfly(const KnotDiagram& diagram) {
    if (diagram.crossingCount() == 0)
        return "1";
    try {
        regina::Link link = LinkOf(OrientedGaussTokens(diagram));
        link.simplifyToLocalMinimum(true);
        if (link.size() == 0)
            return "1";
        if (link.size() > std::size_t(kMaxCrossingsForPolynomials))
            return std::nullopt;
        const KnotDiagram small = DiagramOfTokens(link.orientedGaussData());
        if (const std::optional<HomflyPolynomial> fast = HomflyOfDiagram(small))
            return ReginaPolynomial(*fast).str();
        return link.homflyAZ(regina::ALG_BACKTRACK).str();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

KnotInvariants MirrorInvariants(KnotInvariants invariants) {
    std::swap(invariants.homfly, invariants.mirrorHomfly);
    if (const std::optional<HomflyPolynomial> homfly = HomflyPolynomial::Parse(invariants.homfly))
        invariants.jones = JonesOf(*homfly).str();
    invariants.simplified = ReflectedDiagram(std::move(invariants.simplified));
    return invariants;
}

std::string MirrorHomflyText(const std::string& homfly) {
    if (!HomflyPolynomial::Parse(homfly))
        return {};
    return MirrorHomfly(homfly).str();
}

} // namespace vorla
