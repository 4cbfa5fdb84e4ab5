#pragma once

#include "scene/status.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorla {

// One line of the knot table's text (src/knot/data/knot_table.tsv.gz), as
// scripts/make_knot_table.py writes it: crossings, census name,
// Dowker-Thistlethwaite name, Rolfsen name, HOMFLY-PT (in full, or "h" and
// its text's FNV-1a hash in hex), volume ("-" for none), symmetry.
struct KnotTableRow {
    int crossings = 0;
    std::string reginaName, dtName, rolfsenName;
    std::string homflyText;       // empty when only the hash is kept
    std::uint64_t homflyHash = 0; // FNV-1a 64 of the polynomial's text
    std::optional<double> volume;
    std::uint8_t symmetry = 0; // 0 not known, 1 amphichiral, 2 chiral
};

// FNV-1a, 64 bits: the hash the table's generator keys polynomials by.
std::uint64_t Fnv1a64(std::string_view text);

// The rows of the table's text, or which line is not a table line, and why.
Result<std::vector<KnotTableRow>> ParseKnotTableText(const std::string& text);

// The compact form the program reads without parsing: a header, one
// fixed-size record per knot, the keys (polynomial hash, knot) sorted, and
// one block of NUL-terminated names and polynomials.
struct CompiledTableHeader {
    char magic[8]; // "VKNOTS1"
    std::uint32_t knotCount;
    std::uint32_t stringBytes;
};
struct CompiledKnotRecord {
    std::uint32_t regina, dt, rolfsen, homfly; // offsets into the string block
    double volume;                             // 0 for none
    std::uint8_t crossings;
    std::uint8_t symmetry;
    std::uint8_t padding[6];
};
struct CompiledKey {
    std::uint64_t hash;
    std::uint32_t knot;
    std::uint32_t padding;
};
inline constexpr char kCompiledTableMagic[8] = {'V', 'K', 'N', 'O', 'T', 'S', '1', '\0'};

std::vector<std::byte> CompileKnotTable(std::span<const KnotTableRow> rows);

} // namespace vorla
