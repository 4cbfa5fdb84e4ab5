#pragma once

#include "cli/cli_error.h"

#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace vorla {

// `vorla3d-cli smooth-table -o FOLDER`: the smooth curve of every knot of
// the table on one page, FOLDER/index.html, with its pictures beside it.
// The folder is written beside and moved into place whole; an existing one
// is replaced only when it holds a page of smooth curves and nothing else.
struct SmoothTableFlags {
    std::string output;
};

void AddSmoothTableFlags(CLI::App& command, SmoothTableFlags& flags);

std::optional<CliError> RunSmoothTable(const SmoothTableFlags& flags);

} // namespace vorla
