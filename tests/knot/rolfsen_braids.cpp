/*
 * Reads a data file of braids, one knot per line, into named diagrams, and mirrors a diagram; one
 * braid that cannot be closed empties the whole list.
 */
#include "rolfsen_braids.h"

#include <fstream>
#include <sstream>

namespace vorla {

std::vector<RolfsenKnot> RolfsenKnots() {
    std::vector<RolfsenKnot> knots;
    std::ifstream file(VORLA_ROLFSEN_BRAIDS);
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#' || line.starts_with("0_1"))
            continue;
        std::istringstream fields(line);
        RolfsenKnot knot;
        int strands = 0;
        fields >> knot.name >> strands;
        std::vector<int> word;
        // The word has no stated length: the first field that is no integer, or the line's end,
        // finishes it.
        for (int letter; fields >> letter;)
            word.push_back(letter);
        if (!DiagramFromBraid(strands, word, knot.diagram))
            return {}; // the file is not what it should be: the tests say so
        knots.push_back(std::move(knot));
    }
    return knots;
}

KnotDiagram Mirrored(KnotDiagram diagram) {
    for (KnotDiagram::Passage& passage : diagram.passages)
        passage.over = !passage.over;
    for (int& sign : diagram.signs)
        sign = -sign;
    return diagram;
}

} // namespace vorla
