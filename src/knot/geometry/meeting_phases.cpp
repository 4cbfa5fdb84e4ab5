#include "knot/geometry/meeting_phases.h"

#include <cmath>

namespace vorla {

namespace {

// Distance in phase space (degrees) from p to the nearest hyperplane
// n_k p_j - n_j p_k = 180 m.
double WallDistance(const std::array<int, 3>& n, const std::array<double, 3>& p, int j, int k) {
    const double value =
        n[std::size_t(k)] * p[std::size_t(j)] - n[std::size_t(j)] * p[std::size_t(k)];
    const double offset = value - 180.0 * std::round(value / 180.0);
    return std::abs(offset) / std::hypot(double(n[std::size_t(j)]), double(n[std::size_t(k)]));
}

} // namespace

std::optional<PhaseWall> NearestMeetingPhases(const std::array<int, 3>& n,
                                              const std::array<double, 3>& phaseDegrees) {
    std::optional<PhaseWall> nearest;
    for (int i = 0; i < 3; ++i) {
        if (n[std::size_t(i)] < 2)
            continue;
        const int j = (i + 1) % 3, k = (i + 2) % 3;
        const double d = WallDistance(n, phaseDegrees, j, k);
        if (!nearest || d < nearest->distanceDegrees)
            nearest = PhaseWall{i, j, k, d};
    }
    return nearest;
}

double FoldDistanceDegrees(const std::array<int, 3>& n, const std::array<double, 3>& phaseDegrees,
                           int axis) {
    return WallDistance(n, phaseDegrees, (axis + 1) % 3, (axis + 2) % 3);
}

} // namespace vorla
