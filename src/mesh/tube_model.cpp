#include "mesh/tube_model.h"

#include "curve/gradient.h"
#include "knot/lissajous_diagram.h"
#include "knot/meeting_phases.h"
#include "knot/strand_clearance.h"
#include "mesh/tube_resolution.h"
#include "scene/number_text.h"
#include "scene/scene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <numeric>

namespace vorla {

namespace {

// The finest model the tolerance may ask for: 20 million triangles, a 1 GB
// STL, well past what a slicer takes.
constexpr double kMaxModelTriangles = 20e6;

// The window samples one turn in steps of 0.001: the gradient and the
// clearance check go by its count.
constexpr int kWindowSamples = 6285;

// No projection with more crossings than this is looked at for the bound.
constexpr long kMaxBoundCrossings = 1000;

// The closest strands are at most as far apart as the two strands at any
// crossing of a projection along an axis. Exact (the crossings are solved,
// not sampled) and blind to how unequal the amplitudes are, where a sampled
// search loses a thin axis's detail beside a wide one. Only for a loop with
// whole, pairwise coprime frequencies (once shared factors are divided out),
// the knots a model is made of; t on the curve's own scale.
std::optional<StrandClearance>
CrossingBound(const LissajousCurve& curve, const std::array<double, 3>& phaseDegrees, long common) {
    ClosedCurve loop;
    std::array<double, 3> loopDegrees{};
    for (std::size_t a = 0; a < 3; ++a) {
        const std::optional<long> whole = WholeFrequency(curve.n[a]);
        if (!whole || *whole == 0 || curve.amplitude[a] == 0.0 || common < 1)
            return std::nullopt;
        loop.n[a] = int(std::labs(*whole) / common);
        loop.phase[a] = *whole < 0 ? -curve.phase[a] : curve.phase[a];
        loopDegrees[a] = *whole < 0 ? -phaseDegrees[a] : phaseDegrees[a];
        loop.amplitude[a] = curve.amplitude[a];
    }
    for (std::size_t a = 0; a < 3; ++a)
        if (std::gcd(loop.n[a], loop.n[(a + 1) % 3]) != 1)
            return std::nullopt;
    std::optional<StrandClearance> best;
    for (int axis = 0; axis < 3; ++axis) {
        const long nu = loop.n[std::size_t((axis + 1) % 3)];
        const long nv = loop.n[std::size_t((axis + 2) % 3)];
        if (2 * nu * nv - nu - nv > kMaxBoundCrossings ||
            FoldDistanceDegrees(loop.n, loopDegrees, axis) < 1e-6)
            continue;
        for (const LissajousCrossing& c : ProjectAlong(loop, axis).crossings) {
            const auto p = loop.Point(c.overT), q = loop.Point(c.underT);
            const double distance = std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
            if (!best || distance < best->distance)
                best =
                    StrandClearance{distance, c.overT / double(common), c.underT / double(common)};
        }
    }
    return best;
}

} // namespace

TubeModel PrepareTubeModel(const Scene& scene, const TubeModelOptions& options) {
    TubeModel model;
    const CurveInputs in = CurveInputsOf(scene);

    LissajousCurve curve;
    bool closed = true;
    long common = 0;
    for (std::size_t a = 0; a < 3; ++a) {
        curve.n[a] = in.frequency[a];
        curve.phase[a] = DegreesToRadians(in.phaseDegrees[a]);
        curve.amplitude[a] = in.axisEnabled[a] ? in.amplitude[a] : 0.0;
        if (curve.amplitude[a] == 0.0)
            continue; // a flat axis closes whatever its frequency
        const std::optional<long> whole = WholeFrequency(in.frequency[a]);
        closed &= whole.has_value();
        if (whole)
            common = std::gcd(common, std::labs(*whole));
    }
    // The model is scaled to its size, so only the amplitudes' ratios count:
    // divided by the largest first, no amplitude up to the largest double
    // overflows when squared or multiplied (1e200 would).
    double largest = 0.0;
    for (const double a : curve.amplitude)
        largest = std::max(largest, std::abs(a));
    if (largest > 0.0 && std::isfinite(largest))
        for (double& a : curve.amplitude)
            a /= largest;
    // All frequencies sharing a factor g run the same loop g times: once is the model.
    curve.closed = closed;
    curve.period = kTwoPi / (closed && common > 1 ? double(common) : 1.0);

    // The size and the tube come first: the spacing of the points depends on both.
    Point3 low{INFINITY, INFINITY, INFINITY}, high{-INFINITY, -INFINITY, -INFINITY};
    const int boundSamples = std::max({options.samples, kWindowSamples * 4, 3});
    const double boundStep =
        closed ? curve.period / boundSamples : curve.period / (boundSamples - 1);
    for (int i = 0; i < boundSamples; ++i) {
        const Point3 p = curve.Point(boundStep * i);
        for (std::size_t a = 0; a < 3; ++a) {
            low[a] = std::min(low[a], p[a]);
            high[a] = std::max(high[a], p[a]);
        }
    }
    const double extent = std::max({high[0] - low[0], high[1] - low[1], high[2] - low[2]});
    model.radiusMm = options.tubeMm > 0.0 ? options.tubeMm : 0.025 * options.sizeMm;
    const double tolerance = options.toleranceMm > 0.0 ? options.toleranceMm : 0.01;
    model.segments = options.segments > 0 ? options.segments : RingSides(model.radiusMm, tolerance);
    model.ringRadiusMm = RingVertexRadius(model.radiusMm, model.segments);
    // The ring's corners reach ringRadiusMm: the size holds them.
    const double scale = (options.sizeMm - 2.0 * model.ringRadiusMm) / extent;
    if (!std::isfinite(scale) || scale <= 0.0) {
        model.error = extent > 0.0 ? "the tube is as thick as the whole model"
                                   : "the curve is a single point";
        return model;
    }

    std::vector<double> parameters;
    if (options.samples > 0) {
        const int samples = std::max(options.samples, 3);
        const double step = closed ? curve.period / samples : curve.period / (samples - 1);
        for (int i = 0; i < samples; ++i)
            parameters.push_back(step * i);
    } else {
        const int maxRings = int(kMaxModelTriangles / (2.0 * model.segments));
        parameters = CurvatureSpacedParameters(curve, scale, model.radiusMm, tolerance, maxRings);
        if (parameters.empty()) {
            model.error = "a tube within " + GeneralText(tolerance) +
                          " mm of the exact one would take more than " +
                          GeneralText(kMaxModelTriangles / 1e6) +
                          " million triangles; a larger tolerance takes fewer";
            return model;
        }
    }
    model.line.closed = closed;
    model.closed = closed;
    for (double t : parameters) {
        Point3 p = curve.Point(t);
        for (std::size_t a = 0; a < 3; ++a)
            p[a] = (p[a] - 0.5 * (low[a] + high[a])) * scale;
        model.line.points.push_back(p);
    }

    // The gradient runs along the window's evenly spaced samples; a point
    // between two of them blends their weights.
    const std::vector<GradientWeight> weights =
        GradientWeights(std::size_t(kWindowSamples), in.gradientRepeat);
    for (double t : parameters) {
        const double at = std::clamp(t / curve.period * kWindowSamples, 0.0, kWindowSamples - 1.0);
        const std::size_t i = std::size_t(at);
        const std::size_t next = std::min(i + 1, weights.size() - 1);
        const float f = float(at - double(i));
        const GradientWeight w{weights[i].start + f * (weights[next].start - weights[i].start),
                               weights[i].mid + f * (weights[next].mid - weights[i].mid)};
        model.line.colours.push_back(BlendColour(in.startColour, in.midColour, w));
    }

    // Two tubes print apart when their centre lines are 2r + gap apart.
    const double needed = 2.0 * model.radiusMm + options.gapMm;
    // The check refines each close pair with Newton steps, so it needs only
    // enough samples to see every pair of strands, not the model's own.
    const double turns = std::abs(curve.n[0]) + std::abs(curve.n[1]) + std::abs(curve.n[2]);
    const int checkSamples = int(std::clamp(64.0 * turns, 1024.0, double(kWindowSamples)));
    std::optional<StrandClearance> close = FindStrandClearance(curve, needed / scale, checkSamples);
    if (closed) {
        const std::optional<StrandClearance> bound =
            CrossingBound(curve, in.phaseDegrees, std::max(common, 1L));
        if (bound && (!close || bound->distance < close->distance))
            close = bound;
    }
    if (close) {
        const double distance = close->distance * scale;
        if (distance < needed) {
            FusedStrands fused;
            fused.distanceMm = distance;
            fused.t = close->t;
            fused.s = close->s;
            const auto place = [&](double t) {
                Point3 p = curve.Point(t);
                for (std::size_t a = 0; a < 3; ++a)
                    p[a] = (p[a] - 0.5 * (low[a] + high[a])) * scale;
                return p;
            };
            fused.atT = place(close->t);
            fused.atS = place(close->s);
            // The size holds the tube, so a thinner tube also spreads the
            // centre lines: with k = clearance / extent, k (L - 2r) >= 2r + gap.
            const double k = close->distance / extent;
            fused.largestCleanRadiusMm =
                std::max(0.0, (k * options.sizeMm - options.gapMm) / (2.0 + 2.0 * k));
            model.fused = fused;
        }
    }
    return model;
}

TubeMesh BuildModelTube(const TubeModel& model) {
    return BuildTube(model.line, model.ringRadiusMm, model.segments);
}

} // namespace vorla
