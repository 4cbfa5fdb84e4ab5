#pragma once

#include "knot/census/knot_census.h"
#include "knot/geometry/phase_chambers.h"
#include "scene/wording.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace vorla {

// The knot types over the (dx, dy) torus of one frequency triple (dz = 0):
// its chambers, and once identified, the type of each.
struct PhaseMapType {
    std::string key;  // HOMFLY-PT (or the Alexander polynomial); empty: not a knot
    std::string name; // the identity in words, or why the curve is not a knot
    CensusType type;
    double area = 0.0; // share of the torus
    int chambers = 0;
    PhasePoint phase; // a readable phase of its widest chamber
    double marginDegrees = 0.0;
    std::shared_ptr<const KnotIdentity> identity; // what `name` was worded from, when a knot
};

struct PhaseMap {
    std::array<int, 3> frequency = {1, 1, 1};
    std::vector<PhaseChamber> chambers;
    bool identified = false;
    std::vector<int> typeOf;         // per chamber, once identified: an index into types
    std::vector<PhaseMapType> types; // the largest area first
};

// The chambers alone: quick (a few milliseconds for frequencies up to 20).
// n: whole, positive, pairwise coprime (CheckChamberFrequencies); when not, why.
Result<PhaseMap> PhaseMapOf(const std::array<int, 3>& n);

// Analyses one chamber of each class and gives every chamber its type.
// progress(done, total) is called after each class; `order` says which
// answers to use and keep, and where to start.
void IdentifyPhaseMap(PhaseMap& map, const std::function<void(long, long)>& progress = {},
                      const ChamberOrder& order = {});

// A short name for a legend: the name when it is short, the candidates
// joined by "or", else "unnamed, N crossings".
std::string PhaseMapLabel(const PhaseMapType& type, const Wording& say = {});

// The colour a type is drawn in (red, green, blue from 0 to 1): the unknot
// light grey, curves that are not knots white, knots from a palette.
std::array<double, 3> PhaseMapColour(const PhaseMap& map, int type);

// Every chamber with its pieces, centre, area and type, and the types.
std::string PhaseMapJson(const PhaseMap& map);

} // namespace vorla
