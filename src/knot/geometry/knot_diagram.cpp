#include "knot/geometry/knot_diagram.h"

#include <cstdlib>

namespace vorla {

KnotDiagram ReflectedDiagram(KnotDiagram diagram) {
    for (int& sign : diagram.signs)
        sign = -sign;
    return diagram;
}

Status KnotDiagram::Check() const {
    std::vector<int> overs(signs.size(), 0), unders(signs.size(), 0);
    for (const Passage& p : passages) {
        if (p.crossing < 0 || p.crossing >= crossingCount())
            return Status::Failure("a passage names no crossing");
        ++(p.over ? overs : unders)[std::size_t(p.crossing)];
    }
    for (std::size_t c = 0; c < signs.size(); ++c) {
        if (overs[c] != 1 || unders[c] != 1)
            return Status::Failure("crossing " + std::to_string(c + 1) +
                                   " is not passed once over and once under");
        if (signs[c] != 1 && signs[c] != -1)
            return Status::Failure("crossing " + std::to_string(c + 1) + " has no sign");
    }
    return {};
}

bool DiagramFromBraid(int strands, const std::vector<int>& word, KnotDiagram& diagram) {
    diagram = {};
    for (int g : word) {
        if (g == 0 || std::abs(g) >= strands)
            return false;
        diagram.signs.push_back(g > 0 ? 1 : -1);
    }
    // Follow the strand that starts at the top of position 0 through the
    // braid and back round the closure until it is home again.
    int position = 0;
    do {
        for (std::size_t k = 0; k < word.size(); ++k) {
            const int left = std::abs(word[k]) - 1; // positions left and left + 1 swap
            const bool positive = word[k] > 0;
            if (position == left) {
                // sigma_i takes the strand from the left over the other one.
                diagram.passages.push_back({int(k), positive});
                position = left + 1;
            } else if (position == left + 1) {
                diagram.passages.push_back({int(k), !positive});
                position = left;
            }
        }
    } while (position != 0);
    if (diagram.passages.size() != 2 * word.size()) {
        diagram = {};
        return false; // a link: the first component misses some crossings
    }
    return true;
}

std::vector<int> GaussCode(const KnotDiagram& diagram) {
    std::vector<int> number(diagram.signs.size(), 0);
    int next = 0;
    std::vector<int> code;
    for (const KnotDiagram::Passage& p : diagram.passages) {
        int& n = number[std::size_t(p.crossing)];
        if (n == 0)
            n = ++next;
        code.push_back(p.over ? n : -n);
    }
    return code;
}

std::vector<std::array<int, 4>> PdCode(const KnotDiagram& diagram) {
    const int passages = int(diagram.passages.size());
    // Passage k (from 0) is entered by strand k + 1 and left by strand k + 2,
    // the last left by strand 1.
    const auto in = [](int k) { return k + 1; };
    const auto out = [passages](int k) { return (k + 1) % passages + 1; };
    std::vector<int> overAt(diagram.signs.size()), underAt(diagram.signs.size());
    for (int k = 0; k < passages; ++k)
        (diagram.passages[std::size_t(k)].over
             ? overAt
             : underAt)[std::size_t(diagram.passages[std::size_t(k)].crossing)] = k;
    std::vector<std::array<int, 4>> code;
    for (std::size_t c = 0; c < diagram.signs.size(); ++c) {
        const int u = underAt[c], o = overAt[c];
        // With the under-strand running up, a right-handed crossing's
        // over-strand runs from left to right: counter-clockwise from below
        // comes its way out first.
        if (diagram.signs[c] > 0)
            code.push_back({in(u), out(o), out(u), in(o)});
        else
            code.push_back({in(u), in(o), out(u), out(o)});
    }
    return code;
}

} // namespace vorla
