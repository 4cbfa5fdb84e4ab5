// vorla3d-cli-knot: vorla3d-cli's knot command, with only the libraries it
// needs (Regina's engine and FLINT), so that naming a knot starts quickly.
// vorla3d-cli hands it here; the program speaks under vorla3d-cli's name.
#include "cli/command_line.h"
#include "cli/command_table.h"
#include "cli/find_command.h"
#include "cli/knot_command.h"

#include <CLI/CLI.hpp>

using namespace vorla;

int main(int argc, char** argv) {
    CLI::App app("Vorla 3D on the command line: which knot a curve ties.", "vorla3d-cli");
    app.set_version_flag("--version", "vorla3d-cli " VORLA_VERSION);
    app.require_subcommand(1);
    KnotFlags knot;
    CLI::App* knotCommand = app.add_subcommand("knot", FindHandedCommand("knot")->description);
    AddKnotFlags(*knotCommand, knot);
    FindFlags find;
    CLI::App* findCommand = app.add_subcommand("find", FindHandedCommand("find")->description);
    AddFindFlags(*findCommand, find);
    if (const std::optional<int> exit = ParseCommandLine(app, argc, argv))
        return *exit;
    if (findCommand->parsed())
        return RunFind(find);
    return Finish(RunKnot(knot));
}
