#pragma once

#include <span>

namespace vorla {

// The commands vorla3d-cli hands to a helper program, which loads the
// libraries the command needs and no others: the one list both sides read,
// so that their names and descriptions agree.
struct HandedCommand {
    const char* name;
    const char* helper; // the program that runs it, beside vorla3d-cli
    const char* description;
    const char* outputs; // the extensions its -o takes (for completion); "": a folder
};

// vorla3d-cli's own command.
inline constexpr const char* kRenderDescription =
    "Draw the scene into a PNG or BMP picture, a numbered frame sequence, an animated GIF, or "
    "an MP4 or WebM video";
inline constexpr const char* kRenderOutputs = "png bmp gif mp4 webm";

inline constexpr HandedCommand kHandedCommands[] = {
    {"knot", "vorla3d-cli-knot",
     "Tell whether the curve is a knot and which: status, crossings, phase margin, strand "
     "clearance, determinant, polynomials, names, chirality; or a census",
     ""}, // its --output is a folder
    {"find", "vorla3d-cli-knot",
     "Find the smallest frequencies and phases that give a knot, or say why no Lissajous curve "
     "gives it",
     ""},
    {"fourier-search", "vorla3d-cli-tools",
     "Find a smooth curve for any knot: a Lissajous shadow with z terms added, solved for the "
     "knot's crossings",
     ""},
    {"mesh", "vorla3d-cli-tools",
     "Write a watertight tube model of the curve for 3-D printing (STL, OBJ, glTF or 3MF), "
     "refusing one whose strands would fuse",
     "stl obj glb gltf 3mf"},
    {"diagram", "vorla3d-cli-tools",
     "Draw the knot diagram with the under-strands broken, or the knot as a table draws it "
     "(SVG, PDF or PNG)",
     "svg pdf png"},
    {"atlas", "vorla3d-cli-tools",
     "Draw the phase map of a frequency triple: every chamber of the (dx, dy) phases coloured "
     "by its knot type (SVG, PDF, PNG or JSON)",
     "svg pdf png json"},
    {"page", "vorla3d-cli-tools",
     "Write one self-contained web page (HTML with WebGL) that draws the curve, to turn with "
     "the mouse in any browser",
     "html htm"},
    {"gallery", "vorla3d-cli-tools",
     "Write the census as a static site to browse offline: a card for every knot type with its "
     "pictures, and a page for each with its phase maps",
     ""}, // its -o is a folder
    {"smooth-table", "vorla3d-cli-tools",
     "Write one web page of every knot of the table as a smooth curve: its table drawing, the "
     "curve, its formula, Lissajous or with z terms",
     ""}, // its -o is a folder
};

// The command's entry, or nothing.
constexpr const HandedCommand* FindHandedCommand(const char* name) {
    for (const HandedCommand& command : kHandedCommands) {
        const char *a = command.name, *b = name;
        while (*a && *a == *b)
            ++a, ++b;
        if (*a == *b)
            return &command;
    }
    return nullptr;
}

} // namespace vorla
