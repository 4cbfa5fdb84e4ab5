#pragma once

#include "knot/geometry/knot_curve.h"
#include "knot/geometry/lissajous_diagram.h"
#include "knot/geometry/polyline_diagram.h"
#include "knot/geometry/strand_clearance.h"
#include "knot/invariants/alexander.h"
#include "knot/table/knot_identity.h"
#include "scene/wording.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorla {

struct KnotAnswer;
class KnotAnswers;

enum class KnotStatus {
    Knot,        // a closed curve that does not meet itself
    NotClosed,   // a frequency that is not a whole number, or a plane curve
    Repeats,     // all frequencies share a factor: one loop run several times
    MeetsItself, // two strands meet
    TooLarge,    // a whole frequency beyond what the analysis can count with
};

// "knot", "not-closed", "repeats", "meets-itself", "too-large"
const char* StatusName(KnotStatus status);

struct KnotAnalysis {
    KnotStatus status = KnotStatus::NotClosed;
    std::string reason; // in English, as ReasonIn words it without a translator
    // The reason's phrases: the curve's, then the loop's when the curve runs
    // over a loop several times; and the projection's crossings when there
    // were too many to analyse (0 otherwise).
    std::vector<PhraseWithArgs> reasonParts;
    long tooManyCrossings = 0;
    int repeats = 1; // how often the loop is run (Repeats)
    // The curve's z terms as it was given (amplitudes as given, phases in
    // degrees); none for a Lissajous curve.
    ZTerms zTerms;

    // The loop analysed, when the curve closes: whole positive frequencies
    // with no common factor, and the phases to match.
    std::optional<ClosedCurve> loop;

    // The remaining fields are set for a loop that does not meet itself.
    std::optional<double> phaseMarginDegrees;
    std::optional<StrandClearance> clearance; // distance as a fraction of the largest amplitude
    std::optional<LissajousDiagram> diagram;
    // A curve given as points instead (AnalyzePolyline): its projection.
    std::optional<PolylineDiagram> polyline;
    std::string projection; // "xy", "yz" or "zx"; for points "along x,y,z"
    std::vector<int> gaussCode;
    std::optional<AlexanderPolynomial> alexander;
    // Which knot it is: simplified, its polynomials, and its names.
    std::optional<KnotIdentity> identity;
    // Where alexander and identity came from, with what else is kept of it.
    std::shared_ptr<const KnotAnswer> answer;
};

// Knots of more crossings than this are not simplified, and get no
// invariants: Regina's moves would take longer than a census can wait.
inline constexpr int kMaxCrossingsForInvariants = 1000;
// Nor an Alexander polynomial beyond this many crossings after
// simplification: its determinant grows with the cube of the crossings.
inline constexpr int kMaxCrossingsForAlexander = 300;
// Nor a diagram beyond this many: its crossings would fill no picture.
inline constexpr int kMaxCrossingsForDiagram = 1000;
// Nor a strand clearance beyond this sum of frequencies: the curve is a dense
// band there, its strands a hair apart, and the search would keep the window waiting.
inline constexpr int kMaxFrequencySumForClearance = 200;

// What the curve is. `answers`, when given, supplies what was worked out
// before for the same diagram or chamber, and keeps what this analysis works
// out; the result is the same either way. Defined beside SolveKnot
// (knot_solver.cpp), as it brings in Regina and FLINT.
KnotAnalysis AnalyzeKnot(const KnotCurve& curve, KnotAnswers* answers = nullptr);
// The same with the costly part (a diagram not answered before) left to
// `solve`: the window passes the one its knot module gives, so that it
// loads Regina and FLINT only when a knot is first analysed. `reflection`,
// when known, is the answer of the diagram reflected in its plane.
using KnotSolver = std::shared_ptr<const KnotAnswer> (*)(const KnotDiagram& diagram,
                                                         const KnotAnswer* reflection);
KnotAnalysis AnalyzeKnotWith(KnotSolver solve, const KnotCurve& curve,
                             KnotAnswers* answers = nullptr);
// The analysis when its costly part is known already (the curve's chamber or
// diagram is in `answers`), or when there is no costly part (not a knot);
// nothing when simplification would be needed. Quick: for a drag step.
std::optional<KnotAnalysis> AnalyzeKnotIfKnown(const KnotCurve& curve, const KnotAnswers& answers);

// Whether the curve closes, lies flat, repeats or meets itself, and its
// phase margin, without its diagram or invariants: what a model needs to
// know before it is made. Quick.
KnotAnalysis CheckCurve(const KnotCurve& curve);

// Phases closer than this (in degrees) to where two strands meet count as
// strands nearly meeting: a slip of a field or of the pointer crosses a wall.
inline constexpr double kNearlyMeetingDegrees = 0.1;

// Whether the strands meet, or come within kNearlyMeetingDegrees of phase of
// meeting: the one rule the knot window's words and the phase map's red dot
// follow.
bool StrandsMeetOrNearlyMeet(const KnotAnalysis& analysis);

// The shortest text that reads back as the same double, in any locale:
// 1000001 stays 1000001 and 7.0000001 does not become 7.
std::string NumberText(double value);

// Why the curve is or is not a knot, worded by `say` (English without a
// translator: then it is `reason`).
std::string ReasonIn(const KnotAnalysis& analysis, const Wording& say = {});

} // namespace vorla
