// vorla3d-cli-tools: vorla3d-cli's mesh, diagram, atlas, page, gallery, smooth-table and
// fourier-search commands.
// vorla3d-cli hands them here; the program speaks under vorla3d-cli's name.
#include "cli/atlas_command.h"
#include "cli/command_line.h"
#include "cli/command_table.h"
#include "cli/diagram_command.h"
#include "cli/fourier_search_command.h"
#include "cli/gallery_command.h"
#include "cli/mesh_command.h"
#include "cli/page_command.h"
#include "cli/smooth_table_command.h"

#include <CLI/CLI.hpp>

using namespace vorla;

int main(int argc, char** argv) {
    CLI::App app("Vorla 3D on the command line: printable models, knot diagrams, phase maps "
                 "and web pages.",
                 "vorla3d-cli");
    app.set_version_flag("--version", "vorla3d-cli " VORLA_VERSION);
    app.require_subcommand(1);

    MeshFlags mesh;
    CLI::App* meshCommand = app.add_subcommand("mesh", FindHandedCommand("mesh")->description);
    AddMeshFlags(*meshCommand, mesh);

    DiagramFlags diagram;
    CLI::App* diagramCommand =
        app.add_subcommand("diagram", FindHandedCommand("diagram")->description);
    AddDiagramFlags(*diagramCommand, diagram);

    AtlasFlags atlas;
    CLI::App* atlasCommand = app.add_subcommand("atlas", FindHandedCommand("atlas")->description);
    AddAtlasFlags(*atlasCommand, atlas);

    PageFlags page;
    CLI::App* pageCommand = app.add_subcommand("page", FindHandedCommand("page")->description);
    AddPageFlags(*pageCommand, page);

    GalleryFlags gallery;
    CLI::App* galleryCommand =
        app.add_subcommand("gallery", FindHandedCommand("gallery")->description);
    AddGalleryFlags(*galleryCommand, gallery);

    SmoothTableFlags smoothTable;
    CLI::App* smoothTableCommand =
        app.add_subcommand("smooth-table", FindHandedCommand("smooth-table")->description);
    AddSmoothTableFlags(*smoothTableCommand, smoothTable);

    // The search links GLPK: here, not in the knot command's helper, which
    // starts as quickly as it can.
    FourierSearchFlags fourier;
    CLI::App* fourierCommand =
        app.add_subcommand("fourier-search", FindHandedCommand("fourier-search")->description);
    AddFourierSearchFlags(*fourierCommand, fourier);

    if (const std::optional<int> exit = ParseCommandLine(app, argc, argv))
        return *exit;
    if (fourierCommand->parsed())
        return RunFourierSearch(fourier);

    std::optional<CliError> error;
    if (meshCommand->parsed())
        error = RunMesh(mesh);
    else if (diagramCommand->parsed())
        error = RunDiagram(diagram);
    else if (atlasCommand->parsed())
        error = RunAtlas(atlas);
    else if (pageCommand->parsed())
        error = RunPage(page);
    else if (galleryCommand->parsed())
        error = RunGallery(gallery);
    else if (smoothTableCommand->parsed())
        error = RunSmoothTable(smoothTable);
    return Finish(error);
}
