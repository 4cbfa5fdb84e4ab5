#include "cli/knot_command.h"

#include "cli/census_command.h"
#include "cli/stop_watch.h"
#include "io/point_file.h"
#include "knot/analysis/knot_analysis.h"
#include "knot/analysis/polyline_analysis.h"
#include "knot/words/knot_report.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

namespace vorla {

void AddKnotFlags(CLI::App& command, KnotFlags& f) {
    AddCurveFlags(command, f.curve);
    command.add_option("--points", f.pointsFile,
                       "Name the closed curve through the points of this text file instead: "
                       "a line \"x y z\" a point, the last joined to the first");
    command.add_flag("--json", f.json, "Print the result as JSON");
    command.add_flag("--csv", f.census.csv, "Print a census as CSV");
    command.add_flag("--census", f.census.census,
                     "List every knot type among pairwise coprime frequencies up to "
                     "--max-frequency, over every chamber of the phases dx, dy (dz = 0)");
    command.add_option("--max-frequency", f.census.maxFrequency,
                       "Census: largest frequency (default 7)");
    command.add_option("--threads", f.census.threads, "Census: threads (default: every core)");
    command.add_option("--shard", f.census.shard,
                       "Census: analyse only part I of N (I/N), balanced by expected cost");
    command.add_option("--output", f.census.outputDir,
                       "Census: keep each finished triple in this folder (JSON Lines)");
    command.add_flag("--resume", f.census.resume,
                     "Census: go on from the triples already in the --output folder");
    // Taken only to say why it is gone.
    command.add_option("--phase-steps", f.phaseSteps)->group("");
    command
        .add_option("--census-merge", f.census.mergeDirs,
                    "Merge the census parts in these folders into one census")
        ->expected(1, -1);
}

std::optional<CliError> RunKnot(const KnotFlags& f) {
    if (f.json && f.census.csv)
        return CliError{CliError::Usage, "--json and --csv: choose one"};
    if (f.phaseSteps)
        return CliError{CliError::Usage,
                        "--phase-steps: the census no longer samples a grid of phases; it "
                        "analyses every chamber between the walls where strands meet, exactly"};
    if (f.pointsFile && (f.census.census || !f.census.mergeDirs.empty()))
        return CliError{CliError::Usage,
                        std::string("--points and ") +
                            (f.census.census ? "--census" : "--census-merge") +
                            ": a census is of Lissajous curves, not of a curve through points; "
                            "choose one"};
    if (f.pointsFile && f.pointsFile->empty())
        return CliError{CliError::Usage, "--points: give the file of points (an empty name)"};
    if (f.census.census || !f.census.mergeDirs.empty()) {
        CensusFlags census = f.census;
        census.json = f.json;
        return RunCensusCommand(census);
    }
    if (f.census.csv)
        return CliError{CliError::Usage, "--csv: only a census prints CSV"};
    if (!f.census.shard.empty() || !f.census.outputDir.empty() || f.census.resume)
        return CliError{CliError::Usage, "--shard, --output and --resume: only for a census"};

    StopWatch stops;
    stops.EndAtOnce("nothing printed");
    std::optional<KnotAnalysis> analysis;
    if (f.pointsFile) {
        const CurveFlags& c = f.curve;
        if (!c.sceneFile.empty() || !c.amplitude.empty() || !c.frequency.empty() ||
            !c.phase.empty() || !c.axes.empty())
            return CliError{CliError::Usage, "--points: the file gives the whole curve; leave out "
                                             "the scene file, --amplitude, --frequency, --phase "
                                             "and --axes"};
        Result<std::vector<Point3>> points = ReadPointFile(*f.pointsFile);
        if (!points)
            return CliError{CliError::Failure, "--points: " + points.error()};
        Result<KnotAnalysis> named = AnalyzePolyline(*points);
        if (!named)
            return CliError{CliError::Failure, *f.pointsFile + ": " + named.error()};
        analysis = std::move(*named);
    } else {
        CurveInput input;
        if (std::optional<CliError> error = ReadCurveInput(f.curve, input, PictureUse::Ignore))
            return error;
        analysis = AnalyzeKnot(KnotCurveOf(input.scene));
    }
    const std::string report =
        f.json ? KnotReportJson(*analysis) + "\n" : KnotReportText(*analysis);
    const StopWatch::Writing printing(stops); // the report whole or not at all
    std::fputs(report.c_str(), stdout);
    std::fflush(stdout);
    return std::nullopt;
}

} // namespace vorla
