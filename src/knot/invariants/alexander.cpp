#include "knot/invariants/alexander.h"

#include "knot/invariants/sparse_determinant.h"

#include <flint/fmpz.h>
#include <flint/fmpz_poly.h>
#include <flint/nmod_poly.h>
#include <flint/ulong_extras.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>

namespace vorla {

namespace {

// RAII for FLINT's objects.
struct Poly {
    fmpz_poly_t p;
    Poly() { fmpz_poly_init(p); }
    ~Poly() { fmpz_poly_clear(p); }
    Poly(const Poly&) = delete;
    Poly& operator=(const Poly&) = delete;
};
struct Integer {
    fmpz_t v;
    Integer() { fmpz_init(v); }
    ~Integer() { fmpz_clear(v); }
    Integer(const Integer&) = delete;
    Integer& operator=(const Integer&) = delete;
};
struct FlintFree {
    void operator()(char* text) const { flint_free(text); }
};

std::string Text(const fmpz_t value) {
    std::unique_ptr<char, FlintFree> text(fmpz_get_str(nullptr, 10, value));
    return text.get();
}

struct ModularPoly {
    nmod_poly_t p;
    explicit ModularPoly(ulong prime) { nmod_poly_init(p, prime); }
    ~ModularPoly() { nmod_poly_clear(p); }
    ModularPoly(const ModularPoly&) = delete;
    ModularPoly& operator=(const ModularPoly&) = delete;
};

// The Alexander matrix's entries a + b t by (row, column); what is absent is 0.
using SparseMatrix = std::map<std::pair<int, int>, std::pair<long, long>>;

ulong Residue(long value, ulong prime) {
    const ulong magnitude = ulong(value < 0 ? -value : value) % prime;
    return value < 0 && magnitude ? prime - magnitude : magnitude;
}

// The determinant's coefficients are at most its largest value on the unit
// circle (each is a Fourier coefficient there), which Hadamard's inequality
// bounds by the product of the rows' lengths, |a + b t| <= |a| + |b|.
double CoefficientBits(const SparseMatrix& matrix, int size) {
    std::vector<double> rowSquares(std::size_t(size), 0.0);
    for (const auto& [at, entry] : matrix) {
        const double most = double(std::abs(entry.first) + std::abs(entry.second));
        rowSquares[std::size_t(at.first)] += most * most;
    }
    double bits = 0;
    for (const double square : rowSquares)
        bits += 0.5 * std::log2(std::max(1.0, square));
    return bits;
}

// det(matrix) exactly: modulo primes near 2^62 until their product exceeds
// twice the bound on the coefficients, combined by the Chinese remainder
// theorem into the coefficients of least absolute value. Modulo each prime
// the determinant is taken at size + 1 points t = 1, 2, ... (it has at most
// that degree) by sparse elimination, and interpolated. Evaluating over F_p
// keeps every number one word long, where evaluating over the integers
// grows them with the matrix's size; sparse elimination keeps a diagram of
// 500 crossings to seconds, where a dense polynomial determinant took minutes.
void ModularDeterminant(fmpz_poly_t det, const SparseMatrix& matrix, int size) {
    const double bits = CoefficientBits(matrix, size) + 2.0; // a sign and a margin
    Integer modulus;
    fmpz_one(modulus.v);
    fmpz_poly_zero(det);
    const std::size_t points = std::size_t(size) + 1;
    std::vector<mp_limb_t> xs(points), ys(points);
    ulong prime = UWORD(1) << 62;
    while (double(fmpz_bits(modulus.v)) <= bits) {
        prime = n_nextprime(prime, 1);
        for (std::size_t k = 0; k < points; ++k) {
            xs[k] = k + 1;
            std::vector<SparseRow> rows(static_cast<std::size_t>(size));
            for (const auto& [at, entry] : matrix) { // in order of row, then column
                const ulong value = (Residue(entry.first, prime) +
                                     n_mulmod2(Residue(entry.second, prime), xs[k], prime)) %
                                    prime;
                if (value != 0)
                    rows[std::size_t(at.first)].emplace_back(at.second, value);
            }
            ys[k] = SparseDeterminantModPrime(std::move(rows), prime);
        }
        ModularPoly residue(prime);
        nmod_poly_interpolate_nmod_vec(residue.p, xs.data(), ys.data(), slong(points));
        fmpz_poly_CRT_ui(det, det, modulus.v, residue.p, 1);
        fmpz_mul_ui(modulus.v, modulus.v, prime);
    }
}

} // namespace

std::vector<std::string> Coefficients(const std::vector<long>& values) {
    std::vector<std::string> text;
    for (long v : values)
        text.push_back(std::to_string(v));
    return text;
}

AlexanderPolynomial ComputeAlexander(const KnotDiagram& diagram) {
    if (!diagram.Check())
        return {};
    const int n = diagram.crossingCount();
    if (n <= 1)
        return {{"1"}, "1"}; // no crossing, or a single kink: the unknot

    // Arcs run from one under-passage to the next; arc j starts at the j-th
    // under-passage along the knot.
    const std::size_t count = diagram.passages.size();
    std::size_t firstUnder = 0;
    while (diagram.passages[firstUnder].over)
        ++firstUnder;
    std::vector<int> overArc(std::size_t(n), -1), inArc(std::size_t(n), -1),
        outArc(std::size_t(n), -1);
    int arc = n - 1; // the arc that reaches the first under-passage
    for (std::size_t k = 0; k < count; ++k) {
        const KnotDiagram::Passage& p = diagram.passages[(firstUnder + k) % count];
        if (p.over) {
            overArc[std::size_t(p.crossing)] = arc;
        } else {
            inArc[std::size_t(p.crossing)] = arc;
            arc = (arc + 1) % n;
            outArc[std::size_t(p.crossing)] = arc;
        }
    }

    // Fox calculus on the Wirtinger relations: the over arc takes 1 - t, and
    // the under arcs t and -1, in the order the crossing's sign gives.
    SparseMatrix matrix;
    const auto add = [&](int row, int column, long a, long b) {
        if (column == n - 1)
            return; // the removed column
        auto& entry = matrix[{row, column}];
        entry.first += a;
        entry.second += b;
    };
    for (int c = 0; c < n - 1; ++c) {
        const std::size_t i = std::size_t(c);
        add(c, overArc[i], 1, -1);
        if (diagram.signs[i] > 0) {
            add(c, inArc[i], 0, 1);
            add(c, outArc[i], -1, 0);
        } else {
            add(c, inArc[i], -1, 0);
            add(c, outArc[i], 0, 1);
        }
    }
    Poly det;
    ModularDeterminant(det.p, matrix, n - 1);
    if (fmpz_poly_is_zero(det.p))
        return {{"0"}, "0"}; // not the diagram of a knot

    // Strip the power of t, then fix the sign so that Delta(1) = 1.
    slong low = 0;
    Integer coefficient;
    while (fmpz_poly_get_coeff_fmpz(coefficient.v, det.p, low), fmpz_is_zero(coefficient.v))
        ++low;
    fmpz_poly_shift_right(det.p, det.p, low);
    Integer atOne, one;
    fmpz_one(one.v);
    fmpz_poly_evaluate_fmpz(atOne.v, det.p, one.v);
    if (fmpz_sgn(atOne.v) < 0)
        fmpz_poly_neg(det.p, det.p);

    AlexanderPolynomial result;
    for (slong k = 0; k <= fmpz_poly_degree(det.p); ++k) {
        fmpz_poly_get_coeff_fmpz(coefficient.v, det.p, k);
        result.coefficients.push_back(Text(coefficient.v));
    }
    Integer atMinusOne, minusOne;
    fmpz_set_si(minusOne.v, -1);
    fmpz_poly_evaluate_fmpz(atMinusOne.v, det.p, minusOne.v);
    fmpz_abs(atMinusOne.v, atMinusOne.v);
    result.determinant = Text(atMinusOne.v);
    return result;
}

} // namespace vorla
