#include "knot/table/knot_identity.h"

#include "knot/notation.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace vorla {

namespace {

// The census holds every prime knot of at most this many crossings.
constexpr int kCensusCrossings = 14;

struct Factor {
    KnotMatch match;
    HomflyPolynomial polynomial; // as the match is drawn: mirrored for a MirrorImage
    const HomflyPolynomial& Polynomial() const { return polynomial; }
};

// Each knot of the table kept in full, as drawn and as its mirror image (once
// when the two have the same polynomial).
std::vector<Factor> SumFactors(const KnotNameTable& table) {
    std::vector<Factor> factors;
    for (const std::uint32_t index : table.keptInFull()) {
        const TableKnot& knot = table.knot(index);
        std::optional<HomflyPolynomial> drawn =
            HomflyPolynomial::Parse(std::string(knot.homflyText));
        if (!drawn)
            continue; // checked when the table was made
        HomflyPolynomial mirror = drawn->Mirror();
        if (mirror == *drawn) {
            factors.push_back({{&knot, KnotMatch::Mirror::NotToldApart}, std::move(*drawn)});
        } else {
            factors.push_back({{&knot, KnotMatch::Mirror::AsInTable}, std::move(*drawn)});
            factors.push_back({{&knot, KnotMatch::Mirror::MirrorImage}, std::move(mirror)});
        }
    }
    return factors;
}

// Sums of two and of three factors whose product is a target. Values at a
// fixed point modulo a prime find the few products worth multiplying out.
// Built once for a table: the factors and their values do not change.
class SumIndex {
public:
    explicit SumIndex(const KnotNameTable& table) : m_factors(SumFactors(table)) {
        std::vector<std::uint64_t> values;
        for (std::size_t i = 0; i < m_factors.size(); ++i) {
            values.push_back(m_factors[i].Polynomial().ValueModPrime(Point()));
            m_byValue.emplace(values.back(), i);
            m_spans.push_back(m_factors[i].Polynomial().Spans());
        }
        m_inverses = InversesModPrime(values);
    }

    std::vector<std::vector<KnotMatch>> FindSums(const HomflyPolynomial& target) const {
        const std::uint64_t goal = target.ValueModPrime(Point());
        std::vector<std::vector<KnotMatch>> sums;
        // The factors from `from` on that complete a product whose inverse is
        // `inverse` (0 when a factor's value was 0: then every one is tried).
        const auto completing = [&](std::uint64_t inverse, std::size_t from, auto found) {
            if (inverse == 0) {
                for (std::size_t k = from; k < m_factors.size(); ++k)
                    found(k);
                return;
            }
            const auto [begin, end] = m_byValue.equal_range(MultiplyModPrime(goal, inverse));
            for (auto it = begin; it != end; ++it)
                if (it->second >= from)
                    found(it->second);
        };
        // The spans of the factors add up to the target's: only factors that
        // fit within it are worth trying.
        const std::pair<long, long> span = target.Spans();
        const auto fits = [&](std::pair<long, long> used) {
            return used.first <= span.first && used.second <= span.second;
        };
        std::vector<std::size_t> usable;
        for (std::size_t i = 0; i < m_factors.size(); ++i)
            if (fits(m_spans[i]))
                usable.push_back(i);
        for (std::size_t i : usable) {
            const HomflyPolynomial& first = m_factors[i].Polynomial();
            completing(m_inverses[i], i, [&](std::size_t j) {
                if (first * m_factors[j].Polynomial() == target)
                    sums.push_back({m_factors[i].match, m_factors[j].match});
            });
            for (std::size_t j : usable) {
                if (j < i || !fits({m_spans[i].first + m_spans[j].first,
                                    m_spans[i].second + m_spans[j].second}))
                    continue;
                completing(MultiplyModPrime(m_inverses[i], m_inverses[j]), j, [&](std::size_t k) {
                    if (first * m_factors[j].Polynomial() * m_factors[k].Polynomial() == target)
                        sums.push_back(
                            {m_factors[i].match, m_factors[j].match, m_factors[k].match});
                });
            }
        }
        return sums;
    }

private:
    static constexpr std::uint64_t kAlpha = 1234567891011, kZ = 987654321987;
    static const HomflyPolynomial::PointModPrime& Point() {
        static const HomflyPolynomial::PointModPrime point(kAlpha, kZ); // constant once made
        return point;
    }
    std::vector<Factor> m_factors;
    std::vector<std::uint64_t> m_inverses; // each factor's value's inverse, 0 for none
    std::unordered_multimap<std::uint64_t, std::size_t> m_byValue;
    std::vector<std::pair<long, long>> m_spans; // of alpha and of z, each factor's
};

std::vector<std::vector<KnotMatch>> FindSums(const HomflyPolynomial& target,
                                             const KnotNameTable& table) {
    if (&table == &KnotNameTable::BuiltIn()) {
        static const SumIndex builtIn(table); // built on first use, then read only
        return builtIn.FindSums(target);
    }
    return SumIndex(table).FindSums(target);
}

// SnapPea's volumes of one knot from different diagrams agree to about 1e-9;
// knots whose volumes are closer than this stay candidates, not told apart.
constexpr double kVolumeTolerance = 1e-6;

// Whether a knot of this hyperbolic volume can be the option. A knot with a
// volume is hyperbolic: prime, so no sum, and no torus or satellite knot.
bool VolumeAllows(const std::vector<KnotMatch>& option, double volume) {
    if (option.size() != 1 || !option[0].knot->volume)
        return false;
    return std::abs(*option[0].knot->volume - volume) <= kVolumeTolerance;
}

} // namespace

KnotIdentity IdentifyKnot(const KnotInvariants& invariants, const KnotNameTable& table) {
    KnotIdentity identity;
    identity.invariants = invariants;
    const std::optional<HomflyPolynomial> polynomial = HomflyPolynomial::Parse(invariants.homfly);
    if (!invariants.error.empty() || !polynomial)
        return identity;
    if (invariants.homfly == "1" && invariants.simplifiedCrossings == 0) {
        identity.kind = KnotIdentity::Kind::Unknot;
        return identity;
    }
    std::vector<std::vector<KnotMatch>> options;
    const bool symmetric = invariants.homfly == invariants.mirrorHomfly;
    // A knot has no more crossings than any diagram of it: table knots of
    // more crossings than the simplified diagram are not it (5_1 and 10_132
    // share their polynomials).
    const auto add = [&](const std::string& homfly, KnotMatch::Mirror mirror) {
        for (const TableKnot* knot : table.WithHomfly(homfly))
            if (knot->crossings <= invariants.simplifiedCrossings)
                options.push_back({{knot, mirror}});
    };
    add(invariants.homfly,
        symmetric ? KnotMatch::Mirror::NotToldApart : KnotMatch::Mirror::AsInTable);
    if (!symmetric)
        add(invariants.mirrorHomfly, KnotMatch::Mirror::MirrorImage);
    const bool primeSettled =
        !options.empty() && invariants.simplifiedCrossings <= kCensusCrossings;
    if (invariants.homfly != "1") {
        std::vector<std::vector<KnotMatch>> sums = FindSums(*polynomial, table);
        options.insert(options.end(), sums.begin(), sums.end());
    }
    if (invariants.volume)
        std::erase_if(options, [&](const std::vector<KnotMatch>& option) {
            return !VolumeAllows(option, *invariants.volume);
        });
    if (options.empty())
        return identity;
    if (options.size() == 1 && (options[0].size() > 1 || primeSettled)) {
        identity.kind = options[0].size() > 1 ? KnotIdentity::Kind::Sum : KnotIdentity::Kind::Prime;
        identity.matches = std::move(options[0]);
        return identity;
    }
    identity.kind = KnotIdentity::Kind::Candidates;
    identity.options = std::move(options);
    return identity;
}

std::string MatchText(const std::vector<KnotMatch>& sum, Notation notation, const Wording& say) {
    std::string text;
    for (const KnotMatch& factor : sum) {
        text += text.empty() ? "" : " # ";
        const std::string name = notation == Notation::Subscripts
                                     ? KnotNameText(factor.knot->Name())
                                     : factor.knot->Name();
        text += factor.mirror == KnotMatch::Mirror::MirrorImage
                    ? say(Phrase("knot", "mirror image of %1"), {name})
                    : name;
    }
    return text + SumNickname(sum, say);
}

std::string SumNickname(const std::vector<KnotMatch>& sum, const Wording& say) {
    if (sum.size() != 2 || sum[0].knot != sum[1].knot || sum[0].knot->Name() != "3_1")
        return "";
    return sum[0].mirror == sum[1].mirror ? say(Phrase("knot", " (granny knot)"))
                                          : say(Phrase("knot", " (square knot)"));
}

std::string IdentityText(const KnotIdentity& identity, Notation notation, const Wording& say) {
    switch (identity.kind) {
    case KnotIdentity::Kind::Unknot:
        return say(Phrase("knot", "unknot"));
    case KnotIdentity::Kind::Prime:
    case KnotIdentity::Kind::Sum:
        return MatchText(identity.matches, notation, say);
    case KnotIdentity::Kind::Candidates: {
        if (identity.options.size() == 1)
            return say(Phrase("knot", "not settled: it has the invariants of %1, but its diagram "
                                      "simplifies only to %2 crossings"),
                       {MatchText(identity.options[0], notation, say),
                        std::to_string(identity.invariants.simplifiedCrossings)});
        std::string list;
        for (std::size_t i = 0; i < identity.options.size(); ++i)
            list += (i ? "; " : "") + MatchText(identity.options[i], notation, say);
        return say(Phrase("knot", "candidates (the invariants do not tell them apart): %1"),
                   {list});
    }
    case KnotIdentity::Kind::NotInTable:
        break;
    }
    if (!identity.invariants.error.empty())
        return identity.invariants.error;
    if (!identity.invariants.polynomialsNote.empty())
        return say(Phrase("knot", "not identified: its HOMFLY-PT polynomial was not computed (%1)"),
                   {PolynomialsNoteIn(identity.invariants, say)});
    return say(Phrase("knot", "not in the table: no prime knot of up to 14 crossings and no sum "
                              "of up to three knots of up to 10 crossings has its invariants (the "
                              "diagram simplifies to %1 crossings)"),
               {std::to_string(identity.invariants.simplifiedCrossings)});
}

Chirality ChiralityOf(const KnotIdentity& identity) {
    const KnotInvariants& inv = identity.invariants;
    if (identity.kind == KnotIdentity::Kind::Unknot)
        return Chirality::Amphichiral;
    if (!inv.HasPolynomials())
        return Chirality::NotComputed;
    if (inv.homfly != inv.mirrorHomfly)
        return Chirality::Chiral;
    if (identity.kind == KnotIdentity::Kind::Prime) {
        switch (identity.matches[0].knot->symmetry) {
        case TableKnot::Symmetry::Amphichiral:
            return Chirality::Amphichiral;
        case TableKnot::Symmetry::Chiral:
            return Chirality::ChiralByTable;
        case TableKnot::Symmetry::NotKnown:
            return Chirality::NotToldApart;
        }
    }
    if (identity.kind != KnotIdentity::Kind::Sum)
        return Chirality::NotToldApart;
    // A sum is its own mirror image when its parts are, or pair up as a knot
    // and its mirror image (prime decomposition is unique).
    std::vector<const TableKnot*> asDrawn, mirrored;
    for (const KnotMatch& part : identity.matches) {
        if (part.knot->symmetry == TableKnot::Symmetry::Amphichiral)
            continue;
        if (part.mirror == KnotMatch::Mirror::NotToldApart)
            return Chirality::NotToldApart;
        (part.mirror == KnotMatch::Mirror::AsInTable ? asDrawn : mirrored).push_back(part.knot);
    }
    std::sort(asDrawn.begin(), asDrawn.end());
    std::sort(mirrored.begin(), mirrored.end());
    return asDrawn == mirrored ? Chirality::Amphichiral : Chirality::NotToldApart;
}

std::string ChiralityText(const KnotIdentity& identity, const Wording& say) {
    switch (ChiralityOf(identity)) {
    case Chirality::NotComputed:
        return say(Phrase("knot", "not decided: its HOMFLY-PT polynomial was not computed"));
    case Chirality::Chiral:
        return say(Phrase("knot", "chiral: its HOMFLY-PT polynomial differs from its mirror "
                                  "image's"));
    case Chirality::ChiralByTable:
        return say(Phrase("knot", "chiral (the table says so), but its polynomials equal its "
                                  "mirror image's, so they cannot tell which of the two this is"));
    case Chirality::Amphichiral:
        if (identity.kind == KnotIdentity::Kind::Unknot)
            return say(Phrase("knot", "amphichiral: the unknot is its own mirror image"));
        if (identity.kind == KnotIdentity::Kind::Sum)
            return say(Phrase("knot", "amphichiral: its parts are their own mirror images or come "
                                      "in mirror pairs"));
        return say(Phrase("knot", "amphichiral: the table says it is its own mirror image"));
    case Chirality::NotToldApart:
        break;
    }
    return say(Phrase("knot", "not told apart: its HOMFLY-PT polynomial equals its mirror image's, "
                              "and the table does not say whether the two are the same knot"));
}

} // namespace vorla
