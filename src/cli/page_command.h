#pragma once

#include "cli/cli_error.h"
#include "cli/curve_flags.h"

#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace vorla {

// `vorla3d-cli page`: one self-contained HTML file that draws the curve with
// WebGL, to turn with the mouse in any browser.
struct PageFlags {
    CurveFlags curve;
    std::string output;
    bool tube = false;
};

void AddPageFlags(CLI::App& command, PageFlags& flags);

std::optional<CliError> RunPage(const PageFlags& flags);

} // namespace vorla
