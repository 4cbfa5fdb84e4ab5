// vorla3d-cli: the scene drawn without a display.
//
// Pictures are drawn here; knot runs in vorla3d-cli-knot, mesh, diagram,
// atlas and page in vorla3d-cli-tools, and videos in vorla3d-cli-video, which
// this program hands them to, so that the libraries only they need (Regina,
// FLINT, cairo, the codecs and theirs) are not loaded for every picture.
#include "cli/render_command.h"

#include "cli/command_line.h"
#include "cli/command_table.h"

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
    CLI::App* renderCommand = app.add_subcommand("render", kRenderDescription);
    AddRenderFlags(*renderCommand, render);

    // Their flags are read by the helper that runs them: everything after the name goes there.
    std::vector<CLI::App*> forwarded;
    for (const HandedCommand& handed : kHandedCommands) {
        CLI::App* command = app.add_subcommand(handed.name, std::string(handed.description) +
                                                                " (--help for its flags)");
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
            return HandOver(FindHandedCommand(command->get_name().c_str())->helper, words);
        }
    if (WritesVideo(render))
        return HandOver("vorla3d-cli-video", std::vector<std::string>(argv + 1, argv + argc));
    return Finish(RunRender(render));
}
