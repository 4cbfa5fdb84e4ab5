#include "cli/curve_flags.h"

#include "cli/value_parsers.h"
#include "curve/lissajous_curve.h"
#include "io/regular_file.h"
#include "io/scene_file.h"
#include "scene/number_text.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>

namespace vorla {

namespace {

CliError BadValue(const char* flag, const std::string& value, const char* expected) {
    return {CliError::Usage,
            std::string(flag) + ": expected " + expected + ", got \"" + value + "\""};
}

std::string Number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string Triple(const std::array<double, 3>& v) {
    return Number(v[0]) + "," + Number(v[1]) + "," + Number(v[2]);
}

} // namespace

void AddCurveFlags(CLI::App& app, CurveFlags& f) {
    const Scene d;
    app.add_option("scene", f.sceneFile, "Scene file (*.vorla) to start from; default: File > New");
    app.add_option("--amplitude", f.amplitude,
                   "Amplitudes A,B,C in percent of the unit size (default " + Triple(d.amplitude) +
                       ")");
    app.add_option("--frequency", f.frequency,
                   "Frequencies x,y,z (default " + Triple(d.frequency) + ")");
    app.add_option("--phase", f.phase,
                   "Phases dx,dy,dz in degrees (default " + Triple(d.phase) + ")");
    app.add_option("--z-term", f.zTerms,
                   "An extra term of z, AMPLITUDE,FREQUENCY,PHASE (percent, a whole number from "
                   "1, degrees): z gains AMPLITUDE cos(FREQUENCY t + PHASE); repeat it for up to " +
                       std::to_string(kMaxZTerms) +
                       " terms; they replace the scene file's, \"none\" takes them away")
        ->type_name("A,F,P");
    app.add_option("--axes", f.axes, "Axes that are on, e.g. xy, or none (default xyz)");
    app.add_option("--start-colour", f.startColour,
                   "Gradient start colour #rrggbb (default #ffffff)");
    app.add_option("--mid-colour", f.midColour,
                   "Gradient midpoint colour #rrggbb (default #ffffff)");
    app.add_option("--background", f.background,
                   "Background colour #rrggbb, or a JPEG or PNG picture file (default #000000)");
    app.add_option("--repeat", f.repeat, "Gradient repeats, a whole number from 1 (default 1)");
    app.add_option("--width", f.width, "Curve width in pixels, a whole number from 1 (default 1)");
    app.add_flag("--ribbon", f.ribbon, "Draw a flat ribbon instead of a line");
    app.add_flag("--line", f.line, "Draw a line even where the scene file has a ribbon");
    app.add_option("--rotate", f.rotate, "View rotation rx,ry,rz in degrees (default 0,0,0)");
    app.add_option("--distance", f.distance,
                   "Camera distance, negative in front of the camera (default " +
                       Number(d.distance) + ")");
}

namespace {

// The curve flags' values, each checked; the unset ones empty.
struct CurveFlagValues {
    std::optional<std::array<double, 3>> amplitude, frequency, phase, rotate;
    std::optional<std::array<bool, 3>> axes;
    std::optional<std::uint32_t> start, mid, backgroundColour;
    std::optional<std::int32_t> repeat, width;
    std::optional<double> distance;
    std::optional<ZTerms> zTerms;
};

// The --z-term values: each three finite numbers with a whole frequency from
// 1, at most kMaxZTerms of them, or "none" alone.
std::optional<CliError> ParseZTerms(const std::vector<std::string>& texts,
                                    std::optional<ZTerms>& terms) {
    if (texts.empty())
        return std::nullopt;
    terms.emplace();
    if (texts.size() == 1 && texts[0] == "none")
        return std::nullopt;
    if (texts.size() > kMaxZTerms)
        return CliError{CliError::Usage, "--z-term: at most " + std::to_string(kMaxZTerms) +
                                             " terms, got " + std::to_string(texts.size())};
    for (const std::string& text : texts) {
        const std::optional<std::array<double, 3>> v = ParseTriple(text);
        if (!v)
            return BadValue("--z-term", text,
                            "AMPLITUDE,FREQUENCY,PHASE (or none, alone): three numbers");
        const std::optional<long> whole = WholeFrequency((*v)[1]);
        if (!whole || *whole < 1 || double(*whole) != (*v)[1])
            return BadValue("--z-term", text, "a frequency that is a whole number from 1");
        terms->Add({(*v)[0], (*v)[1], (*v)[2]});
    }
    return std::nullopt;
}

std::optional<CliError> CheckCurveFlags(const CurveFlags& f, CurveFlagValues& v) {
    if (!f.amplitude.empty() && !(v.amplitude = ParseTriple(f.amplitude)))
        return BadValue("--amplitude", f.amplitude, "three numbers A,B,C");
    if (!f.frequency.empty() && !(v.frequency = ParseTriple(f.frequency)))
        return BadValue("--frequency", f.frequency, "three numbers x,y,z");
    if (!f.phase.empty() && !(v.phase = ParseTriple(f.phase)))
        return BadValue("--phase", f.phase, "three numbers dx,dy,dz in degrees");
    if (!f.rotate.empty() && !(v.rotate = ParseTriple(f.rotate)))
        return BadValue("--rotate", f.rotate, "three numbers rx,ry,rz in degrees");
    if (!f.axes.empty() && !(v.axes = ParseAxes(f.axes)))
        return BadValue("--axes", f.axes, "letters of xyz, each once, or none");
    if (!f.startColour.empty() && !(v.start = ParseColour(f.startColour)))
        return BadValue("--start-colour", f.startColour, "a colour #rrggbb");
    if (!f.midColour.empty() && !(v.mid = ParseColour(f.midColour)))
        return BadValue("--mid-colour", f.midColour, "a colour #rrggbb");
    if (!f.background.empty() && LooksLikeColour(f.background) &&
        !(v.backgroundColour = ParseColour(f.background)))
        return BadValue("--background", f.background, "a colour #rrggbb or a JPEG file");
    if (!f.repeat.empty() && (!(v.repeat = ParseInteger(f.repeat)) || *v.repeat < 1))
        return BadValue("--repeat", f.repeat, "a whole number from 1");
    if (!f.width.empty() && (!(v.width = ParseInteger(f.width)) || *v.width < 1))
        return BadValue("--width", f.width, "a whole number from 1");
    if (!f.distance.empty() && !(v.distance = ParseNumber(f.distance)))
        return BadValue("--distance", f.distance, "a number");
    if (f.ribbon && f.line)
        return CliError{CliError::Usage, "--ribbon and --line: choose one"};
    return ParseZTerms(f.zTerms, v.zTerms);
}

// The scene file, its values within the limits of the flags that set them,
// and, for a command that draws, the picture it names beside it.
std::optional<CliError> ReadSceneFile(const std::string& sceneFile, PictureUse use, Scene& scene,
                                      std::string& picture) {
    std::string termsProblem;
    Result<Scene> read = ReadScene(sceneFile, &termsProblem);
    if (!read)
        return CliError{CliError::Failure, sceneFile + ": " + read.error()};
    if (!termsProblem.empty())
        std::fprintf(stderr, "vorla3d-cli: %s: %s; its z terms were not read, the curve has none\n",
                     sceneFile.c_str(), termsProblem.c_str());
    scene = std::move(*read);
    const auto badField = [&](const char* field, const std::string& value, const char* flag,
                              const char* expected) {
        return CliError{CliError::Failure, sceneFile + ": its " + field + " " + value + " is not " +
                                               expected + " (as " + flag + " takes)"};
    };
    if (scene.gradientRepeat < 1)
        return badField("gradient repeat", std::to_string(scene.gradientRepeat), "--repeat",
                        "a whole number from 1");
    if (scene.curveWidth < 1)
        return badField("curve width", std::to_string(scene.curveWidth), "--width",
                        "a whole number from 1");
    for (const double v : scene.amplitude)
        if (!std::isfinite(v))
            return badField("amplitude", Number(v), "--amplitude", "a finite number");
    for (const ZTerm& t : scene.zTerms)
        if (!std::isfinite(t.amplitude) || !std::isfinite(t.phase) ||
            !WholeFrequency(t.frequency) || t.frequency < 1)
            return badField("z term",
                            Number(t.amplitude) + "," + Number(t.frequency) + "," + Number(t.phase),
                            "--z-term", "three finite numbers with a whole frequency from 1");
    if (scene.hasImage && (scene.imageWidth < 0 || scene.imageHeight < 0))
        return badField("picture size",
                        std::to_string(scene.imageWidth) + " x " +
                            std::to_string(scene.imageHeight),
                        "--background", "a size of 0 or more");
    // Commands that never draw never look at the picture's name.
    if (scene.hasImage && use == PictureUse::Draw) {
        // A scene names its picture by bare file name, beside the scene.
        if (!IsBareFileName(scene.imagePath))
            return CliError{CliError::Failure, sceneFile + ": the background picture it names (\"" +
                                                   scene.imagePath +
                                                   "\") is not a file beside the scene"};
        picture = (std::filesystem::path(sceneFile).parent_path() / scene.imagePath).string();
    }
    return std::nullopt;
}

// The flags' values over the scene's; a background colour or picture flag
// replaces the scene's picture.
void ApplyCurveFlags(const CurveFlags& f, const CurveFlagValues& v, Scene& scene,
                     std::string& picture) {
    if (v.amplitude)
        scene.amplitude = *v.amplitude;
    if (v.frequency)
        scene.frequency = *v.frequency;
    if (v.phase)
        scene.phase = *v.phase;
    if (v.axes)
        scene.axisEnabled = *v.axes;
    if (v.zTerms)
        scene.zTerms = *v.zTerms;
    if (v.start)
        scene.startColour = *v.start;
    if (v.mid)
        scene.midColour = *v.mid;
    if (v.repeat)
        scene.gradientRepeat = *v.repeat;
    if (v.width)
        scene.curveWidth = *v.width;
    if (v.rotate) {
        scene.rotationX = (*v.rotate)[0];
        scene.rotationY = (*v.rotate)[1];
        scene.rotationZ = (*v.rotate)[2];
    }
    if (v.distance)
        scene.distance = *v.distance;
    if (f.ribbon || f.line)
        scene.ribbon = f.ribbon;
    if (v.backgroundColour) {
        scene.backgroundColour = *v.backgroundColour;
        scene.hasImage = false;
        picture.clear();
    } else if (!f.background.empty()) {
        picture = f.background;
        scene.hasImage = true;
        scene.imagePath = std::filesystem::path(f.background).filename().string();
    }
}

} // namespace

std::optional<CliError> ReadCurveInput(const CurveFlags& f, CurveInput& input, PictureUse use) {
    // Every flag is checked before any file is read.
    CurveFlagValues values;
    if (std::optional<CliError> error = CheckCurveFlags(f, values))
        return error;
    Scene scene;
    std::string picture;
    if (!f.sceneFile.empty())
        if (std::optional<CliError> error = ReadSceneFile(f.sceneFile, use, scene, picture))
            return error;
    ApplyCurveFlags(f, values, scene, picture);
    std::error_code ignored;
    if (!picture.empty() && use == PictureUse::Draw) {
        const std::string where =
            (f.background.empty() ? f.sceneFile + ": the background picture " : "") + picture;
        if (const Status file = CheckOrdinaryFile(picture); !file)
            return CliError{CliError::Failure, where + ": " + file.error};
        if (!std::filesystem::exists(picture, ignored))
            return CliError{CliError::Failure, where + ": no such picture file"};
    }
    input.scene = std::move(scene);
    input.picturePath = use == PictureUse::Draw ? std::move(picture) : std::string();
    return std::nullopt;
}

std::optional<CliError> CheckDrawableAmplitudes(const CurveFlags& flags, const Scene& scene,
                                                const std::string& what) {
    constexpr double kMaxDrawnAmplitude = 1e30;
    for (const double a : scene.amplitude)
        if (!(std::abs(a) <= kMaxDrawnAmplitude))
            return CliError{flags.amplitude.empty() ? CliError::Failure : CliError::Usage,
                            (flags.amplitude.empty() ? flags.sceneFile + ": its amplitude "
                                                     : "--amplitude " + flags.amplitude + ": ") +
                                GeneralText(a) + " is beyond what " + what +
                                " draws (at most 1e30 in size)"};
    return std::nullopt;
}

} // namespace vorla
