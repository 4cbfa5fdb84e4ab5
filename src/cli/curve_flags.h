#pragma once

#include "cli/cli_error.h"
#include "scene/scene.h"

#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace vorla {

// The flags every command that shows the curve takes: an optional scene file,
// then single values over it, each in the units of its field.
struct CurveFlags {
    std::string sceneFile;
    std::string amplitude, frequency, phase, axes;
    std::string startColour, midColour, background;
    std::string repeat, width, rotate, distance;
    std::vector<std::string> zTerms; // each AMPLITUDE,FREQUENCY,PHASE, or "none"
    bool ribbon = false;
    bool line = false;
};

void AddCurveFlags(CLI::App& app, CurveFlags& flags);

// The scene the flags describe. `picturePath` becomes the file of the
// background picture to show (beside the scene file for a scene's own
// picture), or empty for none.
struct CurveInput {
    Scene scene;
    std::string picturePath;
};
// Whether the command draws the scene's background picture: one that only
// uses the curve (a model, a knot, a diagram) does not need it to exist.
enum class PictureUse { Draw, Ignore };
std::optional<CliError> ReadCurveInput(const CurveFlags& flags, CurveInput& input, PictureUse use);

// Pictures and pages draw in single-precision numbers, as the window does:
// an amplitude beyond 1e30 would draw nothing, so it is refused, naming the
// flag or the scene file. `what`: "a picture", "a page".
std::optional<CliError> CheckDrawableAmplitudes(const CurveFlags& flags, const Scene& scene,
                                                const std::string& what);

} // namespace vorla
