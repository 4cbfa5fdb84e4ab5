#include "knot/invariants/seeded_simplify.h"

#include <link/link.h>

#include <algorithm>
#include <array>
#include <bit>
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

// How far from a type III move's triangle the moves available can change.
// The move rewires the triangle's three crossings and their neighbours
// along its edges: all within one step of the triangle. A check of a move
// of type I, II or III at a crossing reads the crossings within two steps
// of it along its walk, which is the same before the move and after it up
// to the first rewired crossing it meets. So only crossings within 1 + 2
// steps of the triangle, before the move, can change.
constexpr int kMoveReach = 3;
// Diagrams from this size on are checked near each move only; a smaller one
// lies mostly within that reach, so checking it whole costs less.
constexpr std::size_t kLocalFrom = 160;

// The three crossings of the triangle of the type III move at `crossing`
// and `side`, found by the walk Regina's check makes: from the start of the
// uppermost arc along each edge in turn, forwards or backwards as the
// crossings' signs and the side say.
std::array<const regina::Crossing*, 3> TriangleOf(regina::Crossing* crossing, int side) {
    regina::StrandRef at(crossing, 1);
    bool forward = true;
    std::array<const regina::Crossing*, 3> corners{crossing, nullptr, nullptr};
    for (std::size_t i = 1; i < 3; ++i) {
        at = forward ? at.next() : at.prev();
        at.jump();
        const bool positive = at.crossing()->sign() > 0;
        forward =
            forward ? (positive == (side == at.strand())) : (positive == (side != at.strand()));
        corners[i] = at.crossing();
    }
    return corners;
}

// Marks every crossing within `reach` steps along the strands of the
// seeds, breadth first (the nearer first); `ring` and `next` are scratch.
// Returns how many of them lie within reach - 1 steps.
std::size_t MarkNear(const std::array<const regina::Crossing*, 3>& seeds, int reach,
                     std::vector<char>& near, std::vector<std::size_t>& marked,
                     std::vector<const regina::Crossing*>& ring,
                     std::vector<const regina::Crossing*>& next) {
    ring.clear();
    for (const regina::Crossing* seed : seeds)
        if (!near[seed->index()]) {
            near[seed->index()] = 1;
            marked.push_back(seed->index());
            ring.push_back(seed);
        }
    std::size_t nearer = marked.size();
    for (int step = 0; step < reach; ++step) {
        nearer = marked.size();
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
    return nearer;
}

// Which type III moves are available, as slots 2 * crossing + side in the
// order a scan of the whole link finds them, counted in a Fenwick tree so
// that the k-th is found without listing them all; kept up to date near
// each move rather than checked again everywhere. Regina's checks take a
// non-const link; with `perform` false they only look.
class ThirdMoves {
public:
    explicit ThirdMoves(regina::Link& link) : m_link(link) { CheckAll(); }

    void CheckAll() {
        const std::size_t slots = 2 * m_link.size();
        m_available.assign(slots, 0);
        m_tree.assign(slots + 1, 0);
        m_count = 0;
        for (std::size_t i = 0; i < m_link.size(); ++i)
            Check(i);
    }
    void Check(std::size_t i) {
        for (int side = 0; side < 2; ++side)
            Set(2 * i + std::size_t(side), m_link.r3(m_link.crossing(i), side, true, false));
    }
    std::size_t Count() const { return m_count; }
    // The k-th available move (k below Count()): its crossing and side.
    std::pair<std::size_t, int> Select(std::size_t k) const {
        std::size_t at = 0; // the tree's index of the last slot with k before it
        for (std::size_t step = std::bit_floor(m_tree.size() - 1); step > 0; step >>= 1)
            if (at + step < m_tree.size() && m_tree[at + step] <= k) {
                at += step;
                k -= m_tree[at];
            }
        return {at / 2, int(at % 2)}; // slot `at` (0-based) is the one
    }

private:
    void Set(std::size_t slot, bool available) {
        if (bool(m_available[slot]) == available)
            return;
        m_available[slot] = available;
        const auto change = [available](std::size_t& count) { available ? ++count : --count; };
        change(m_count);
        for (std::size_t i = slot + 1; i < m_tree.size(); i += i & (~i + 1))
            change(m_tree[i]);
    }

    regina::Link& m_link;
    std::vector<char> m_available;
    std::vector<std::size_t> m_tree; // Fenwick: m_tree[i] counts slots (i - lowbit(i), i]
    std::size_t m_count = 0;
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
    std::vector<const regina::Crossing*> ring, next;
    std::size_t attempts = 0, cap = 0;
    for (;;) {
        cap = std::max(cap, kMovesPerAvailable * third.Count());
        if (attempts >= cap)
            return;
        const auto [crossing, side] = third.Select(generator.Below(third.Count()));
        // A small diagram is all near its moves: it is checked whole.
        const bool local = link.size() >= kLocalFrom;
        const std::size_t nearer = local ? MarkNear(TriangleOf(link.crossing(crossing), side),
                                                    kMoveReach, near, marked, ring, next)
                                         : 0;
        link.r3(link.crossing(crossing), side, false, true);
        // At a local minimum before the move, a move of type I or II can
        // only have appeared near it: elsewhere the whole search would find
        // none and change nothing. Their checks read a crossing and its
        // neighbours, one step less than a type III check.
        const bool reducible =
            !local || std::any_of(marked.begin(), marked.begin() + std::ptrdiff_t(nearer),
                                  [&](std::size_t i) {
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
