#pragma once

#include "knot/invariants/homfly_polynomial.h"
#include "scene/status.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorla {

// One prime knot of the census of prime knots up to 14 crossings. Its texts
// live in the table that holds it.
struct TableKnot {
    int crossings = 0;
    std::string_view reginaName;  // "10ah_001"
    std::string_view dtName;      // "10a_75" (Dowker-Thistlethwaite), up to 12 crossings
    std::string_view rolfsenName; // "10_1", for the knots up to 10 crossings
    // The polynomial's text in full, kept for the knots up to 10 crossings,
    // the factors the search for sums tries; empty beyond.
    std::string_view homflyText;
    // The hyperbolic volume of the complement; none for torus and satellite
    // knots, which have none.
    std::optional<double> volume;
    // Whether it is its own mirror image: known for the knots of Rolfsen's
    // table, not beyond.
    enum class Symmetry { NotKnown, Amphichiral, Chiral };
    Symmetry symmetry = Symmetry::NotKnown;

    // The name people know it by: Rolfsen's, else Dowker-Thistlethwaite's,
    // else the census's.
    std::string Name() const;
};

// The census's knots by HOMFLY-PT polynomial. The polynomial is the one of
// the census's diagram; its mirror image has the mirrored polynomial. The
// table is read from its compiled form (see knot/table/knot_table_rows.h):
// records and sorted keys, looked up by binary search, nothing parsed.
class KnotNameTable {
public:
    KnotNameTable(KnotNameTable&&) = default;
    KnotNameTable& operator=(KnotNameTable&&) = default;

    // The table built into the program: src/knot/data/knot_table.tsv.gz
    // (made by scripts/make_knot_table.py), compiled at build time. Read on
    // first use, so a program that names no knot pays nothing for it.
    static const KnotNameTable& BuiltIn();
    // The compiled form, or why it is not one. The bytes must outlive the
    // table.
    static Result<KnotNameTable> FromCompiled(std::span<const std::byte> bytes);
    // Reads the table's text (compiling it in memory), or says which line is
    // not a table line, and why.
    static Result<KnotNameTable> FromText(const std::string& text);

    // The knots whose census diagram has this polynomial, given as Regina
    // prints it.
    std::vector<const TableKnot*> WithHomfly(const std::string& homflyText) const;
    std::size_t size() const { return m_count; }
    // A knot of the table, made from its record on first use (only the few a
    // lookup returns are ever made); the reference stays valid as long as
    // the table.
    const TableKnot& knot(std::size_t index) const;
    // The knots whose polynomial is kept in full, the factors of sums.
    std::span<const std::uint32_t> keptInFull() const { return m_keptInFull; }

private:
    KnotNameTable() = default;
    struct MadeKnots;
    struct MadeKnotsFree {
        void operator()(MadeKnots* made) const;
    };
    std::vector<std::byte> m_owned; // the compiled bytes, when the table made them
    std::span<const std::byte> m_records, m_keys;
    const char* m_strings = nullptr;
    std::size_t m_count = 0;
    std::vector<std::uint32_t> m_keptInFull;
    std::unique_ptr<MadeKnots, MadeKnotsFree> m_made;
};

} // namespace vorla
