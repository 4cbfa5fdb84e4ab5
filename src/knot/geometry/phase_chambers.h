#pragma once

#include "scene/status.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace vorla {

// For whole pairwise coprime frequencies n and dz = 0, the strands can only
// meet on straight walls of the (dx, dy) torus [0, 360)^2 (see
// meeting_phases.h):
//     ny dx - nx dy = 180 m   when nz >= 2,
//     nz dx = 180 m           when ny >= 2,
//     nz dy = 180 m           when nx >= 2.
// Between the walls, in each chamber of that arrangement, the curve moves
// without passing through itself, so its knot type is constant. Chambers are
// found exactly: in units u = dx nz / 180, v = dy nz / 180 the straight walls
// are the whole-number grid lines and the slanted lines ny u - nx v = m nz,
// and every corner of a chamber has whole coordinates once scaled by nx ny.
struct PhasePoint {
    double dx = 0.0; // degrees
    double dy = 0.0;
};

struct PhaseChamber {
    // The chamber cut along the torus's edges: polygons within [0, 360]^2,
    // counter-clockwise, in degrees.
    std::vector<std::vector<PhasePoint>> pieces;
    PhasePoint centre;             // farthest from the walls, in [0, 360)
    double inradiusDegrees = 0.0;  // the distance from the centre to the nearest wall
    PhasePoint phase;              // a readable point near the centre, in [0, 360)
    double phaseMarginDegrees = 0; // its distance to the nearest wall (at least half the inradius)
    // Area as an exact fraction of the torus: areaNumerator / areaDenominator.
    std::int64_t areaNumerator = 0;
    std::int64_t areaDenominator = 1;
    // The chambers that the shifts of t by multiples of 360 / nz degrees
    // and the reversal t -> -t carry onto each other hold the same curve, so
    // the same knot: `representative` is the first of this one's class (its
    // own index when it is the first), `classSize` how many the class holds.
    int representative = 0;
    int classSize = 1;

    double Area() const { return double(areaNumerator) / double(areaDenominator); }
};

// Whether the chamber functions below take `n`: whole, positive, pairwise
// coprime, each at most kMaxChamberFrequency; when not, why. For any other
// n they give no chamber.
Status CheckChamberFrequencies(const std::array<int, 3>& n);

// Every chamber once, in a fixed order.
std::vector<PhaseChamber> PhaseChambers(const std::array<int, 3>& n);

// Finds the chamber (its index into PhaseChambers(n)) holding a phase, or -1
// when the phase lies within `tolerance` degrees of a wall.
class ChamberLocator {
public:
    explicit ChamberLocator(const std::array<int, 3>& n);
    ~ChamberLocator();
    int operator()(PhasePoint phase, double tolerance = 1e-9) const;

private:
    struct Data;
    std::unique_ptr<const Data> m_data;
};

inline int ChamberAt(const std::array<int, 3>& n, PhasePoint phase, double tolerance = 1e-9) {
    return ChamberLocator(n)(phase, tolerance);
}

// How many chambers PhaseChambers(n) gives, counted without their shapes.
long ChamberCount(const std::array<int, 3>& n);

inline constexpr int kMaxChamberFrequency = 200;

} // namespace vorla
