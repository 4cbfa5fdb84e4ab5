#include "knot/analysis/knot_analysis.h"
#include "curve/vector_state.h"

#include "knot/analysis/knot_answers.h"
#include "knot/geometry/meeting_phases.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <numeric>

namespace vorla {

namespace {

constexpr double kMeeting = 1e-9; // degrees: closer than this, the strands meet
// In parts of the largest amplitude: heights at a crossing of the shadow
// closer than this meet (a Fourier curve, which has no phase walls).
constexpr double kMeetingHeight = 1e-9;

std::string PlaneName(int axis) {
    return std::string(kAxisNames[(axis + 1) % 3]) + kAxisNames[(axis + 2) % 3];
}

// Distance in degrees from the phases to where the all-ones ellipse folds
// flat: p_x - p_y and p_x - p_z both multiples of 180.
double FlatEllipseDistance(const std::array<double, 3>& p) {
    const double a = p[0] - p[1], b = p[0] - p[2];
    double best = INFINITY;
    for (double ka = std::round(a / 180) - 1; ka <= std::round(a / 180) + 1; ++ka)
        for (double kb = std::round(b / 180) - 1; kb <= std::round(b / 180) + 1; ++kb) {
            const double ra = 180 * ka - a, rb = 180 * kb - b;
            // |delta| for the least change of phases with M delta = r, M M^T = [[2,1],[1,2]].
            best = std::min(best, std::sqrt((2 * ra * ra - 2 * ra * rb + 2 * rb * rb) / 3));
        }
    return best;
}

// Projects along z unless that folds the picture onto itself (possible only
// with n_z = 1), then along an axis whose projection does not fold.
int ChooseProjection(const ClosedCurve& loop, const std::array<double, 3>& phaseDegrees) {
    for (int axis : {2, 0, 1})
        if (FoldDistanceDegrees(loop.n, phaseDegrees, axis) > kMeeting)
            return axis;
    return 2;
}

} // namespace

std::string NumberText(double value) {
    char text[64];
    const double size = std::abs(value);
    const auto format = size == 0.0 || (size >= 1e-6 && size < 1e15) ? std::chars_format::fixed
                                                                     : std::chars_format::general;
    const auto result = std::to_chars(text, text + sizeof text, value, format);
    return std::string(text, result.ptr);
}

const char* StatusName(KnotStatus status) {
    switch (status) {
    case KnotStatus::Knot:
        return "knot";
    case KnotStatus::NotClosed:
        return "not-closed";
    case KnotStatus::Repeats:
        return "repeats";
    case KnotStatus::TooLarge:
        return "too-large";
    case KnotStatus::MeetsItself:
        break;
    }
    return "meets-itself";
}

std::string ReasonIn(const KnotAnalysis& a, const Wording& say) {
    if (a.reasonParts.empty())
        return {};
    std::string text = a.reasonParts[0].In(say);
    if (a.reasonParts.size() > 1)
        text = say(Phrase("knot", "%1; the loop: %2"), {text, a.reasonParts[1].In(say)});
    if (a.tooManyCrossings > 0)
        text = say(Phrase("knot", "%1 (its %2 crossings are too many to analyse)"),
                   {text, std::to_string(a.tooManyCrossings)});
    return text;
}

namespace {

void SetReason(KnotAnalysis& result, PhraseWithArgs why) {
    result.reasonParts = {std::move(why)};
    result.reason = ReasonIn(result);
}

// Where the curve lies on the phase torus of its loop (dz moved to 0), when
// the chambers there hold its knot type: a knot (not a loop run several
// times) of positive amplitudes, as the phase map draws it.
std::optional<std::pair<std::array<int, 3>, PhasePoint>>
ChamberOf(const KnotAnalysis& result, const std::array<double, 3>& phaseDegrees,
          const KnotCurve& curve) {
    if (result.status != KnotStatus::Knot || !result.loop || !result.loop->zTerms.empty())
        return std::nullopt;
    for (const double a : curve.amplitude)
        if (!(a > 0.0))
            return std::nullopt;
    const std::array<int, 3>& n = result.loop->n;
    const auto wrap = [](double degrees) {
        const double r = std::fmod(degrees, 360.0);
        return r < 0 ? r + 360.0 : r;
    };
    const double shift = phaseDegrees[2] / n[2];
    return std::pair{
        n, PhasePoint{wrap(phaseDegrees[0] - n[0] * shift), wrap(phaseDegrees[1] - n[1] * shift)}};
}

// Whether one axis keeps the curve from being a knot to analyse (off, flat,
// not finite, not closing, too large); the reason, and the status that goes
// with it, are put in `result`.
bool AxesRefused(const KnotCurve& curve, KnotAnalysis& result) {
    for (int axis = 0; axis < 3; ++axis) {
        const std::size_t a = std::size_t(axis);
        if (!curve.axisEnabled[a] || curve.amplitude[a] == 0.0 || curve.frequency[a] == 0.0) {
            const char* why = !curve.axisEnabled[a]
                                  ? Phrase("knot", "a plane curve: the %1 axis is off")
                              : curve.amplitude[a] == 0.0
                                  ? Phrase("knot", "a plane curve: the %1 amplitude is 0")
                                  : Phrase("knot", "a plane curve: the %1 frequency is 0");
            SetReason(result, {why, {kAxisNames[a]}});
            return true;
        }
        if (!std::isfinite(curve.frequency[a]) || !std::isfinite(curve.phaseDegrees[a]) ||
            !std::isfinite(curve.amplitude[a])) {
            SetReason(result,
                      {Phrase("knot", "the %1 values are not finite numbers"), {kAxisNames[a]}});
            return true;
        }
        const double f = curve.frequency[a];
        if (std::abs(f) > kMaxWholeFrequency && f == std::round(f)) {
            result.status = KnotStatus::TooLarge;
            SetReason(result, {Phrase("knot", "the %1 frequency %2 is too large to analyse (at "
                                              "most %3)"),
                               {kAxisNames[a], NumberText(f), NumberText(kMaxWholeFrequency)}});
            return true;
        }
        if (!WholeFrequency(f)) {
            SetReason(result, {Phrase("knot", "the %1 frequency %2 is not a whole number, so the "
                                              "curve does not close"),
                               {kAxisNames[a], NumberText(f)}});
            return true;
        }
    }
    for (std::size_t j = 0; j < curve.zTerms.size(); ++j) {
        const ZTerm& t = curve.zTerms[j];
        const std::string which = std::to_string(j + 1);
        if (!std::isfinite(t.amplitude) || !std::isfinite(t.frequency) || !std::isfinite(t.phase)) {
            SetReason(result,
                      {Phrase("knot", "the values of z term %1 are not finite numbers"), {which}});
            return true;
        }
        if (std::abs(t.frequency) > kMaxWholeFrequency && t.frequency == std::round(t.frequency)) {
            result.status = KnotStatus::TooLarge;
            SetReason(result, {Phrase("knot", "the frequency %2 of z term %1 is too large to "
                                              "analyse (at most %3)"),
                               {which, NumberText(t.frequency), NumberText(kMaxWholeFrequency)}});
            return true;
        }
        if (!WholeFrequency(t.frequency)) {
            SetReason(result, {Phrase("knot", "the frequency %2 of z term %1 is not a whole "
                                              "number, so the curve does not close"),
                               {which, NumberText(t.frequency)}});
            return true;
        }
    }
    return false;
}

// The curve as one loop of whole positive frequencies without a common
// factor (cos(-n t + p) = cos(n t - p)), amplitudes in parts of the largest;
// `phaseDegrees` becomes the loop's phases. A shared factor is said in
// `result`.
ClosedCurve LoopOf(const KnotCurve& curve, std::array<double, 3>& phaseDegrees,
                   KnotAnalysis& result) {
    ClosedCurve loop;
    phaseDegrees = curve.phaseDegrees;
    double largest = 0.0;
    for (std::size_t a = 0; a < 3; ++a)
        largest = std::max(largest, std::abs(curve.amplitude[a]));
    for (const ZTerm& t : curve.zTerms)
        largest = std::max(largest, std::abs(t.amplitude));
    for (std::size_t a = 0; a < 3; ++a) {
        const long n = *WholeFrequency(curve.frequency[a]);
        loop.n[a] = int(std::abs(n));
        if (n < 0)
            phaseDegrees[a] = -phaseDegrees[a];
        loop.amplitude[a] = curve.amplitude[a] / largest; // clearance in parts of the largest
        loop.phase[a] = DegreesToRadians(phaseDegrees[a]);
    }
    int g = std::gcd(std::gcd(loop.n[0], loop.n[1]), loop.n[2]);
    // A term of amplitude 0 adds nothing, and one of frequency 0 adds a
    // constant; neither takes part in the loop's period. cos(-m t + q) =
    // cos(m t - q).
    for (const ZTerm& t : curve.zTerms) {
        const long m = *WholeFrequency(t.frequency);
        if (t.amplitude == 0.0 || m == 0)
            continue;
        loop.zTerms.Add({t.amplitude / largest, double(std::abs(m)),
                         DegreesToRadians(m < 0 ? -t.phase : t.phase)});
        g = std::gcd(g, int(std::abs(m)));
    }
    result.status = KnotStatus::Knot;
    if (g > 1) {
        for (int& n : loop.n)
            n /= g;
        for (ZTerm& t : loop.zTerms)
            t.frequency /= g;
        result.status = KnotStatus::Repeats;
        result.repeats = g;
        SetReason(result, {Phrase("knot", "all three frequencies share the factor %1: the curve "
                                          "runs %1 times over one loop"),
                           {std::to_string(g)}});
    }
    result.loop = loop;
    return loop;
}

void AddReason(KnotAnalysis& result, PhraseWithArgs why) {
    result.reasonParts.push_back(std::move(why));
    result.reason = ReasonIn(result);
}

// Whether two strands meet: frequencies sharing a factor pairwise, or phases
// on a wall (or an ellipse folded flat); the phase margin is kept either way.
bool StrandsMeet(const ClosedCurve& loop, const std::array<double, 3>& phaseDegrees,
                 KnotAnalysis& result) {
    const auto meets = [&result](PhraseWithArgs why) {
        if (result.status == KnotStatus::Knot)
            result.status = KnotStatus::MeetsItself;
        AddReason(result, std::move(why));
        return true;
    };
    // With z terms only the xy shadow is a Lissajous figure: its x and y
    // frequencies must be coprime (else the shadow runs over itself, and the
    // height difference along it, of mean 0, has a zero), its phases must not
    // fold it, and the heights at its crossings are looked at once it is drawn.
    const bool fourier = !loop.zTerms.empty();
    for (int i = 0; i < (fourier ? 1 : 3); ++i) {
        const int j = (i + 1) % 3;
        const int f = std::gcd(loop.n[std::size_t(i)], loop.n[std::size_t(j)]);
        if (f > 1)
            return meets({Phrase("knot", "the %1 and %2 frequencies share the factor %3, so the "
                                         "curve meets itself"),
                          {kAxisNames[i], kAxisNames[j], std::to_string(f)}});
    }
    if (fourier) {
        if (FoldDistanceDegrees(loop.n, phaseDegrees, 2) > kMeeting)
            return false;
        return meets({Phrase("knot", "the x and y phases fold the shadow onto itself, so the "
                                     "curve meets itself"),
                      {}});
    }
    const bool allOnes = loop.n == std::array<int, 3>{1, 1, 1};
    const std::optional<PhaseWall> wall = NearestMeetingPhases(loop.n, phaseDegrees);
    const double margin = allOnes ? FlatEllipseDistance(phaseDegrees) : wall->distanceDegrees;
    result.phaseMarginDegrees = margin;
    if (margin > kMeeting)
        return false;
    if (allOnes)
        return meets({Phrase("knot", "the phases fold the ellipse flat, so the curve runs back "
                                     "over itself"),
                      {}});
    return meets({Phrase("knot", "the %1 and %2 phases put two strands on each other (n%2 "
                                 "d%1 - n%1 d%2 is a multiple of 180 degrees)"),
                  {kAxisNames[wall->axisJ], kAxisNames[wall->axisK]}});
}

// The analysis, with answers looked up in `answers` and new ones kept in
// `keep` (either may be null). Without `solve`, `unknown` is set instead
// of solving when the answer is not in `answers`.
KnotAnalysis Analyze(const KnotCurve& curve, const KnotAnswers* answers, KnotAnswers* keep,
                     KnotSolver solve, bool& unknown, bool statusOnly = false) {
    ClearUpperVectorState();
    KnotAnalysis result;
    result.zTerms = curve.zTerms;
    if (AxesRefused(curve, result))
        return result;
    std::array<double, 3> phaseDegrees;
    const ClosedCurve loop = LoopOf(curve, phaseDegrees, result);
    if (StrandsMeet(loop, phaseDegrees, result))
        return result;
    if (result.status == KnotStatus::Knot)
        SetReason(result,
                  {Phrase("knot", "a knot: the curve closes and does not meet itself"), {}});
    else
        AddReason(result, {Phrase("knot", "a knot"), {}});
    if (statusOnly)
        return result;

    const bool fourier = !loop.zTerms.empty();
    const int axis = fourier ? 2 : ChooseProjection(loop, phaseDegrees);
    const long nu = loop.n[std::size_t((axis + 1) % 3)], nv = loop.n[std::size_t((axis + 2) % 3)];
    if (2 * nu * nv - nu - nv > kMaxCrossingsForDiagram) {
        result.tooManyCrossings = 2 * nu * nv - nu - nv;
        result.reason = ReasonIn(result);
        return result;
    }
    LissajousDiagram diagram = ProjectAlong(loop, axis);
    result.projection = PlaneName(axis);
    result.gaussCode = GaussCode(diagram.diagram);

    // The height difference at each crossing bounds the clearance from above.
    double bound = 2.0 * std::sqrt(3.0);
    for (const LissajousCrossing& c : diagram.crossings)
        bound = std::min(bound, std::abs(loop.Point(c.overT)[std::size_t(axis)] -
                                         loop.Point(c.underT)[std::size_t(axis)]));
    if (fourier && bound <= kMeetingHeight) {
        // As StrandsMeet says it: the loop's words replace "a knot".
        if (result.status == KnotStatus::Knot)
            result.status = KnotStatus::MeetsItself;
        result.reasonParts.pop_back();
        const PhraseWithArgs why{Phrase("knot", "two strands meet above a crossing of the xy "
                                                "shadow (the z terms give them the same height)"),
                                 {}};
        if (result.reasonParts.empty())
            SetReason(result, why);
        else
            AddReason(result, why);
        result.projection.clear();
        result.gaussCode.clear();
        return result;
    }
    int zFrequency = loop.n[2];
    for (const ZTerm& t : loop.zTerms)
        zFrequency = std::max(zFrequency, int(t.frequency));
    const int sum = loop.n[0] + loop.n[1] + zFrequency;
    if (sum <= kMaxFrequencySumForClearance)
        result.clearance =
            FindStrandClearance(LissajousCurveOf(loop), bound, std::max(512, 24 * sum));

    if (diagram.crossings.size() <= std::size_t(kMaxCrossingsForInvariants)) {
        const auto chamber = ChamberOf(result, phaseDegrees, curve);
        std::shared_ptr<const KnotAnswer> known;
        if (answers && chamber)
            known = answers->ForChamber(chamber->first, chamber->second);
        if (answers && !known)
            known = answers->ForDiagram(diagram.diagram);
        if (!known && !solve) {
            unknown = true;
            return result;
        }
        if (!known) {
            // The diagram's reflection (the chamber across dy + 180 degrees
            // gives it) is the mirror image: its answer, when known, is this
            // one's but for the mirror.
            std::shared_ptr<const KnotAnswer> reflection;
            if (answers)
                reflection = answers->ForDiagram(ReflectedDiagram(diagram.diagram));
            known = solve(diagram.diagram, reflection.get());
            if (keep)
                keep->Add(diagram.diagram, chamber ? std::optional(chamber->first) : std::nullopt,
                          chamber ? chamber->second : PhasePoint{}, known);
        }
        result.alexander = known->alexander;
        result.identity = known->identity;
        result.answer = known;
        // The projection's own crossings, whichever diagram the answer came from.
        result.identity->invariants.rawCrossings = diagram.diagram.crossingCount();
    }
    result.diagram = std::move(diagram);
    return result;
}

} // namespace

bool StrandsMeetOrNearlyMeet(const KnotAnalysis& analysis) {
    return analysis.status == KnotStatus::MeetsItself ||
           (analysis.phaseMarginDegrees && *analysis.phaseMarginDegrees < kNearlyMeetingDegrees);
}

KnotAnalysis AnalyzeKnotWith(KnotSolver solve, const KnotCurve& curve, KnotAnswers* answers) {
    bool unknown = false;
    return Analyze(curve, answers, answers, solve, unknown);
}

KnotAnalysis CheckCurve(const KnotCurve& curve) {
    bool unknown = false;
    return Analyze(curve, nullptr, nullptr, nullptr, unknown, true);
}

std::optional<KnotAnalysis> AnalyzeKnotIfKnown(const KnotCurve& curve, const KnotAnswers& answers) {
    bool unknown = false;
    KnotAnalysis analysis = Analyze(curve, &answers, nullptr, nullptr, unknown);
    if (unknown)
        return std::nullopt;
    return analysis;
}

} // namespace vorla
