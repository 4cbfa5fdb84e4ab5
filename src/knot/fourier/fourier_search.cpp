#include "knot/fourier/fourier_search.h"

#include "knot/analysis/knot_solver.h"
#include "knot/census/knot_finder.h"
#include "knot/fourier/height_program.h"
#include "knot/geometry/lissajous_diagram.h"
#include "knot/invariants/homfly_polynomial.h"
#include "knot/invariants/knot_invariants.h"
#include "knot/table/knot_identity.h"
#include "knot/table/knot_name_table.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <thread>

namespace vorla {

namespace {

// A crossing pattern: bit i says the strand at t of pair i lies over.
using Pattern = std::uint64_t;

// Patterns named in one go, spread over the threads.
constexpr long kChunk = 2048;

// The shadow's phases: px = 90 / ny degrees, py = 0, as far as phases go
// from folding it (ny px - nx py a multiple of 180).
ClosedCurve ShadowCurve(const std::array<int, 2>& shadow) {
    ClosedCurve curve;
    curve.n = {shadow[0], shadow[1], 1};
    curve.phase = {DegreesToRadians(90.0 / shadow[1]), 0.0, 0.0};
    return curve;
}

std::vector<bool> OverOf(Pattern p, std::size_t count) {
    std::vector<bool> over(count);
    for (std::size_t i = 0; i < count; ++i)
        over[i] = (p >> i) & 1;
    return over;
}

// A polynomial as a key: its terms in order, one text for equal
// polynomials however they were printed or multiplied.
std::string KeyText(const HomflyPolynomial& p) {
    std::string key;
    for (const auto& [exponents, coefficient] : p.terms)
        key += std::to_string(exponents.first) + "," + std::to_string(exponents.second) + ":" +
               std::to_string(coefficient) + ";";
    return key;
}

// A pattern's knot, and its mirror image's, by quick HOMFLY-PT polynomial.
struct PatternKeys {
    std::string knot, mirror;
};

PatternKeys KeysOf(const ClosedCurve& shadow, const std::vector<ShadowPair>& pairs, Pattern p) {
    const LissajousDiagram diagram = DiagramOfShadow(shadow, 2, pairs, OverOf(p, pairs.size()));
    const std::optional<std::string> text = QuickHomfly(diagram.diagram);
    const std::optional<HomflyPolynomial> homfly =
        text ? HomflyPolynomial::Parse(*text) : std::nullopt;
    if (!homfly)
        return {};
    return {KeyText(*homfly), KeyText(homfly->Mirror())};
}

// The engine's name of a pattern's knot; empty when it does not name it outright.
std::string NameOf(const ClosedCurve& shadow, const std::vector<ShadowPair>& pairs, Pattern p) {
    const LissajousDiagram diagram = DiagramOfShadow(shadow, 2, pairs, OverOf(p, pairs.size()));
    const KnotIdentity identity =
        IdentifyKnot(ComputeInvariants(diagram.diagram), KnotNameTable::BuiltIn());
    switch (identity.kind) {
    case KnotIdentity::Kind::Prime:
    case KnotIdentity::Kind::Sum:
    case KnotIdentity::Kind::Unknot:
        return IdentityText(identity);
    default:
        return {};
    }
}

// The polynomial a knot asked for has, and whether other knots of the
// table share it (then each pattern of it is named by the engine before it
// is kept). Nothing for a knot whose polynomial the table does not keep.
struct TargetKey {
    std::string homfly;
    bool shared = false;
};

std::optional<TargetKey> KeyOf(const KnotQuery& query) {
    HomflyPolynomial product = *HomflyPolynomial::Parse("1");
    TargetKey key;
    for (const KnotMatch& part : query.parts) {
        const std::string table(part.knot->homflyText);
        const std::optional<HomflyPolynomial> homfly = HomflyPolynomial::Parse(table);
        if (!homfly)
            return std::nullopt; // beyond 10 crossings the table keeps no polynomial
        product =
            product * (part.mirror == KnotMatch::Mirror::MirrorImage ? homfly->Mirror() : *homfly);
        // Knots of one polynomial, a chiral knot its mirror image's, and
        // sums (whose parts may be told apart by the engine alone).
        key.shared = key.shared || query.parts.size() > 1 ||
                     KnotNameTable::BuiltIn().WithHomfly(table).size() > 1 ||
                     (part.knot->symmetry != TableKnot::Symmetry::Amphichiral &&
                      homfly->Mirror() == *homfly);
    }
    key.homfly = KeyText(product);
    return key;
}

// The frequency sets of `size` from 1 to `top`, by their largest, then as
// read left to right.
std::vector<std::vector<int>> FrequencySets(std::size_t size, int top) {
    std::vector<std::vector<int>> sets;
    std::vector<int> set;
    const std::function<void(int)> grow = [&](int from) {
        if (set.size() == size) {
            sets.push_back(set);
            return;
        }
        for (int m = from; m <= top; ++m) {
            set.push_back(m);
            grow(m + 1);
            set.pop_back();
        }
    };
    grow(1);
    std::stable_sort(sets.begin(), sets.end(),
                     [](const auto& a, const auto& b) { return a.back() < b.back(); });
    return sets;
}

// To `digits` decimals: divided by a power of ten (exact), so that the
// shortest text of the result has no more digits; never -0.
double Rounded(double value, int digits) {
    const double scale = std::pow(10.0, digits);
    return std::round(value * scale) / scale + 0.0;
}

// The curve of a solution: A = B = 100 percent, the widest wave the curve's
// own z, the others its terms by frequency; values rounded as a scene
// shows them, the analysis made of the rounded curve.
KnotCurve CurveOf(const std::array<int, 2>& shadow, std::vector<ZTerm> waves) {
    std::erase_if(waves, [](const ZTerm& w) { return !(w.amplitude > 1e-6); });
    const auto widest =
        std::max_element(waves.begin(), waves.end(),
                         [](const ZTerm& a, const ZTerm& b) { return a.amplitude < b.amplitude; });
    KnotCurve curve;
    curve.frequency = {double(shadow[0]), double(shadow[1]), widest->frequency};
    curve.phaseDegrees = {Rounded(90.0 / shadow[1], 4), 0.0, 0.0};
    curve.amplitude = {100.0, 100.0, 100.0};
    const auto degrees = [](double radians) {
        double d = std::fmod(radians * 180.0 / std::numbers::pi, 360.0);
        return Rounded(d < 0 ? d + 360.0 : d, 3);
    };
    curve.phaseDegrees[2] = degrees(widest->phase);
    curve.amplitude[2] = Rounded(100.0 * widest->amplitude, 3);
    for (auto w = waves.begin(); w != waves.end(); ++w)
        if (w != widest)
            curve.zTerms.Add({Rounded(100.0 * w->amplitude, 3), w->frequency, degrees(w->phase)});
    return curve;
}

int LargestFrequency(const KnotCurve& curve) {
    double largest = std::max({curve.frequency[0], curve.frequency[1], curve.frequency[2]});
    for (const ZTerm& t : curve.zTerms)
        largest = std::max(largest, t.frequency);
    return int(largest);
}

// Fewer terms, then smaller frequencies, then a wider clearance.
bool Better(const FourierFind& a, const FourierFind& b) {
    if (a.curve.zTerms.size() != b.curve.zTerms.size())
        return a.curve.zTerms.size() < b.curve.zTerms.size();
    if (LargestFrequency(a.curve) != LargestFrequency(b.curve))
        return LargestFrequency(a.curve) < LargestFrequency(b.curve);
    return a.clearance > b.clearance;
}

// The frequency sets tried, by their size (setsBySize[size]), made once a search.
using SetsBySize = std::vector<std::vector<std::vector<int>>>;

// The best curve for `name` from its candidate patterns, if any does.
std::optional<FourierFind> SolveCandidates(const KnotQuery& query, const std::array<int, 2>& shadow,
                                           const std::vector<ShadowPair>& pairs,
                                           const std::vector<Pattern>& candidates,
                                           const FourierSearchOptions& options,
                                           const SetsBySize& setsBySize) {
    std::optional<FourierFind> best;
    std::size_t bestWaves = options.maxWaves + 1;
    int bestTop = 0;
    for (const Pattern p : candidates) {
        std::vector<CrossingOrder> orders;
        for (std::size_t i = 0; i < pairs.size(); ++i)
            orders.push_back((p >> i) & 1 ? CrossingOrder{pairs[i].t, pairs[i].s}
                                          : CrossingOrder{pairs[i].s, pairs[i].t});
        for (std::size_t size = 1; size <= std::min(bestWaves, options.maxWaves); ++size) {
            bool done = false;
            for (const std::vector<int>& set : setsBySize[size]) {
                if (size == bestWaves && set.back() >= bestTop)
                    break; // no better than the best already
                const std::optional<HeightSolution> heights = SolveHeights(orders, set);
                if (!heights)
                    continue;
                FourierFind find{query.name, CurveOf(shadow, heights->waves), 0.0};
                const KnotAnalysis analysis = AnalyzeKnot(find.curve);
                if (analysis.status != KnotStatus::Knot || !analysis.identity ||
                    !analysis.clearance || !NamesQuery(IdentityText(*analysis.identity), query))
                    continue;
                find.clearance = analysis.clearance->distance;
                if (find.clearance < options.leastClearance)
                    continue;
                if (!best || Better(find, *best)) {
                    best = std::move(find);
                    bestWaves = size;
                    bestTop = set.back();
                }
                done = true;
                break;
            }
            if (done)
                break;
        }
    }
    return best;
}

} // namespace

FourierSearchReport SearchFourierCurves(const std::vector<KnotQuery>& knots,
                                        const FourierSearchOptions& options,
                                        const std::function<bool(long, long)>& progress) {
    FourierSearchReport report;
    std::map<std::string, std::optional<FourierFind>> answers;
    // Shadows still to look at for a knot with an answer that has terms.
    std::map<std::string, int> moreShadows;
    const auto wanted = [&](const std::string& name) {
        const auto a = answers.find(name);
        return a != answers.end() &&
               (!a->second || (!a->second->curve.zTerms.empty() && moreShadows[name] > 0));
    };
    // The names asked for by polynomial; a knot the table keeps no
    // polynomial of is not looked for.
    std::map<std::string, std::vector<std::string>> byKey;
    std::map<std::string, bool> sharedKey;
    std::map<std::string, KnotQuery> queries;
    for (const KnotQuery& knot : knots) {
        queries.emplace(knot.name, knot);
        if (const std::optional<TargetKey> key = KeyOf(knot)) {
            answers[knot.name];
            byKey[key->homfly].push_back(knot.name);
            sharedKey[key->homfly] = sharedKey[key->homfly] || key->shared;
        }
    }
    long total = 0;
    std::vector<long> counts;
    for (const auto& shadow : options.shadows) {
        const long pairs = 2L * shadow[0] * shadow[1] - shadow[0] - shadow[1];
        const long all = pairs - 1 >= 62 ? options.patternsPerShadow : 1L << (pairs - 1);
        counts.push_back(std::min(all, options.patternsPerShadow));
        total += counts.back();
    }
    const auto open = [&] {
        return std::any_of(answers.begin(), answers.end(),
                           [&](const auto& a) { return wanted(a.first); });
    };
    SetsBySize setsBySize(options.maxWaves + 1);
    for (std::size_t size = 1; size <= options.maxWaves; ++size)
        setsBySize[size] = FrequencySets(size, options.maxZFrequency);
    long done = 0, before = 0;
    for (std::size_t k = 0; k < options.shadows.size() && !report.stopped && open(); ++k) {
        const auto& shadowFrequencies = options.shadows[k];
        const ClosedCurve shadow = ShadowCurve(shadowFrequencies);
        const std::vector<ShadowPair> pairs = ShadowPairs(shadow, 2);
        const Pattern half = Pattern{1} << (pairs.size() - 1);
        const bool everyOne = Pattern(counts[k]) == half;
        // Every pattern once, scrambled, when not all are named: an odd
        // multiplier is a bijection modulo a power of two. The top bit clear:
        // a pattern with every crossing changed is the mirror image.
        const auto patternAt = [&](long i) {
            return everyOne ? Pattern(i) : (Pattern(i) * 0x9E3779B97F4A7C15ull) & (half - 1);
        };
        std::map<std::string, std::vector<Pattern>> candidates;
        const auto keep = [&](const std::string& key, Pattern p) {
            const auto asked = byKey.find(key);
            if (asked == byKey.end())
                return;
            if (!sharedKey[key]) {
                for (const std::string& name : asked->second)
                    if (wanted(name) && candidates[name].size() < options.candidatesPerKnot)
                        candidates[name].push_back(p);
                return;
            }
            // Knots of one polynomial: the engine tells them apart.
            bool any = false;
            for (const std::string& name : asked->second)
                any |= wanted(name) && candidates[name].size() < options.candidatesPerKnot;
            if (!any)
                return;
            // A sum's parts may come in any order.
            const std::string named = NameOf(shadow, pairs, p);
            for (const std::string& name : asked->second)
                if (NamesQuery(named, queries.at(name)) && wanted(name) &&
                    candidates[name].size() < options.candidatesPerKnot)
                    candidates[name].push_back(p);
        };
        const std::size_t chunk = std::size_t(kChunk);
        std::vector<PatternKeys> keys(chunk);
        for (long start = 0; start < counts[k]; start += kChunk) {
            const long end = std::min(counts[k], start + kChunk);
            {
                std::vector<std::jthread> workers;
                const int threads = std::max(1, options.threads);
                for (int w = 0; w < threads; ++w)
                    workers.emplace_back([&, w] {
                        for (long i = start + w; i < end; i += threads)
                            keys[std::size_t(i - start)] = KeysOf(shadow, pairs, patternAt(i));
                    });
            }
            for (long i = start; i < end; ++i) {
                const Pattern p = patternAt(i);
                keep(keys[std::size_t(i - start)].knot, p);
                keep(keys[std::size_t(i - start)].mirror, ~p & ((half << 1) - 1));
            }
            report.patternsNamed += end - start;
            done += end - start;
            if (progress && !progress(done, total)) {
                report.stopped = true;
                break;
            }
        }
        for (auto& [name, answer] : answers)
            if (answer)
                --moreShadows[name];
        for (auto& [name, patterns] : candidates) {
            std::optional<FourierFind> found = SolveCandidates(
                queries.at(name), shadowFrequencies, pairs, patterns, options, setsBySize);
            std::optional<FourierFind>& answer = answers[name];
            if (found && !answer)
                moreShadows[name] = options.moreShadows;
            if (found && (!answer || Better(*found, *answer)))
                answer = std::move(found);
        }
        before += counts[k];
        done = before; // a shadow left early counts as done
    }
    for (const KnotQuery& knot : knots) {
        const auto a = answers.find(knot.name);
        if (a != answers.end() && a->second)
            report.found.push_back(*a->second);
        else
            report.notFound.push_back(knot.name);
    }
    return report;
}

} // namespace vorla
