#pragma once

#include <span>
#include <string>
#include <vector>

namespace vorla {

// Prime knots up to 8 crossings: name, Alexander polynomial as tables print
// it (lowest degree first), and a braid whose closure is the knot, so that a
// test can compute each polynomial from the knot's own diagram.
struct KnotTableEntry {
    const char* name; // "5_2"
    std::vector<long> alexander;
    int strands;
    std::vector<int> braid;
};

std::span<const KnotTableEntry> KnotTable();

// The names of the table's knots with this polynomial; "0_1" (the unknot)
// for the polynomial 1. Candidates only: the polynomial does not tell all
// knots apart.
std::vector<std::string> CandidateNames(const std::vector<std::string>& coefficients);

} // namespace vorla
