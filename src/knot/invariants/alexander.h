#pragma once

#include "knot/geometry/knot_diagram.h"

#include <string>
#include <vector>

namespace vorla {

// The Alexander polynomial as knot tables print it: multiplied by +-t^k so
// that its lowest power is t^0 and its value at t = 1 is 1. Coefficients are
// exact integers as decimal text, lowest degree first.
struct AlexanderPolynomial {
    std::vector<std::string> coefficients;
    std::string determinant; // |Delta(-1)|

    friend bool operator==(const AlexanderPolynomial&, const AlexanderPolynomial&) = default;
};

// From the Alexander matrix of the diagram (a row per crossing, a column per
// arc, one of each removed), its determinant found modulo primes and
// combined, exact by a bound on its coefficients. Nothing (no coefficients)
// when the diagram is not well formed.
AlexanderPolynomial ComputeAlexander(const KnotDiagram& diagram);

// Coefficients from small integers, for tables and tests.
std::vector<std::string> Coefficients(const std::vector<long>& values);

} // namespace vorla
