#pragma once

#include "knot/census/census_file.h"

namespace vorla {

// The knot table's verdict on a census type's name: the name it gives the
// type's invariants must be the one written (as a census part is checked),
// and a name that reads as a knot's names that knot alone.
CensusNameVerdict TableNameVerdict(const CensusFileType& type);

} // namespace vorla
