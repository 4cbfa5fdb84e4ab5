#pragma once

#include "knot/census/knot_finder.h"
#include "knot/geometry/knot_curve.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace vorla {

// A smooth curve for a knot: the Lissajous shadow x = cos(nx t + px), y =
// cos(ny t + py) with z a sum of cosine waves, the first of them the
// curve's own z and the others its z terms (none: a Lissajous curve).
struct FourierFind {
    std::string name;     // as the engine names the curve
    KnotCurve curve;      // amplitudes in percent, as a scene holds them
    double clearance = 0; // of the strands, in parts of the largest amplitude
};

struct FourierSearchOptions {
    // The shadows tried, in this order: each (nx, ny) coprime with nx < ny.
    std::vector<std::array<int, 2>> shadows = {{2, 3}, {2, 5}, {3, 4}, {2, 7}, {3, 5}, {4, 5}};
    // Crossing patterns named on each shadow at most (a pattern and its
    // mirror image count once): all of them on a shadow with fewer.
    long patternsPerShadow = 1L << 21; // every pattern of the (3,5) shadow
    int maxZFrequency = 12;
    std::size_t maxWaves = kMaxZTerms + 1;
    // Patterns kept for each knot to solve the heights of, on each shadow.
    std::size_t candidatesPerKnot = 48;
    // Shadows looked at after the first that gives a knot with terms, for
    // a curve with fewer.
    int moreShadows = 0;
    double leastClearance = 0.01;
    int threads = 1;
};

// What a search found, for each knot it was asked for that it met.
struct FourierSearchReport {
    std::vector<FourierFind> found; // in the order of the names asked for
    std::vector<std::string> notFound;
    long patternsNamed = 0;
    bool stopped = false; // by `progress`: the shadows not finished were not looked at
};

// For each knot (a prime knot of up to 10 crossings, whose polynomial the
// table keeps, its mirror image or the unknot), the curve with the fewest waves, then the smallest
// frequencies, then the widest clearance found on the first shadow that gives the knot with at
// least `leastClearance`: the crossing patterns of the shadow named by the
// engine (by their HOMFLY-PT polynomial, and by name where knots share one), the heights that give
// a pattern solved as a linear program, and every answer named again by the engine from its curve.
// Deterministic: threads change the time, not the answer. `progress(done, total)`, over the
// patterns of all shadows, says whether to go on.
FourierSearchReport
SearchFourierCurves(const std::vector<KnotQuery>& knots, const FourierSearchOptions& options,
                    const std::function<bool(long done, long total)>& progress = {});

} // namespace vorla
