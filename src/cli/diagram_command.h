#pragma once

#include "cli/cli_error.h"
#include "cli/curve_flags.h"
#include "diagram/knot_drawing.h"

#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace vorla {

// `vorla3d-cli diagram`: the knot diagram as SVG, PDF or PNG.
struct DiagramFlags {
    CurveFlags curve;
    DiagramStyle style;
    std::string output;
    bool simplified = false; // the knot as a table draws it, not the curve's projection
};

void AddDiagramFlags(CLI::App& command, DiagramFlags& flags);

std::optional<CliError> RunDiagram(const DiagramFlags& flags);

} // namespace vorla
