#include "knot/invariants/sparse_determinant.h"

#include <flint/ulong_extras.h>

#include <algorithm>
#include <functional>
#include <queue>
#include <utility>

namespace vorla {

namespace {

// Products modulo a prime below 2^63 by a precomputed inverse (FLINT's
// n_mulmod2_preinv), several times as fast as a 128-bit division.
class Modulus {
public:
    explicit Modulus(std::uint64_t prime) : m_prime(prime), m_inverse(n_preinvert_limb(prime)) {}
    std::uint64_t Prime() const { return m_prime; }
    std::uint64_t Multiply(std::uint64_t a, std::uint64_t b) const {
        return n_mulmod2_preinv(a, b, m_prime, m_inverse);
    }
    std::uint64_t Inverse(std::uint64_t a) const { return n_invmod(a, m_prime); }

private:
    std::uint64_t m_prime;
    mp_limb_t m_inverse;
};

// result = row - factor * pivot, both sorted by column; what cancels is
// dropped, and the columns' counts and rows follow.
void Subtract(const SparseRow& row, std::uint64_t factor, const SparseRow& pivot,
              std::vector<int>& columnCount, std::vector<std::vector<int>>& rowsOfColumn,
              int rowIndex, const Modulus& modulus, SparseRow& result) {
    const std::uint64_t prime = modulus.Prime();
    // One factor for the whole row: Shoup's product by a precomputed
    // quotient, inline, where a general product calls into FLINT.
    const std::uint64_t negated = factor == 0 ? 0 : prime - factor;
    const std::uint64_t quotient = n_mulmod_precomp_shoup(negated, prime);
    result.clear();
    std::size_t i = 0, j = 0;
    while (i < row.size() || j < pivot.size()) {
        if (j == pivot.size() || (i < row.size() && row[i].first < pivot[j].first)) {
            result.push_back(row[i++]);
            continue;
        }
        const int column = pivot[j].first;
        const std::uint64_t take = n_mulmod_shoup(negated, pivot[j++].second, quotient, prime);
        if (i < row.size() && row[i].first == column) {
            std::uint64_t value = row[i++].second + take;
            if (value >= prime)
                value -= prime;
            if (value != 0) {
                result.emplace_back(column, value);
            } else {
                --columnCount[std::size_t(column)];
            }
        } else if (take != 0) {
            result.emplace_back(column, take);
            ++columnCount[std::size_t(column)];
            rowsOfColumn[std::size_t(column)].push_back(rowIndex);
        }
    }
}

// Whether the permutation (an image for each index) is odd.
bool IsOdd(const std::vector<int>& permutation) {
    std::vector<bool> seen(permutation.size(), false);
    std::size_t transpositions = 0;
    for (std::size_t start = 0; start < permutation.size(); ++start) {
        std::size_t length = 0;
        for (std::size_t at = start; !seen[at]; at = std::size_t(permutation[at])) {
            seen[at] = true;
            ++length;
        }
        if (length > 0)
            transpositions += length - 1;
    }
    return transpositions % 2 == 1;
}

} // namespace

std::uint64_t SparseDeterminantModPrime(std::vector<SparseRow> rows, std::uint64_t prime) {
    const Modulus modulus(prime);
    const std::size_t n = rows.size();
    std::vector<int> columnCount(n, 0);
    // The rows that hold each column, or held it once: a row whose entry
    // cancelled stays listed and is skipped when its column is eliminated.
    std::vector<std::vector<int>> rowsOfColumn(n);
    for (std::size_t r = 0; r < n; ++r)
        for (const auto& entry : rows[r]) {
            ++columnCount[std::size_t(entry.first)];
            rowsOfColumn[std::size_t(entry.first)].push_back(int(r));
        }
    // The rows left by length, then index, the shortest on top; an entry
    // whose row has since changed length or been eliminated is passed over.
    using Length = std::pair<std::size_t, int>;
    std::priority_queue<Length, std::vector<Length>, std::greater<>> byLength;
    for (std::size_t r = 0; r < n; ++r)
        byLength.emplace(rows[r].size(), int(r));
    SparseRow scratch;
    std::vector<int> columnOf(n, -1); // each row's pivot column
    std::uint64_t determinant = 1;
    while (!byLength.empty()) {
        const auto [length, top] = byLength.top();
        byLength.pop();
        const std::size_t best = std::size_t(top);
        if (columnOf[best] >= 0 || rows[best].size() != length)
            continue;
        const SparseRow& pivotRow = rows[best];
        if (pivotRow.empty())
            return 0;
        const auto pivot =
            std::min_element(pivotRow.begin(), pivotRow.end(), [&](const auto& a, const auto& b) {
                return columnCount[std::size_t(a.first)] < columnCount[std::size_t(b.first)];
            });
        const int column = pivot->first;
        determinant = modulus.Multiply(determinant, pivot->second);
        const std::uint64_t inverse = modulus.Inverse(pivot->second);
        columnOf[best] = column;
        for (const auto& entry : pivotRow)
            --columnCount[std::size_t(entry.first)];
        for (const int r : std::exchange(rowsOfColumn[std::size_t(column)], {})) {
            const std::size_t row = std::size_t(r);
            if (columnOf[row] >= 0)
                continue; // the pivot row itself, or one eliminated before
            const auto at = std::lower_bound(rows[row].begin(), rows[row].end(),
                                             std::pair<int, std::uint64_t>(column, 0));
            if (at == rows[row].end() || at->first != column)
                continue; // cancelled since it was listed
            Subtract(rows[row], modulus.Multiply(at->second, inverse), pivotRow, columnCount,
                     rowsOfColumn, r, modulus, scratch);
            rows[row].swap(scratch);
            byLength.emplace(rows[row].size(), r);
        }
    }
    return IsOdd(columnOf) && determinant != 0 ? prime - determinant : determinant;
}

} // namespace vorla
