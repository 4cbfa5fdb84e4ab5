// vorla3d-cli-tools: vorla3d-cli's knot, mesh, diagram, atlas and page commands. vorla3d-cli
// hands them here; the program speaks under vorla3d-cli's name.
#include "cli/atlas_command.h"
#include "cli/command_line.h"
#include "cli/diagram_command.h"
#include "cli/knot_command.h"
#include "cli/mesh_command.h"
#include "cli/page_command.h"

#include <CLI/CLI.hpp>

using namespace vorla;

int main(int argc, char** argv) {
    CLI::App app("Vorla 3D on the command line: knots, printable models and knot diagrams.",
                 "vorla3d-cli");
    app.set_version_flag("--version", "vorla3d-cli " VORLA_VERSION);
    app.require_subcommand(1);

    KnotFlags knot;
    CLI::App* knotCommand = app.add_subcommand(
        "knot",
        "Tell whether the curve is a knot and which: status, crossings, phase margin, "
        "strand clearance, determinant, Alexander polynomial, candidate names; or a census");
    AddKnotFlags(*knotCommand, knot);

    MeshFlags mesh;
    CLI::App* meshCommand = app.add_subcommand(
        "mesh", "Write a watertight tube model of the curve for 3-D printing (STL or OBJ), "
                "refusing one whose strands would fuse");
    AddMeshFlags(*meshCommand, mesh);

    DiagramFlags diagram;
    CLI::App* diagramCommand = app.add_subcommand(
        "diagram", "Draw the knot diagram with the under-strands broken (SVG, PDF or PNG)");
    AddDiagramFlags(*diagramCommand, diagram);

    AtlasFlags atlas;
    CLI::App* atlasCommand = app.add_subcommand(
        "atlas", "Draw the phase map of a frequency triple: every chamber of the (dx, dy) "
                 "phases coloured by its knot type (SVG, PDF, PNG or JSON)");
    AddAtlasFlags(*atlasCommand, atlas);

    PageFlags page;
    CLI::App* pageCommand = app.add_subcommand(
        "page", "Write one self-contained web page (HTML with WebGL) that draws the curve, to "
                "turn with the mouse in any browser");
    AddPageFlags(*pageCommand, page);

    if (const std::optional<int> exit = ParseCommandLine(app, argc, argv))
        return *exit;

    std::optional<CliError> error;
    if (knotCommand->parsed())
        error = RunKnot(knot);
    else if (meshCommand->parsed())
        error = RunMesh(mesh);
    else if (diagramCommand->parsed())
        error = RunDiagram(diagram);
    else if (atlasCommand->parsed())
        error = RunAtlas(atlas);
    else if (pageCommand->parsed())
        error = RunPage(page);
    return Finish(error);
}
