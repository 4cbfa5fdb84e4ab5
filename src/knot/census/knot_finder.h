#pragma once

#include "knot/census/phase_map.h"
#include "knot/table/knot_identity.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vorla {

// A knot asked for by name: its prime parts (none for the unknot) and the
// name a census gives it.
struct KnotQuery {
    std::vector<KnotMatch> parts;
    std::string name;
    std::string asked; // the text as given, trimmed ("10a_75" for 10_1)
};

// "5_2" (Rolfsen), "5a_1" (Dowker-Thistlethwaite), "5ah_1" (census), "mirror
// image of 5_2", "5_2 # mirror image of 5_2", "unknot"; or why not, with the
// names it takes. A mirror image of a knot the table knows to be its own is
// that knot.
// Messages worded by `say` (English without a translator).
Result<KnotQuery> ParseKnotQuery(const std::string& text, const KnotNameTable& table,
                                 const Wording& say = {});

// Why no Lissajous knot is this knot, as theory proves, or nothing when
// theory does not rule it out: a Lissajous knot has Arf invariant 0 (its
// determinant is 1 or 7 modulo 8), and no torus knot is a Lissajous knot.
// The determinant comes from HOMFLY-PT, which the table keeps for knots up
// to 10 crossings; beyond, only the torus knots are ruled out.
// Worded by `say`, the knot named in `notation`.
std::optional<std::string> WhyNotLissajous(const KnotQuery& query, const Wording& say = {},
                                           Notation notation = Notation::Plain);

// Whether a knot type's name (a census's or a phase map's) is the query's,
// in any order of its parts.
bool NamesQuery(const std::string& typeName, const KnotQuery& query);

// Where in a triple the knot lies deepest: the chamber with the largest
// circle inside it, at that circle's centre.
struct KnotPlace {
    std::array<int, 3> frequency{};
    PhasePoint phase;           // degrees, dz = 0
    double inradiusDegrees = 0; // how far the phase is from the chamber's walls
    int chambers = 0;           // of the triple that give the knot
    double area = 0;            // their share of the torus
};
// In an identified phase map; nothing when no chamber gives the knot.
std::optional<KnotPlace> PlaceInPhaseMap(const PhaseMap& map, const KnotQuery& query);

// A found phase as it is shown and set: four decimals, far inside any
// chamber whose circle is wider than a thousandth of a degree; all its
// digits in a thinner one.
double ShownPhase(double degrees, double inradiusDegrees);

// The pairwise coprime triples up to maxFrequency, smallest first: by their
// largest frequency, then their sum, then as numbers read left to right.
std::vector<std::array<int, 3>> TriplesSmallestFirst(int maxFrequency);

// The phase maps of those triples, smallest first: each identified by
// `identify`, then given to `visit`, which says whether to go on.
// `progress(done, total)` follows each triple and may stop the walk too.
// A triple with no map is counted and passed over.
void VisitPhaseMaps(int maxFrequency, const std::function<void(PhaseMap&)>& identify,
                    const std::function<bool(PhaseMap&)>& visit,
                    const std::function<bool(long done, long total)>& progress = {});

} // namespace vorla
