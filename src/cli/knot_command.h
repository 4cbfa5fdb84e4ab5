#pragma once

#include "cli/census_command.h"
#include "cli/cli_error.h"
#include "cli/curve_flags.h"

#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace vorla {

// `vorla3d-cli knot`: whether the curve is a knot and which, or a census of
// the knots over frequencies and phases.
struct KnotFlags {
    CurveFlags curve;
    std::optional<std::string> pointsFile; // a closed curve given as points instead
    bool json = false;
    CensusFlags census;
    std::optional<int> phaseSteps; // the grid census's flag, refused with the reason
};

void AddKnotFlags(CLI::App& command, KnotFlags& flags);

std::optional<CliError> RunKnot(const KnotFlags& flags);

} // namespace vorla
