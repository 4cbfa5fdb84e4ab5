#pragma once

#include "scene/z_terms.h"

#include <optional>
#include <vector>

namespace vorla {

// Two points of a curve over the same point of its shadow, the one at
// `over` to lie higher.
struct CrossingOrder {
    double over;
    double under;
};

// Heights z(t) = sum over the frequencies m of R_m cos(m t + q_m) that put
// every crossing's strand at `over` above the one at `under`, with the
// largest margin the amplitudes allow (each R_m at most about 1.08: the
// circle is bounded by an octagon, to keep the problem linear). z(t) is
// linear in a_m = R_m cos q_m and b_m = -R_m sin q_m, so this is a linear
// program (GLPK's simplex); the same input gives the same answer.
struct HeightSolution {
    std::vector<ZTerm> waves; // amplitude R_m, frequency m, phase q_m in radians
    double margin = 0.0;      // the least height difference over the crossings
};

// Nothing when no heights of these frequencies order the crossings so
// (the best margin is not above 0), or when the solver fails.
std::optional<HeightSolution> SolveHeights(const std::vector<CrossingOrder>& crossings,
                                           const std::vector<int>& frequencies);

} // namespace vorla
