#pragma once

#include "cli/cli_error.h"

#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace vorla {

// `vorla3d-cli atlas`: the phase map of one frequency triple, every chamber
// of the (dx, dy) torus coloured by its knot type, as SVG, PDF, PNG or JSON.
struct AtlasFlags {
    std::string frequency;
    std::string output;
    bool chambersOnly = false; // the walls and chambers, no knot analysis
};

void AddAtlasFlags(CLI::App& command, AtlasFlags& flags);

std::optional<CliError> RunAtlas(const AtlasFlags& flags);

} // namespace vorla
