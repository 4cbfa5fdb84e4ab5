#include "knot/geometry/lissajous_diagram.h"

#include "curve/lissajous_curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vorla {

namespace {

// Into [0, 2 pi). A value a rounding error short of a full turn is the start
// of the loop: the two ways a crossing's pair of parameters is found must
// agree on which of them comes first, or the crossing is lost or doubled.
double Wrap(double t) {
    t = std::fmod(t, kTwoPi);
    if (t < 0.0)
        t += kTwoPi;
    return t > kTwoPi - 1e-9 ? 0.0 : t;
}

} // namespace

std::vector<ShadowPair> ShadowPairs(const ClosedCurve& curve, int axis) {
    const int iu = (axis + 1) % 3, iv = (axis + 2) % 3;
    const int nu = curve.n[std::size_t(iu)], nv = curve.n[std::size_t(iv)];
    const double pu = curve.phase[std::size_t(iu)], pv = curve.phase[std::size_t(iv)];

    // Pairs t != s with equal u and v: one coordinate repeats, n (t - s) = 2 pi m,
    // while the other mirrors, n' (t + s) + 2 p' = 2 pi k.
    std::vector<ShadowPair> pairs;
    const auto collect = [&pairs](int nSame, int nMirror, double pMirror) {
        for (int m = 1; m < nSame; ++m) {
            const double d = kTwoPi * m / nSame;
            for (int k = 0; k < 2 * nMirror; ++k) {
                const double sum = (kTwoPi * k - 2.0 * pMirror) / nMirror;
                const double t = Wrap((sum + d) / 2.0), s = Wrap((sum - d) / 2.0);
                if (t < s)
                    pairs.push_back({t, s}); // each unordered pair comes once this way round
            }
        }
    };
    collect(nu, nv, pv);
    collect(nv, nu, pu);
    return pairs;
}

LissajousDiagram ProjectAlong(const ClosedCurve& curve, int axis) {
    const std::vector<ShadowPair> pairs = ShadowPairs(curve, axis);
    std::vector<bool> tOver(pairs.size());
    for (std::size_t i = 0; i < pairs.size(); ++i)
        tOver[i] =
            curve.Point(pairs[i].t)[std::size_t(axis)] > curve.Point(pairs[i].s)[std::size_t(axis)];
    return DiagramOfShadow(curve, axis, pairs, tOver);
}

LissajousDiagram DiagramOfShadow(const ClosedCurve& curve, int axis,
                                 const std::vector<ShadowPair>& pairs,
                                 const std::vector<bool>& tOver) {
    LissajousDiagram result;
    result.axis = axis;
    const int iu = (axis + 1) % 3, iv = (axis + 2) % 3;
    struct Event {
        double t;
        int crossing;
        bool over;
    };
    std::vector<Event> events;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const ShadowPair& pair = pairs[i];
        const auto a = curve.Point(pair.t);
        LissajousCrossing c;
        c.overT = tOver[i] ? pair.t : pair.s;
        c.underT = tOver[i] ? pair.s : pair.t;
        const auto o = curve.Tangent(c.overT), w = curve.Tangent(c.underT);
        const double cross =
            o[std::size_t(iu)] * w[std::size_t(iv)] - o[std::size_t(iv)] * w[std::size_t(iu)];
        c.sign = cross > 0.0 ? 1 : -1;
        c.u = a[std::size_t(iu)];
        c.v = a[std::size_t(iv)];
        const int index = int(result.crossings.size());
        result.crossings.push_back(c);
        events.push_back({c.overT, index, true});
        events.push_back({c.underT, index, false});
    }
    std::sort(events.begin(), events.end(),
              [](const Event& x, const Event& y) { return x.t < y.t; });

    // Renumber the crossings in the order the knot first reaches them.
    std::vector<int> order(result.crossings.size(), -1);
    int next = 0;
    for (const Event& e : events)
        if (order[std::size_t(e.crossing)] < 0)
            order[std::size_t(e.crossing)] = next++;
    std::vector<LissajousCrossing> sorted(result.crossings.size());
    for (std::size_t c = 0; c < order.size(); ++c)
        sorted[std::size_t(order[c])] = result.crossings[c];
    result.crossings = std::move(sorted);
    for (const Event& e : events)
        result.diagram.passages.push_back({order[std::size_t(e.crossing)], e.over});
    for (const LissajousCrossing& c : result.crossings)
        result.diagram.signs.push_back(c.sign);
    return result;
}

} // namespace vorla
