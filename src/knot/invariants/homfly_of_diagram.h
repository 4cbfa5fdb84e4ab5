#pragma once

#include "knot/geometry/knot_diagram.h"
#include "knot/invariants/homfly_polynomial.h"

#include <optional>

namespace vorla {

// The HOMFLY-PT polynomial of a knot diagram in Regina's variables (alpha,
// z: alpha P(L+) - alpha^-1 P(L-) = z P(L0)), by Jenkins' algorithm
// (libhomfly), which merges the intermediate links its skein tree shares: on
// the census's diagrams of 30-40 crossings it takes a hundredth of the time
// of Kauffman's skein template. Calls are taken one at a time, by one thread
// (the library keeps process-wide state). The library keeps coefficients in
// 32 bits, so every answer is checked against an identity every knot's
// polynomial satisfies, P(alpha, alpha - 1/alpha) = 1, at two points modulo
// 2^61 - 1; nothing when that check fails, and the caller computes the
// polynomial another way.
std::optional<HomflyPolynomial> HomflyOfDiagram(const KnotDiagram& diagram);

// Whether `homfly` satisfies that identity: false for what is not a knot's
// polynomial in these variables.
bool PassesUnlinkIdentity(const HomflyPolynomial& homfly);

} // namespace vorla
