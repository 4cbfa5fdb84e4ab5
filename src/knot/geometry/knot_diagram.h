#pragma once

#include "scene/status.h"

#include <array>
#include <string>
#include <vector>

namespace vorla {

// A knot diagram as the sequence of its crossings along the knot: each
// crossing is passed twice, once over and once under. A crossing's sign is +1
// for a right-handed (positive) crossing, -1 for a left-handed one.
struct KnotDiagram {
    struct Passage {
        int crossing;
        bool over;
    };
    std::vector<Passage> passages;
    std::vector<int> signs; // by crossing index

    int crossingCount() const { return int(signs.size()); }
    // Ok when the diagram is well formed, otherwise what is wrong.
    Status Check() const;
};

// The diagram reflected in its plane: its mirror image, the passages as they
// were and every crossing's sign the other way.
KnotDiagram ReflectedDiagram(KnotDiagram diagram);

// The closure of a braid on `strands` strands; generator i > 0 is sigma_i
// (a positive crossing of strands i and i+1), -i its inverse. Nothing (an
// empty diagram with no passages) when the closure has more than one component.
bool DiagramFromBraid(int strands, const std::vector<int>& word, KnotDiagram& diagram);

// The signed Gauss code: crossings numbered from 1 in the order the knot first
// reaches them, +k over, -k under.
std::vector<int> GaussCode(const KnotDiagram& diagram);

// The planar diagram code as KnotInfo and SnapPy write it: the strands
// between passages numbered from 1 along the knot (strand k enters passage
// k, counted from 1, the last strand enters the first), a crossing
// [a, b, c, d] its strands counter-clockwise from the incoming under-strand.
std::vector<std::array<int, 4>> PdCode(const KnotDiagram& diagram);

} // namespace vorla
