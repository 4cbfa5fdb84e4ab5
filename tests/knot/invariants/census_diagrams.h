#pragma once

#include "knot/invariants/seeded_simplify.h"

#include <string>
#include <vector>

namespace vorla {

// One simplified diagram of each HOMFLY-PT polynomial the census up to 11
// meets (5 to 40 crossings), with Regina's polynomial of it as text.
struct CensusDiagram {
    std::string reginaHomfly;
    GaussTokens tokens;
};

std::vector<CensusDiagram> CensusDiagrams();

} // namespace vorla
