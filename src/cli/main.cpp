// vorla3d-cli: the scene drawn without a display.
//
// Pictures are drawn here; knot, mesh and diagram run in vorla3d-cli-tools,
// and videos in vorla3d-cli-video, which this program hands them to, so that
// the libraries only they need (FLINT, cairo, the codecs and theirs) are not
// loaded for every picture.
#include "cli/render_command.h"

#include "cli/command_line.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

using namespace vorla;

namespace {

// Runs `program` from this program's own folder in place of this process
// with the words given; returns only when it could not be started.
int HandOver(const char* program, const std::vector<std::string>& arguments) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::string target = (self.parent_path() / program).string();
    std::vector<std::string> words{target};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    execv(target.c_str(), argv.data());
    std::fprintf(stderr, "vorla3d-cli: %s: %s\n", target.c_str(), std::strerror(errno));
    return CliError::Failure;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Vorla 3D on the command line: three-dimensional Lissajous curves and knots, "
                 "drawn without a display.",
                 "vorla3d-cli");
    app.set_version_flag("--version", "vorla3d-cli " VORLA_VERSION);
    app.require_subcommand(1);

    RenderFlags render;
    CLI::App* renderCommand =
        app.add_subcommand("render", "Draw the scene into a PNG or BMP picture, a numbered frame "
                                     "sequence, an animated GIF, or an MP4 or WebM video");
    AddRenderFlags(*renderCommand, render);

    // Their flags are read by vorla3d-cli-tools: everything after the name goes there.
    const std::pair<const char*, const char*> handedOver[] = {
        {"knot", "Tell whether the curve is a knot and which: status, crossings, phase margin, "
                 "strand clearance, determinant, Alexander polynomial, candidate names; or a "
                 "census (--help for its flags)"},
        {"mesh", "Write a watertight tube model of the curve for 3-D printing (STL or OBJ), "
                 "refusing one whose strands would fuse (--help for its flags)"},
        {"diagram", "Draw the knot diagram with the under-strands broken (SVG, PDF or PNG; "
                    "--help for its flags)"},
        {"atlas", "Draw the phase map of a frequency triple: every chamber of the (dx, dy) "
                  "phases coloured by its knot type (SVG, PDF, PNG or JSON; --help for its "
                  "flags)"},
        {"page", "Write one self-contained web page (HTML with WebGL) that draws the curve, to "
                 "turn with the mouse in any browser (--help for its flags)"},
    };
    std::vector<CLI::App*> forwarded;
    for (const auto& [name, description] : handedOver) {
        CLI::App* command = app.add_subcommand(name, description);
        command->prefix_command();
        command->set_help_flag();
        forwarded.push_back(command);
    }

    if (const std::optional<int> exit = ParseCommandLine(app, argc, argv))
        return *exit;

    for (CLI::App* command : forwarded)
        if (command->parsed()) {
            std::vector<std::string> words{command->get_name()};
            const std::vector<std::string> rest = command->remaining();
            words.insert(words.end(), rest.begin(), rest.end());
            return HandOver("vorla3d-cli-tools", words);
        }
    if (WritesVideo(render))
        return HandOver("vorla3d-cli-video", std::vector<std::string>(argv + 1, argv + argc));
    return Finish(RunRender(render));
}
