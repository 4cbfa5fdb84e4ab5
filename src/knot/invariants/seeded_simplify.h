#pragma once

#include "knot/geometry/knot_diagram.h"

#include <cstdint>
#include <string>
#include <vector>

namespace regina {
class Link;
}

namespace vorla {

// Regina's oriented Gauss code of a knot diagram, one token per passage.
using GaussTokens = std::vector<std::string>;

// Regina's oriented Gauss code of our diagram.
GaussTokens OrientedGaussTokens(const KnotDiagram& diagram);
// Our diagram of Regina's oriented Gauss code, crossings numbered in the
// order the knot first reaches them.
KnotDiagram DiagramOfTokens(const GaussTokens& tokens);

// A seed that depends on the diagram alone: the same code gives the same
// seed on every machine and run.
std::uint64_t DiagramSeed(const GaussTokens& tokens);

// Reidemeister moves I and II down to a local minimum, then random moves of
// type III, each followed by I and II, until 20 times as many moves as are
// available have brought no crossing less. The moves are drawn from a
// generator of our own seeded by `seed`, never from Regina's process-wide
// one, so the result is a function of the diagram and the seed alone,
// whatever other threads are doing. The work is bounded by the move count.
void SeededSimplify(regina::Link& link, std::uint64_t seed);

} // namespace vorla
