#include "knot/invariants/alexander.h"

#include <flint/fmpz.h>
#include <flint/fmpz_poly.h>
#include <flint/fmpz_poly_mat.h>

#include <memory>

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
struct PolyMatrix {
    fmpz_poly_mat_t m;
    PolyMatrix(slong rows, slong cols) { fmpz_poly_mat_init(m, rows, cols); }
    ~PolyMatrix() { fmpz_poly_mat_clear(m); }
    PolyMatrix(const PolyMatrix&) = delete;
    PolyMatrix& operator=(const PolyMatrix&) = delete;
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

// Adds a + b t to entry (row, column).
void Add(PolyMatrix& m, slong row, slong column, slong a, slong b) {
    if (row < 0 || column < 0)
        return; // the removed row or column
    fmpz_poly_struct* entry = fmpz_poly_mat_entry(m.m, row, column);
    Poly term;
    fmpz_poly_set_coeff_si(term.p, 0, a);
    fmpz_poly_set_coeff_si(term.p, 1, b);
    fmpz_poly_add(entry, entry, term.p);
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
    PolyMatrix matrix(n - 1, n - 1);
    const auto keep = [n](int index) { return index == n - 1 ? slong(-1) : slong(index); };
    for (int c = 0; c < n - 1; ++c) {
        const std::size_t i = std::size_t(c);
        Add(matrix, c, keep(overArc[i]), 1, -1);
        if (diagram.signs[i] > 0) {
            Add(matrix, c, keep(inArc[i]), 0, 1);
            Add(matrix, c, keep(outArc[i]), -1, 0);
        } else {
            Add(matrix, c, keep(inArc[i]), -1, 0);
            Add(matrix, c, keep(outArc[i]), 0, 1);
        }
    }
    Poly det;
    fmpz_poly_mat_det(det.p, matrix.m);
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
