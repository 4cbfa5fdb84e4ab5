#include "cli/page_command.h"

#include "cli/stop_watch.h"
#include "io/file_extension.h"
#include "knot/analysis/knot_analysis.h"
#include "knot/analysis/knot_solver.h"

#include "mesh/web_page_scene.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>
#include <filesystem>

namespace vorla {

void AddPageFlags(CLI::App& command, PageFlags& f) {
    AddCurveFlags(command, f.curve);
    command.add_option("-o,--output", f.output, "Web page file: .html or .htm");
    command.add_flag("--tube", f.tube, "Draw the lit tube of the printable model");
}

std::optional<CliError> RunPage(const PageFlags& f) {
    if (f.output.empty())
        return CliError{CliError::Usage, "-o: name the web page file (.html)"};
    const std::string ext = LowerExtension(f.output);
    if (ext != ".html" && ext != ".htm")
        return CliError{CliError::Usage,
                        "-o: \"" + f.output + "\": the file name must end in .html or .htm"};

    OneFileStops stops(f.output);
    CurveInput input;
    if (std::optional<CliError> error = ReadCurveInput(f.curve, input, PictureUse::Ignore))
        return error;
    if (std::optional<CliError> error = CheckDrawableAmplitudes(f.curve, input.scene, "a page"))
        return error;
    const WebPageContent page = WebPageOfScene(
        input.scene, f.tube, std::filesystem::path(f.curve.sceneFile).stem().string(), SolveKnot);
    if (const Status checked = CheckWebPageContent(page); !checked) {
        // A tube that cannot be made is most often a curve that runs back
        // over itself or whose strands lie on each other: said as mesh says it.
        const KnotAnalysis curve = CheckCurve(KnotCurveOf(input.scene));
        const bool strandsMeet =
            curve.status == KnotStatus::Repeats || curve.status == KnotStatus::MeetsItself;
        return CliError{CliError::Failure,
                        f.output + ": no page: " +
                            (f.tube && page.positions.empty() && strandsMeet
                                 ? "there is no tube to draw: " + curve.reason +
                                       "; without --tube the page draws the curve as a line"
                                 : checked.error)};
    }
    if (const Status written = stops.Write(WebPageHtml(page)); !written)
        return CliError{CliError::Failure, f.output + ": " + written.error};
    if (input.scene.hasImage)
        std::fprintf(stderr, "vorla3d-cli: warning: the page shows the background colour, not "
                             "the scene's background picture\n");
    return std::nullopt;
}

} // namespace vorla
