#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace vorla {

// One row of a square matrix over F_p: (column, value) sorted by column,
// values below p and none zero.
using SparseRow = std::vector<std::pair<int, std::uint64_t>>;

// The determinant modulo `prime` (a prime below 2^63) by Gaussian
// elimination that takes, at each step, the shortest row left and in it the
// column the fewest rows use (Markowitz's rule), so that the matrices of knot
// diagrams, three entries a row, stay sparse as they are eliminated.
std::uint64_t SparseDeterminantModPrime(std::vector<SparseRow> rows, std::uint64_t prime);

} // namespace vorla
