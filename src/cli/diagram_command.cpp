#include "cli/diagram_command.h"

#include "cli/stop_watch.h"
#include "diagram/table_diagram.h"
#include "io/file_extension.h"
#include "knot/analysis/knot_analysis.h"
#include "knot/words/identity_report.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace vorla {

void AddDiagramFlags(CLI::App& command, DiagramFlags& f) {
    AddCurveFlags(command, f.curve);
    command.add_option("-o,--output", f.output, "Diagram file: .svg, .pdf or .png");
    command.add_option("--page-size", f.style.pageSize, "Page side in points (default 500)");
    command.add_option("--line-width", f.style.lineWidth, "Line width in points (default 3)");
    command.add_flag("--colours", f.style.gradient, "Draw in the gradient colours, not black");
    command.add_flag("--transparent", f.style.transparent, "No white page behind the diagram");
    command.add_flag("--numbers", f.style.numbers, "Number the crossings along the Gauss code");
    command.add_flag("--simplified", f.simplified,
                     "Draw the knot as a table draws it: its diagram with the fewest crossings "
                     "found, not the curve's projection");
}

namespace {

std::optional<CliError> WriteSimplified(const DiagramFlags& f, const KnotAnalysis& analysis,
                                        OneFileStops& stops) {
    if (!analysis.identity || !analysis.identity->invariants.error.empty())
        return CliError{CliError::Failure,
                        "--simplified: the knot's diagram was not simplified: " +
                            (analysis.identity ? analysis.identity->invariants.error
                                               : "it has too many crossings")};
    const Result<TableDrawing> drawing = DrawAsTable(analysis.identity->invariants.simplified);
    if (!drawing)
        return CliError{CliError::Failure,
                        "--simplified: no drawing as in a table: " +
                            (analysis.identity->invariants.simplifiedCrossings == 0
                                 ? std::string("the knot is the unknot, with no crossings")
                                 : drawing.error())};
    const DiagramDrawing drawn = EncodeTableDiagram(f.output, *drawing, f.style);
    const Status written = drawn ? stops.Write(*drawn) : drawn.status();
    if (!written.ok)
        return CliError{CliError::Failure, f.output + ": " + written.error};
    return std::nullopt;
}

} // namespace

std::optional<CliError> RunDiagram(const DiagramFlags& f) {
    if (f.output.empty())
        return CliError{CliError::Usage, "-o: name the diagram file (.svg, .pdf or .png)"};
    const std::string ext = LowerExtension(f.output);
    if (ext != ".svg" && ext != ".pdf" && ext != ".png")
        return CliError{CliError::Usage,
                        "-o: \"" + f.output + "\": the file name must end in .svg, .pdf or .png"};
    if (!(f.style.pageSize >= 16.0 && f.style.pageSize <= 10000.0))
        return CliError{CliError::Usage, "--page-size: expected 16 to 10000 points"};
    if (!(f.style.lineWidth > 0.0 && f.style.lineWidth <= f.style.pageSize / 20.0))
        return CliError{CliError::Usage,
                        "--line-width: expected above 0 and at most a 20th of the page"};

    if (f.simplified && f.style.gradient)
        return CliError{CliError::Usage,
                        "--colours: the knot as a table draws it has no gradient; drop --colours "
                        "or --simplified"};

    OneFileStops stops(f.output);
    CurveInput input;
    if (std::optional<CliError> error = ReadCurveInput(f.curve, input, PictureUse::Ignore))
        return error;
    const KnotAnalysis analysis = AnalyzeKnot(KnotCurveOf(input.scene));
    if (!analysis.diagram)
        return CliError{CliError::Failure, "no diagram: " + analysis.reason};
    // A printed page names its knot above the drawing.
    DiagramFlags titled = f;
    if (ext == ".pdf" && analysis.identity)
        titled.style.title = IdentitySentence(*analysis.identity);
    if (f.simplified)
        return WriteSimplified(titled, analysis, stops);
    const DiagramDrawing drawn = EncodeKnotDiagram(f.output, analysis, input.scene, titled.style);
    const Status written = drawn ? stops.Write(*drawn) : drawn.status();
    if (!written.ok)
        return CliError{CliError::Failure, f.output + ": " + written.error};
    if (const std::string warning = DiagramColourWarning(input.scene, f.style); !warning.empty())
        std::fprintf(stderr, "vorla3d-cli: warning: %s\n", warning.c_str());
    return std::nullopt;
}

} // namespace vorla
