#pragma once

#include <array>
#include <optional>

namespace vorla {

// Where the strands of a closed curve with pairwise coprime frequencies n meet.
// Two points t != s coincide when, for each axis, n(t - s) or n(t + s) + 2p is
// a multiple of 2 pi. Two axes cannot both take the first form (their
// frequencies are coprime), so one axis i does, with n_i >= 2 to leave room
// for t != s, and the other two, j and k, take the second: then
//     n_k p_j - n_j p_k  is a multiple of pi.
// When all three take the second form the same relation holds for every pair,
// so the case with n_i = 1 only adds the all-ones ellipse folding flat.
struct PhaseWall {
    int sameAxis; // i: the axis whose coordinate repeats along the curve
    int axisJ;
    int axisK;
    double distanceDegrees; // from the phases to the nearest such setting
};

// The nearest phase setting where strands meet, over every wall that applies;
// nothing when none applies (all frequencies 1 is handled by the caller).
std::optional<PhaseWall> NearestMeetingPhases(const std::array<int, 3>& n,
                                              const std::array<double, 3>& phaseDegrees);

// Whether the projection along `axis` folds onto itself (traced forth and
// back): n_k p_j - n_j p_k is a multiple of pi for the other two axes.
// distance: how far in degrees from that.
double FoldDistanceDegrees(const std::array<int, 3>& n, const std::array<double, 3>& phaseDegrees,
                           int axis);

} // namespace vorla
