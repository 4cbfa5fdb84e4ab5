#include "knot/invariants/sparse_determinant.h"

#include <algorithm>

namespace vorla {

namespace {

std::uint64_t Multiply(std::uint64_t a, std::uint64_t b, std::uint64_t prime) {
    return std::uint64_t((unsigned __int128)a * b % prime);
}

std::uint64_t Inverse(std::uint64_t a, std::uint64_t prime) {
    std::uint64_t result = 1;
    for (std::uint64_t exponent = prime - 2; exponent; exponent >>= 1, a = Multiply(a, a, prime))
        if (exponent & 1)
            result = Multiply(result, a, prime);
    return result; // Fermat
}

// row - factor * pivot, both sorted by column; what cancels is dropped, and
// the columns' counts follow.
SparseRow Subtract(const SparseRow& row, std::uint64_t factor, const SparseRow& pivot,
                   std::vector<int>& columnCount, std::uint64_t prime) {
    SparseRow result;
    result.reserve(row.size() + pivot.size());
    std::size_t i = 0, j = 0;
    while (i < row.size() || j < pivot.size()) {
        if (j == pivot.size() || (i < row.size() && row[i].first < pivot[j].first)) {
            result.push_back(row[i++]);
            continue;
        }
        const int column = pivot[j].first;
        const std::uint64_t take = prime - Multiply(factor, pivot[j++].second, prime);
        if (i < row.size() && row[i].first == column) {
            const std::uint64_t value = (row[i++].second + take) % prime;
            if (value != 0) {
                result.emplace_back(column, value);
            } else {
                --columnCount[std::size_t(column)];
            }
        } else if (take != prime) {
            result.emplace_back(column, take);
            ++columnCount[std::size_t(column)];
        }
    }
    return result;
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
    const std::size_t n = rows.size();
    std::vector<int> columnCount(n, 0);
    for (const SparseRow& row : rows)
        for (const auto& entry : row)
            ++columnCount[std::size_t(entry.first)];
    std::vector<bool> eliminated(n, false);
    std::vector<int> columnOf(n, -1); // each row's pivot column
    std::uint64_t determinant = 1;
    for (std::size_t step = 0; step < n; ++step) {
        std::size_t best = n;
        for (std::size_t r = 0; r < n; ++r)
            if (!eliminated[r] && (best == n || rows[r].size() < rows[best].size()))
                best = r;
        const SparseRow& pivotRow = rows[best];
        if (pivotRow.empty())
            return 0;
        const auto pivot =
            std::min_element(pivotRow.begin(), pivotRow.end(), [&](const auto& a, const auto& b) {
                return columnCount[std::size_t(a.first)] < columnCount[std::size_t(b.first)];
            });
        const int column = pivot->first;
        determinant = Multiply(determinant, pivot->second, prime);
        const std::uint64_t inverse = Inverse(pivot->second, prime);
        eliminated[best] = true;
        columnOf[best] = column;
        for (const auto& entry : pivotRow)
            --columnCount[std::size_t(entry.first)];
        for (std::size_t r = 0; r < n; ++r) {
            if (eliminated[r])
                continue;
            const auto at = std::lower_bound(rows[r].begin(), rows[r].end(),
                                             std::pair<int, std::uint64_t>(column, 0));
            if (at == rows[r].end() || at->first != column)
                continue;
            rows[r] = Subtract(rows[r], Multiply(at->second, inverse, prime), pivotRow, columnCount,
                               prime);
        }
    }
    return IsOdd(columnOf) && determinant != 0 ? prime - determinant : determinant;
}

} // namespace vorla
