// The sparse determinant modulo a prime against FLINT's dense one.
#include "knot/invariants/sparse_determinant.h"

#include <flint/nmod_mat.h>

#include <gtest/gtest.h>

#include <map>
#include <random>

using namespace vorla;

namespace {

constexpr std::uint64_t kPrime = 4611686018427388039ULL; // the first prime above 2^62

std::uint64_t DenseDeterminant(const std::vector<SparseRow>& rows) {
    const slong n = slong(rows.size());
    nmod_mat_t m;
    nmod_mat_init(m, n, n, kPrime);
    for (slong r = 0; r < n; ++r)
        for (const auto& [column, value] : rows[std::size_t(r)])
            nmod_mat_entry(m, r, column) = value;
    const std::uint64_t det = nmod_mat_det(m);
    nmod_mat_clear(m);
    return det;
}

// A matrix shaped like a knot diagram's: row i has entries in columns i,
// i + 1 and one more, with random values (some rows cancel to zero).
std::vector<SparseRow> DiagramLike(int n, std::mt19937_64& random) {
    std::vector<SparseRow> rows(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        std::map<int, std::uint64_t> row;
        for (const int column : {i, (i + 1) % n, int(random() % std::uint64_t(n))})
            row[column] = (row[column] + random() % 3 + kPrime - 1) % kPrime; // -1, 0 or 1
        for (const auto& [column, value] : row)
            if (value != 0)
                rows[std::size_t(i)].emplace_back(column, value);
    }
    return rows;
}

} // namespace

TEST(SparseDeterminant, AgreesWithADenseDeterminant) {
    const std::uint64_t minusOne = kPrime - 1;
    const struct {
        const char* what;
        std::vector<SparseRow> rows;
    } cases[] = {
        {"the identity", {{{0, 1}}, {{1, 1}}, {{2, 1}}}},
        {"an odd permutation", {{{1, 1}}, {{0, 1}}, {{2, 5}}}},
        {"a 3-cycle", {{{1, 2}}, {{2, 3}}, {{0, 4}}}},
        {"two equal rows", {{{0, 1}, {1, 2}}, {{0, 1}, {1, 2}}}},
        {"an empty row", {{{0, 1}}, {}}},
        {"full 2x2", {{{0, 3}, {1, minusOne}}, {{0, 7}, {1, 2}}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SparseDeterminantModPrime(c.rows, kPrime), DenseDeterminant(c.rows)) << c.what;
    std::mt19937_64 random(7);
    for (const int n : {5, 40, 150}) {
        const std::vector<SparseRow> rows = DiagramLike(n, random);
        EXPECT_EQ(SparseDeterminantModPrime(rows, kPrime), DenseDeterminant(rows)) << n;
    }
}
