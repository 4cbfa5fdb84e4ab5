#include "knot/invariants/seeded_simplify.h"

#include <link/link.h>

#include <algorithm>
#include <map>
#include <utility>

namespace vorla {

namespace {

// SplitMix64: fully specified, so its numbers are the same everywhere (the
// standard library's distributions are not).
class MoveGenerator {
public:
    explicit MoveGenerator(std::uint64_t seed) : m_state(seed) {}
    std::size_t Below(std::size_t bound) { return std::size_t(Next() % bound); }

private:
    std::uint64_t Next() {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    std::uint64_t m_state;
};

constexpr std::size_t kMovesPerAvailable = 20;

// Regina's check takes a non-const link; with `perform` false it only looks.
std::vector<std::pair<std::size_t, int>> AvailableThirdMoves(regina::Link& link) {
    std::vector<std::pair<std::size_t, int>> moves;
    for (std::size_t i = 0; i < link.size(); ++i)
        for (int side = 0; side < 2; ++side)
            if (link.r3(link.crossing(i), side, true, false))
                moves.emplace_back(i, side);
    return moves;
}

} // namespace

std::uint64_t DiagramSeed(const GaussTokens& tokens) {
    std::uint64_t hash = 0xcbf29ce484222325ULL; // FNV-1a
    for (const std::string& token : tokens) {
        for (unsigned char c : token)
            hash = (hash ^ c) * 0x100000001b3ULL;
        hash = (hash ^ ' ') * 0x100000001b3ULL;
    }
    return hash;
}

// Regina's oriented Gauss code: over (+) or under (-), and which way the
// other strand passes: from right to left (<) or from left to right (>).
// For a positive crossing the under strand passes from right to left of the
// over strand.
GaussTokens OrientedGaussTokens(const KnotDiagram& diagram) {
    GaussTokens tokens;
    tokens.reserve(diagram.passages.size());
    for (const KnotDiagram::Passage& passage : diagram.passages) {
        const bool positive = diagram.signs[std::size_t(passage.crossing)] > 0;
        const char* kind = passage.over ? (positive ? "+<" : "+>") : (positive ? "->" : "-<");
        tokens.push_back(kind + std::to_string(passage.crossing + 1));
    }
    return tokens;
}

KnotDiagram DiagramOfTokens(const GaussTokens& tokens) {
    KnotDiagram diagram;
    std::map<long, int> index;
    for (const std::string& token : tokens) {
        const auto [it, added] = index.try_emplace(std::stol(token.substr(2)), int(index.size()));
        const bool over = token[0] == '+';
        if (added)
            diagram.signs.push_back((token[1] == '<') == over ? 1 : -1);
        diagram.passages.push_back({it->second, over});
    }
    return diagram;
}

void SeededSimplify(regina::Link& link, std::uint64_t seed) {
    MoveGenerator generator(seed);
    link.simplifyToLocalMinimum(true);
    std::size_t attempts = 0, cap = 0;
    for (;;) {
        const std::vector<std::pair<std::size_t, int>> moves = AvailableThirdMoves(link);
        cap = std::max(cap, kMovesPerAvailable * moves.size());
        if (attempts >= cap)
            return;
        const auto [crossing, side] = moves[generator.Below(moves.size())];
        link.r3(link.crossing(crossing), side, false, true);
        if (link.simplifyToLocalMinimum(true))
            attempts = cap = 0;
        else
            ++attempts;
    }
}

} // namespace vorla
