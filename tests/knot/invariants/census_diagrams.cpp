/*
 * Turns each line that is neither blank nor a # comment into one diagram, in file order:
 * polynomial text before the first tab, Gauss tokens split at whitespace after it.
 */
#include "knot/invariants/census_diagrams.h"

#include <fstream>
#include <sstream>

namespace vorla {

std::vector<CensusDiagram> CensusDiagrams() {
    std::vector<CensusDiagram> diagrams;
    // A file that does not open yields an empty list, not an error.
    std::ifstream file(VORLA_CENSUS11_HOMFLY);
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::size_t tab = line.find('\t');
        CensusDiagram diagram{line.substr(0, tab), {}};
        std::istringstream tokens(line.substr(tab + 1));
        for (std::string token; tokens >> token;)
            diagram.tokens.push_back(token);
        diagrams.push_back(std::move(diagram));
    }
    return diagrams;
}

} // namespace vorla
