#pragma once

#include "knot/homfly_polynomial.h"

#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace vorla {

// One prime knot of the census of prime knots up to 14 crossings.
struct TableKnot {
    int crossings = 0;
    std::string reginaName;  // "10ah_001"
    std::string dtName;      // "10a_75" (Dowker-Thistlethwaite), up to 12 crossings
    std::string rolfsenName; // "5_2", where it is known
    // The polynomial in full, kept for the knots up to 10 crossings, the
    // factors the search for sums tries.
    std::optional<HomflyPolynomial> homfly;
    // The hyperbolic volume of the complement; none for torus and satellite
    // knots, which have none.
    std::optional<double> volume;
    // Whether it is its own mirror image: known for the knots of Rolfsen's
    // table, not beyond.
    enum class Symmetry { NotKnown, Amphichiral, Chiral };
    Symmetry symmetry = Symmetry::NotKnown;

    // The name people know it by: Rolfsen's, else Dowker-Thistlethwaite's,
    // else the census's.
    const std::string& Name() const;
};

// The census's knots by HOMFLY-PT polynomial. The polynomial is the one of
// the census's diagram; its mirror image has the mirrored polynomial.
class KnotNameTable {
public:
    // The table built into the program (src/knot/data/knot_table.tsv.gz,
    // made by scripts/make_knot_table.py).
    static const KnotNameTable& BuiltIn();
    // Reads the table's text; nothing, with the line and reason, when a line
    // is not a table line.
    static std::optional<KnotNameTable> FromText(const std::string& text, std::string& error);

    // The knots whose census diagram has this polynomial, given as Regina
    // prints it.
    std::vector<const TableKnot*> WithHomfly(const std::string& homflyText) const;
    std::span<const TableKnot> knots() const { return m_knots; }

private:
    std::vector<TableKnot> m_knots;
    std::unordered_map<std::string, std::vector<std::size_t>> m_byKey;
};

// The key of a polynomial text beyond the knots kept in full: "h" and the
// FNV-1a 64-bit hash of the text in hex, as the table's generator writes it.
std::string HomflyHashKey(const std::string& homflyText);

} // namespace vorla
