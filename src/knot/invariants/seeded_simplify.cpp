#include "knot/invariants/seeded_simplify.h"

#include <link/link.h>

#include <algorithm>
#include <array>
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

// How far from a type III move's crossing the moves available can change.
// The move reorders that crossing and the two others of its triangle (its
// neighbours); a check of a move of type I, II or III at a crossing reads
// the crossing, its neighbours and theirs. So a crossing farther than
// 1 + 2 steps from the move's keeps its answers; one step more is margin.
constexpr int kMoveReach = 4;
// Diagrams from this size on are checked near each move only; a smaller one
// lies mostly within that reach, so checking it whole costs less.
constexpr std::size_t kLocalFrom = 160;

// Every crossing within `reach` steps along the strands of `start`, marked.
void MarkNear(const regina::Crossing* start, int reach, std::vector<char>& near,
              std::vector<std::size_t>& marked) {
    std::vector<const regina::Crossing*> ring{start}, next;
    if (!near[start->index()]) {
        near[start->index()] = 1;
        marked.push_back(start->index());
    }
    for (int step = 0; step < reach; ++step) {
        next.clear();
        for (const regina::Crossing* c : ring)
            for (int strand = 0; strand < 2; ++strand)
                for (const regina::StrandRef& to : {c->next(strand), c->prev(strand)}) {
                    const regina::Crossing* other = to.crossing();
                    if (other && !near[other->index()]) {
                        near[other->index()] = 1;
                        marked.push_back(other->index());
                        next.push_back(other);
                    }
                }
        ring.swap(next);
    }
}

// Which type III moves are available, crossing by crossing and side by side;
// kept up to date near each move rather than checked again everywhere.
// Regina's checks take a non-const link; with `perform` false they only look.
class ThirdMoves {
public:
    explicit ThirdMoves(regina::Link& link) : m_link(link) { CheckAll(); }

    void CheckAll() {
        m_available.assign(m_link.size(), {false, false});
        for (std::size_t i = 0; i < m_link.size(); ++i)
            Check(i);
    }
    void Check(std::size_t i) {
        for (int side = 0; side < 2; ++side)
            m_available[i][std::size_t(side)] = m_link.r3(m_link.crossing(i), side, true, false);
    }
    // In order of crossing, then side, as a scan of the whole link finds them.
    const std::vector<std::pair<std::size_t, int>>& List() {
        m_list.clear();
        for (std::size_t i = 0; i < m_available.size(); ++i)
            for (int side = 0; side < 2; ++side)
                if (m_available[i][std::size_t(side)])
                    m_list.emplace_back(i, side);
        return m_list;
    }

private:
    regina::Link& m_link;
    std::vector<std::array<bool, 2>> m_available;
    std::vector<std::pair<std::size_t, int>> m_list;
};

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
    ThirdMoves third(link);
    std::vector<char> near(link.size(), 0);
    std::vector<std::size_t> marked;
    std::size_t attempts = 0, cap = 0;
    for (;;) {
        const std::vector<std::pair<std::size_t, int>>& moves = third.List();
        cap = std::max(cap, kMovesPerAvailable * moves.size());
        if (attempts >= cap)
            return;
        const auto [crossing, side] = moves[generator.Below(moves.size())];
        // A small diagram is all near its moves: it is checked whole.
        const bool local = link.size() >= kLocalFrom;
        if (local)
            MarkNear(link.crossing(crossing), kMoveReach, near, marked);
        link.r3(link.crossing(crossing), side, false, true);
        if (local)
            MarkNear(link.crossing(crossing), kMoveReach, near, marked);
        // At a local minimum before the move, a move of type I or II can
        // only have appeared near it: elsewhere the whole search would find
        // none and change nothing.
        const bool reducible =
            !local || std::any_of(marked.begin(), marked.end(), [&](std::size_t i) {
                return link.r1(link.crossing(i), true, false) ||
                       link.r2(link.crossing(i), true, false);
            });
        if (reducible && link.simplifyToLocalMinimum(true)) {
            attempts = cap = 0;
            third.CheckAll(); // crossings went, and the rest were numbered anew
            near.assign(link.size(), 0);
        } else {
            ++attempts;
            if (!local)
                third.CheckAll();
            for (const std::size_t i : marked) {
                third.Check(i);
                near[i] = 0;
            }
        }
        marked.clear();
    }
}

} // namespace vorla
