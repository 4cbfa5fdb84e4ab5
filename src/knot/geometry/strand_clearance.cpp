#include "knot/geometry/strand_clearance.h"
#include "curve/lissajous_curve.h"
#include "curve/vector_state.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace vorla {

namespace {

using Vec = std::array<double, 3>;

Vec Sub(const Vec& a, const Vec& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
double Dot(const Vec& a, const Vec& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Samples at t = step i: a closed curve wraps round, an open one ends.
struct Samples {
    std::vector<Vec> points;
    std::vector<double> arc; // arc length from t = 0 to sample i; arc[N] is the length
    double step = 0.0;
    double period = kTwoPi;
    bool closed = true;

    Samples(const LissajousCurve& curve, int n)
        : step(curve.closed ? curve.period / n : curve.period / (n - 1)), period(curve.period),
          closed(curve.closed) {
        points.reserve(std::size_t(n));
        arc.assign(std::size_t(n) + 1, 0.0);
        for (int i = 0; i < n; ++i)
            points.push_back(curve.Point(step * i));
        for (int i = 0; i < n; ++i) {
            const Vec d = closed || i + 1 < n
                              ? Sub(points[std::size_t((i + 1) % n)], points[std::size_t(i)])
                              : Vec{0.0, 0.0, 0.0};
            arc[std::size_t(i) + 1] = arc[std::size_t(i)] + std::sqrt(Dot(d, d));
        }
    }
    int size() const { return int(points.size()); }
    // An open curve has no samples past its ends: they are infinitely far.
    double Distance2(int i, int j) const {
        const int n = size();
        if (!closed && (i < 0 || j < 0 || i >= n || j >= n))
            return INFINITY;
        const Vec d =
            Sub(points[std::size_t((i % n + n) % n)], points[std::size_t((j % n + n) % n)]);
        return Dot(d, d);
    }
    double Wrap(double t) const {
        return closed ? std::fmod(std::fmod(t, period) + period, period)
                      : std::clamp(t, 0.0, period);
    }
    double ArcAt(double t) const {
        const double x = Wrap(t) / step;
        const std::size_t i = std::min(std::size_t(x), points.size() - 1);
        return arc[i] + (x - double(i)) * (arc[i + 1] - arc[i]);
    }
    double ShorterArc(double t, double s) const {
        const double d = std::abs(ArcAt(t) - ArcAt(s));
        return closed ? std::min(d, arc.back() - d) : d;
    }
    // A discrete local minimum of the distance over the (i, j) torus.
    bool IsLocalMinimum(int i, int j) const {
        const double d = Distance2(i, j);
        return d <= Distance2(i - 1, j) && d <= Distance2(i + 1, j) && d <= Distance2(i, j - 1) &&
               d <= Distance2(i, j + 1);
    }
};

// Newton steps on f(t, s) = |p(t) - p(s)|^2 / 2 from a sampled pair.
std::optional<StrandClearance> Refine(const LissajousCurve& curve, const Samples& samples, double t,
                                      double s) {
    for (int iteration = 0; iteration < 30; ++iteration) {
        const Vec d = Sub(curve.Point(t), curve.Point(s));
        const Vec dt = curve.Tangent(t), ds = curve.Tangent(s);
        const Vec at = curve.Acceleration(t), as = curve.Acceleration(s);
        const double gt = Dot(d, dt), gs = -Dot(d, ds);
        const double htt = Dot(dt, dt) + Dot(d, at), hss = Dot(ds, ds) - Dot(d, as),
                     hts = -Dot(dt, ds);
        const double det = htt * hss - hts * hts;
        double stepT, stepS;
        if (det > 1e-12 && htt > 0.0) {
            stepT = -(hss * gt - hts * gs) / det;
            stepS = -(htt * gs - hts * gt) / det;
        } else {
            // Not convex here: a short gradient step instead.
            const double scale = 0.1 * samples.step / std::max(1e-12, std::hypot(gt, gs));
            stepT = -gt * scale;
            stepS = -gs * scale;
        }
        // No step longer than a few samples: stay in the basin it started in.
        const double limit = 2.0 * samples.step;
        const double length = std::hypot(stepT, stepS);
        if (length > limit) {
            stepT *= limit / length;
            stepS *= limit / length;
        }
        t += stepT;
        s += stepS;
        if (length < 1e-13)
            break;
    }
    const Vec d = Sub(curve.Point(t), curve.Point(s));
    const double gt = Dot(d, curve.Tangent(t)), gs = Dot(d, curve.Tangent(s));
    const double distance = std::sqrt(Dot(d, d));
    const double speed = std::sqrt(
        std::max(Dot(curve.Tangent(t), curve.Tangent(t)), Dot(curve.Tangent(s), curve.Tangent(s))));
    // Converged to a critical pair, and far enough apart along the curve.
    if (std::abs(gt) + std::abs(gs) > 1e-7 * std::max(1.0, distance * speed))
        return std::nullopt;
    if (!curve.closed && (t < 0.0 || s < 0.0 || t > curve.period || s > curve.period))
        return std::nullopt; // past an end of an open curve
    if (!curve.closed && (t < 0.0 || s < 0.0 || t > curve.period || s > curve.period))
        return std::nullopt; // past an end of an open curve
    // Slid back to the diagonal, or the two sides of a mere bend.
    const double step = samples.arc.back() / samples.size();
    if (samples.ShorterArc(t, s) < std::max(kArcToChord * distance, 2.0 * step))
        return std::nullopt;
    t = samples.Wrap(t);
    s = samples.Wrap(s);
    if (t > s)
        std::swap(t, s);
    return StrandClearance{distance, t, s};
}

void Keep(std::optional<StrandClearance>& best, const std::optional<StrandClearance>& candidate) {
    if (candidate && (!best || candidate->distance < best->distance))
        best = candidate;
}

} // namespace

std::optional<StrandClearance> FindStrandClearance(const LissajousCurve& curve, double searchRadius,
                                                   int samples) {
    ClearUpperVectorState();
    const Samples points(curve, samples);
    const int n = points.size();
    // Cells no smaller than a sample step, so a pair within the radius lies
    // in neighbouring cells.
    const double cell = std::max(searchRadius, points.arc.back() / n);
    const double radius2 =
        (searchRadius + points.arc.back() / n) * (searchRadius + points.arc.back() / n);
    const auto cellOf = [cell](double x) { return std::int64_t(std::floor(x / cell)); };
    const auto key = [](std::int64_t x, std::int64_t y, std::int64_t z) {
        return (x & 0x1FFFFF) << 42 | (y & 0x1FFFFF) << 21 | (z & 0x1FFFFF);
    };
    std::vector<std::pair<std::int64_t, int>> grid;
    grid.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i) {
        const Vec& p = points.points[std::size_t(i)];
        grid.push_back({key(cellOf(p[0]), cellOf(p[1]), cellOf(p[2])), i});
    }
    std::sort(grid.begin(), grid.end());

    std::optional<StrandClearance> best;
    for (int i = 0; i < n; ++i) {
        const Vec& p = points.points[std::size_t(i)];
        const std::int64_t cx = cellOf(p[0]), cy = cellOf(p[1]), cz = cellOf(p[2]);
        for (std::int64_t dx = -1; dx <= 1; ++dx)
            for (std::int64_t dy = -1; dy <= 1; ++dy)
                for (std::int64_t dz = -1; dz <= 1; ++dz) {
                    const std::int64_t k = key(cx + dx, cy + dy, cz + dz);
                    auto it = std::lower_bound(grid.begin(), grid.end(), std::pair{k, 0});
                    for (; it != grid.end() && it->first == k; ++it) {
                        const int j = it->second;
                        if (j <= i || points.Distance2(i, j) > radius2 ||
                            !points.IsLocalMinimum(i, j))
                            continue;
                        Keep(best, Refine(curve, points, points.step * i, points.step * j));
                    }
                }
    }
    return best;
}

std::optional<StrandClearance> FindStrandClearanceByAllPairs(const LissajousCurve& curve,
                                                             int samples) {
    const Samples points(curve, samples);
    std::optional<StrandClearance> best;
    for (int i = 0; i < points.size(); ++i)
        for (int j = i + 1; j < points.size(); ++j)
            if (points.IsLocalMinimum(i, j))
                Keep(best, Refine(curve, points, points.step * i, points.step * j));
    return best;
}

} // namespace vorla
