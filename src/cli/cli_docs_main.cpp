// cli_docs: vorla3d-cli's manual page and bash completion, written at build
// time from the flags the commands themselves parse, so that neither can
// drift from --help.
//   cli_docs MANUAL.1 COMPLETION.bash VERSION
#include "cli/atlas_command.h"
#include "cli/command_table.h"
#include "cli/diagram_command.h"
#include "cli/find_command.h"
#include "cli/gallery_command.h"
#include "cli/knot_command.h"
#include "cli/mesh_command.h"
#include "cli/page_command.h"
#include "cli/render_command.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace vorla;

namespace {

// Text as roff reads it: backslashes doubled, a leading dot or quote kept
// from being taken for a request, hyphens in flags as minus signs.
std::string Roff(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    if (!out.empty() && (out[0] == '.' || out[0] == '\''))
        out.insert(0, "\\&");
    return out;
}

// An option kept out of --help (group "") is kept out of the manual and the
// completion too: a retired flag that only says what replaced it.
bool Hidden(const CLI::Option& option) {
    return option.get_group().empty();
}

struct Command {
    CLI::App* app;
    std::string outputs; // the extensions -o takes
};

std::string Manual(const CLI::App& top, const std::vector<Command>& commands,
                   const std::string& version) {
    std::ostringstream m;
    m << ".TH VORLA3D\\-CLI 1 \"\" \"vorla3d-cli " << version << "\" \"User Commands\"\n"
      << ".SH NAME\nvorla3d\\-cli \\- " << Roff(top.get_description()) << "\n"
      << ".SH SYNOPSIS\n.B vorla3d\\-cli\n.I command\n.RI [ options ]\n.RI [ scene ]\n"
      << ".br\n.B vorla3d\\-cli\n.BR \\-\\-help \" | \" \\-\\-version\n"
      << ".SH DESCRIPTION\n"
      << "Draws, analyses and exports the three-dimensional Lissajous curves of Vorla 3D with "
         "no display. Every command starts from the scene file given (a\n.I .vorla\nfile the "
         "window program saves), or from the window's new scene, and changes it by its flags.\n"
      << ".SH COMMANDS\n";
    for (const Command& command : commands) {
        m << ".SS " << command.app->get_name() << "\n"
          << Roff(command.app->get_description()) << ".\n";
        for (const CLI::Option* option : command.app->get_options()) {
            if (option->get_name() == "--help" || Hidden(*option))
                continue;
            m << ".TP\n";
            std::string names = option->get_name(false, true);
            m << ".B " << Roff(names);
            if (option->get_type_size() != 0 && option->get_expected_min() != 0)
                m << " \" \" \"" << Roff(option->get_type_name()) << "\"";
            m << "\n" << Roff(option->get_description()) << "\n";
        }
    }
    m << ".SH EXIT STATUS\n"
      << ".TP\n.B 0\nDone: the file was written, or the answer printed.\n"
      << ".TP\n.B 1\nThe work failed (a file could not be read or written, a model would not "
         "print); the message names the file and the reason, and no file is left half "
         "written.\n"
      << ".TP\n.B 2\nA flag or value was wrong; the message names it.\n"
      << ".TP\n.B " << kFindNotFound
      << "\nfind: the knot was not found within the frequencies searched (or the census "
         "given); fourier-search: a knot asked for was not met on the shadows searched.\n"
      << ".TP\n.B " << kFindRuledOut
      << "\nfind with --max-frequency, --census or --all: the knot is no Lissajous knot "
         "(theory rules it out); the reason is printed. Asked for alone, a knot of the table "
         "is answered with its smooth curve and 0.\n"
      << ".TP\n.B 130, 143\nStopped by SIGINT or SIGTERM; what was being written is removed.\n"
      << ".SH ENVIRONMENT\n"
      << ".TP\n.B VORLA_TILE_SIDE\nThe side in pixels of the tiles a large picture is drawn "
         "in (for tests).\n"
      << ".SH FILES\n"
      << ".TP\n.I *.vorla\nScene files, as the window program saves them.\n"
      << ".TP\n.I vorla3d\\-cli\\-knot, vorla3d\\-cli\\-tools, vorla3d\\-cli\\-video\nThe "
         "helpers beside vorla3d\\-cli that run knot; mesh, diagram, atlas and page; and "
         "videos.\n"
      << ".SH EXAMPLES\n"
      << ".nf\nvorla3d\\-cli render \\-\\-frequency 3,2,7 \\-\\-phase 39,12,0 \\-o knot.png\n"
      << "vorla3d\\-cli knot \\-\\-frequency 3,2,7 \\-\\-phase 39,12,0\n"
      << "vorla3d\\-cli mesh \\-\\-frequency 3,2,7 \\-\\-phase 39,12,0 \\-o knot.stl\n"
      << "vorla3d\\-cli page lesson.vorla \\-o lesson.html\n.fi\n"
      << ".SH SEE ALSO\n.BR vorla3d (1)\n";
    return m.str();
}

std::string Completion(const std::vector<Command>& commands) {
    std::ostringstream c;
    std::string names;
    for (const Command& command : commands)
        names += (names.empty() ? "" : " ") + command.app->get_name();
    c << "# bash completion for vorla3d-cli, made from its commands' flags\n"
      << "_vorla3d_cli() {\n"
      << "    local cur prev words cword\n"
      << "    _init_completion || return\n"
      << "    if [[ $cword -eq 1 ]]; then\n"
      << "        COMPREPLY=($(compgen -W '" << names << " --help --version' -- \"$cur\"))\n"
      << "        return\n"
      << "    fi\n"
      << "    local flags outputs\n"
      << "    case ${words[1]} in\n";
    for (const Command& command : commands) {
        std::string flags;
        for (const CLI::Option* option : command.app->get_options())
            if (!Hidden(*option))
                for (const std::string& name : option->get_lnames())
                    flags += " --" + name;
        c << "    " << command.app->get_name() << ") flags='" << flags.substr(1) << "'; outputs='"
          << command.outputs << "' ;;\n";
    }
    c << "    *) return ;;\n"
      << "    esac\n"
      << "    case $prev in\n"
      << "    -o | --output)\n"
      << "        if [[ -n $outputs ]]; then\n"
      << "            _filedir \"@(${outputs// /|})\"\n"
      << "        else\n"
      << "            _filedir -d\n"
      << "        fi\n"
      << "        return ;;\n"
      << "    --background) _filedir '@(jpg|jpeg|png)'; return ;;\n"
      << "    esac\n"
      << "    if [[ $cur == -* ]]; then\n"
      << "        COMPREPLY=($(compgen -W \"$flags\" -- \"$cur\"))\n"
      << "    else\n"
      << "        _filedir vorla\n"
      << "    fi\n"
      << "}\n"
      << "complete -F _vorla3d_cli vorla3d-cli\n";
    return c.str();
}

bool Write(const char* path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::fprintf(stderr, "cli_docs: %s: cannot write\n", path);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: cli_docs MANUAL.1 COMPLETION.bash VERSION\n");
        return 2;
    }
    CLI::App app("Vorla 3D on the command line: three-dimensional Lissajous curves and knots, "
                 "drawn without a display.",
                 "vorla3d-cli");
    RenderFlags render;
    KnotFlags knot;
    FindFlags find;
    MeshFlags mesh;
    DiagramFlags diagram;
    AtlasFlags atlas;
    PageFlags page;
    GalleryFlags gallery;
    std::vector<Command> commands;
    const auto add = [&](const char* name, const char* description, const char* outputs,
                         auto addFlags, auto& flags) {
        CLI::App* command = app.add_subcommand(name, description);
        addFlags(*command, flags);
        commands.push_back({command, outputs});
    };
    add("render", kRenderDescription, kRenderOutputs, AddRenderFlags, render);
    const auto handed = [](const char* name) { return FindHandedCommand(name); };
    add("knot", handed("knot")->description, handed("knot")->outputs, AddKnotFlags, knot);
    add("find", handed("find")->description, handed("find")->outputs, AddFindFlags, find);
    add("mesh", handed("mesh")->description, handed("mesh")->outputs, AddMeshFlags, mesh);
    add("diagram", handed("diagram")->description, handed("diagram")->outputs, AddDiagramFlags,
        diagram);
    add("atlas", handed("atlas")->description, handed("atlas")->outputs, AddAtlasFlags, atlas);
    add("page", handed("page")->description, handed("page")->outputs, AddPageFlags, page);
    add("gallery", handed("gallery")->description, handed("gallery")->outputs, AddGalleryFlags,
        gallery);
    return Write(argv[1], Manual(app, commands, argv[3])) && Write(argv[2], Completion(commands))
               ? 0
               : 1;
}
