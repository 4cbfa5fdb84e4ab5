#include "mesh/tube_model.h"

#include "curve/gradient.h"
#include "curve/lissajous_curve.h"
#include "knot/geometry/lissajous_diagram.h"
#include "knot/geometry/meeting_phases.h"
#include "knot/geometry/strand_clearance.h"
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
    for (const ZTerm& t : curve.zTerms)
        loop.zTerms.Add({t.amplitude, t.frequency / double(common), t.phase});
    // With z terms only the xy shadow is a Lissajous figure, whose crossings
    // are solved; x and y alone must then be coprime.
    const bool fourier = !loop.zTerms.empty();
    if (fourier ? std::gcd(loop.n[0], loop.n[1]) != 1 : !PairwiseCoprime(loop.n))
        return std::nullopt;
    std::optional<StrandClearance> best;
    for (int axis = fourier ? 2 : 0; axis < 3; ++axis) {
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

// The scene's curve as the model draws it: flat axes with no amplitude, the
// amplitudes divided by the largest (the model is scaled to its size, so only
// their ratios count, and no amplitude up to the largest double overflows
// when squared: 1e200 would), and one run of a loop its frequencies'
// common factor g runs g times. `common` is that factor (0 when none is whole).
LissajousCurve ModelCurve(const CurveInputs& in, long& common) {
    LissajousCurve curve;
    bool closed = true;
    common = 0;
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
    if (in.axisEnabled[2])
        for (const ZTerm& t : in.zTerms) {
            if (t.amplitude == 0.0)
                continue;
            curve.zTerms.Add({t.amplitude, t.frequency, DegreesToRadians(t.phase)});
            const std::optional<long> whole = WholeFrequency(t.frequency);
            closed &= whole.has_value();
            if (whole)
                common = std::gcd(common, std::labs(*whole));
        }
    double largest = 0.0;
    for (const double a : curve.amplitude)
        largest = std::max(largest, std::abs(a));
    for (const ZTerm& t : curve.zTerms)
        largest = std::max(largest, std::abs(t.amplitude));
    if (largest > 0.0 && std::isfinite(largest)) {
        for (double& a : curve.amplitude)
            a /= largest;
        for (ZTerm& t : curve.zTerms)
            t.amplitude /= largest;
    }
    curve.closed = closed;
    curve.period = kTwoPi / (closed && common > 1 ? double(common) : 1.0);
    return curve;
}

// Where the curve's points go in the model: centred, in millimetres.
struct Placement {
    Point3 low{INFINITY, INFINITY, INFINITY};
    Point3 high{-INFINITY, -INFINITY, -INFINITY};
    double scale = 0.0;

    double Extent() const {
        return std::max({high[0] - low[0], high[1] - low[1], high[2] - low[2]});
    }
    Point3 Place(const LissajousCurve& curve, double t) const {
        Point3 p = curve.Point(t);
        for (std::size_t a = 0; a < 3; ++a)
            p[a] = (p[a] - 0.5 * (low[a] + high[a])) * scale;
        return p;
    }
};

// The curve's bounding box from `samples` points.
Placement BoundsOf(const LissajousCurve& curve, int samples) {
    Placement placement;
    const double step = curve.closed ? curve.period / samples : curve.period / (samples - 1);
    for (int i = 0; i < samples; ++i) {
        const Point3 p = curve.Point(step * i);
        for (std::size_t a = 0; a < 3; ++a) {
            placement.low[a] = std::min(placement.low[a], p[a]);
            placement.high[a] = std::max(placement.high[a], p[a]);
        }
    }
    return placement;
}

// The gradient runs along the window's evenly spaced samples; a point
// between two of them blends their weights.
std::vector<std::array<float, 3>> ModelColours(const LissajousCurve& curve, const CurveInputs& in,
                                               const std::vector<double>& parameters) {
    const std::vector<GradientWeight> weights =
        GradientWeights(std::size_t(kWindowSamples), in.gradientRepeat);
    std::vector<std::array<float, 3>> colours;
    for (double t : parameters) {
        const double at = std::clamp(t / curve.period * kWindowSamples, 0.0, kWindowSamples - 1.0);
        const std::size_t i = std::size_t(at);
        const std::size_t next = std::min(i + 1, weights.size() - 1);
        const float f = float(at - double(i));
        const GradientWeight w{weights[i].start + f * (weights[next].start - weights[i].start),
                               weights[i].mid + f * (weights[next].mid - weights[i].mid)};
        colours.push_back(BlendColour(in.startColour, in.midColour, w));
    }
    return colours;
}

// The closest strands, when nearer than two tubes and the gap: two tubes
// print apart when their centre lines are 2r + gap apart.
std::optional<FusedStrands> FindFusedStrands(const LissajousCurve& curve, const CurveInputs& in,
                                             long common, const Placement& placement,
                                             const TubeModelOptions& options, double radiusMm) {
    const double needed = 2.0 * radiusMm + options.gapMm;
    // The check refines each close pair with Newton steps, so it needs only
    // enough samples to see every pair of strands, not the model's own.
    double zTurns = std::abs(curve.n[2]);
    for (const ZTerm& t : curve.zTerms)
        zTurns = std::max(zTurns, std::abs(t.frequency));
    const double turns = std::abs(curve.n[0]) + std::abs(curve.n[1]) + zTurns;
    const int checkSamples = int(std::clamp(64.0 * turns, 1024.0, double(kWindowSamples)));
    std::optional<StrandClearance> close =
        FindStrandClearance(curve, needed / placement.scale, checkSamples);
    if (curve.closed) {
        const std::optional<StrandClearance> bound =
            CrossingBound(curve, in.phaseDegrees, std::max(common, 1L));
        if (bound && (!close || bound->distance < close->distance))
            close = bound;
    }
    if (!close || close->distance * placement.scale >= needed)
        return std::nullopt;
    FusedStrands fused;
    fused.distanceMm = close->distance * placement.scale;
    fused.t = close->t;
    fused.s = close->s;
    fused.atT = placement.Place(curve, close->t);
    fused.atS = placement.Place(curve, close->s);
    // The size holds the tube, so a thinner tube also spreads the centre
    // lines: with k = clearance / extent, k (L - 2r) >= 2r + gap.
    const double k = close->distance / placement.Extent();
    fused.largestCleanRadiusMm =
        std::max(0.0, (k * options.sizeMm - options.gapMm) / (2.0 + 2.0 * k));
    return fused;
}

} // namespace

Result<TubeModel> PrepareTubeModel(const Scene& scene, const TubeModelOptions& options) {
    TubeModel model;
    const CurveInputs in = CurveInputsOf(scene);
    long common = 0;
    const LissajousCurve curve = ModelCurve(in, common);
    const bool closed = curve.closed;

    // The size and the tube come first: the spacing of the points depends on both.
    Placement placement = BoundsOf(curve, std::max({options.samples, kWindowSamples * 4, 3}));
    const double extent = placement.Extent();
    model.radiusMm = options.tubeMm > 0.0 ? options.tubeMm : 0.025 * options.sizeMm;
    const double tolerance = options.toleranceMm > 0.0 ? options.toleranceMm : 0.01;
    model.segments = options.segments > 0 ? options.segments : RingSides(model.radiusMm, tolerance);
    model.ringRadiusMm = RingVertexRadius(model.radiusMm, model.segments);
    // The ring's corners reach ringRadiusMm: the size holds them.
    placement.scale = (options.sizeMm - 2.0 * model.ringRadiusMm) / extent;
    if (!std::isfinite(placement.scale) || placement.scale <= 0.0)
        return Status::Failure(extent > 0.0 ? "the tube is as thick as the whole model"
                                            : "the curve is a single point");

    std::vector<double> parameters;
    if (options.samples > 0) {
        const int samples = std::max(options.samples, 3);
        const double step = closed ? curve.period / samples : curve.period / (samples - 1);
        for (int i = 0; i < samples; ++i)
            parameters.push_back(step * i);
    } else {
        const int maxRings = int(kMaxModelTriangles / (2.0 * model.segments));
        const Status tooFine = Status::Failure(
            "a tube within " + GeneralText(tolerance) +
            " mm of the exact one would take more than " + GeneralText(kMaxModelTriangles / 1e6) +
            " million triangles; a larger tolerance takes fewer");
        // Every turn of an axis whose swing is wider than the tolerance needs
        // two rings at the least: a frequency that alone asks for more than
        // the limit is refused before any work.
        double fastest = 0.0;
        for (std::size_t a = 0; a < 3; ++a)
            if (std::abs(curve.amplitude[a]) * placement.scale > tolerance)
                fastest = std::max(fastest, std::abs(curve.n[a]) * curve.period / kTwoPi);
        for (const ZTerm& t : curve.zTerms)
            if (std::abs(t.amplitude) * placement.scale > tolerance)
                fastest = std::max(fastest, std::abs(t.frequency) * curve.period / kTwoPi);
        if (2.0 * fastest > maxRings)
            return tooFine;
        parameters =
            CurvatureSpacedParameters(curve, placement.scale, model.radiusMm, tolerance, maxRings);
        if (parameters.empty())
            return tooFine;
    }
    model.line.closed = closed;
    model.closed = closed;
    for (double t : parameters)
        model.line.points.push_back(placement.Place(curve, t));
    model.line.colours = ModelColours(curve, in, parameters);
    model.fused = FindFusedStrands(curve, in, common, placement, options, model.radiusMm);
    return model;
}

TubeMesh BuildModelTube(const TubeModel& model) {
    return BuildTube(model.line, model.ringRadiusMm, model.segments);
}

} // namespace vorla
