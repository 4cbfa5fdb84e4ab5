/*
 * Searches for a smooth curve for each knot named on the command line and prints one answer a
 * knot. The flags are checked and the names resolved before the search starts, so a mistyped name
 * costs no search time. One call then handles the whole list and returns a report, from which the
 * curves found are printed first and the misses after them, not in the order typed. The first
 * curve found can also go to a scene file, written before the answers are printed.
 */
#include "cli/fourier_search_command.h"

#include "cli/command_line.h"
#include "cli/find_command.h"
#include "cli/progress_bar.h"
#include "cli/smooth_curve_text.h"
#include "cli/stop_watch.h"
#include "io/scene_file.h"
#include "knot/census/knot_finder.h"
#include "knot/fourier/fourier_search.h"
#include "knot/notation.h"
#include "scene/number_text.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <thread>

namespace vorla {

// CLI11 fills these fields when it parses, so f must outlive the parse. A flag that is not given
// leaves the default set in FourierSearchFlags; the ranges named in the help are enforced in
// RunFourierSearch.
void AddFourierSearchFlags(CLI::App& command, FourierSearchFlags& f) {
    command.add_option("knot", f.knots, "Knots to find a curve for: 3_1, \"mirror image of 5_2\"")
        ->required();
    command.add_option("--scene", f.sceneFile, "Write the first knot's curve as a scene file");
    command.add_option("--threads", f.threads, "Threads naming patterns, 0 for every core");
    command.add_option("--max-patterns", f.maxPatterns,
                       "Crossing patterns named on each shadow at most (default 2097152)");
    command.add_option("--candidates", f.candidates,
                       "Crossing patterns of a knot whose heights are solved, on each shadow "
                       "(default 48)");
    command.add_option("--max-z-frequency", f.maxZFrequency,
                       "The largest frequency of z and its terms, 1 to 30 (default 12)");
    command.add_option("--more-shadows", f.moreShadows,
                       "Shadows looked at after the first that gives a knot with terms, for "
                       "fewer (default 0)");
    command.add_flag("--json", f.json, "Print the answers as JSON, one line a knot");
}

int RunFourierSearch(const FourierSearchFlags& f) {
    if (f.threads < 0 || f.threads > 1024)
        return Finish(
            CliError{CliError::Usage, "--threads: expected 1 to 1024, or 0 for every core"});
    if (f.maxPatterns < 1)
        return Finish(CliError{CliError::Usage, "--max-patterns: expected a whole number from 1"});
    if (f.candidates < 1 || f.candidates > 10000)
        return Finish(CliError{CliError::Usage, "--candidates: expected 1 to 10000"});
    if (f.maxZFrequency < 1 || f.maxZFrequency > 30)
        return Finish(CliError{CliError::Usage, "--max-z-frequency: expected 1 to 30"});
    if (f.moreShadows < 0 || f.moreShadows > 5)
        return Finish(CliError{CliError::Usage, "--more-shadows: expected 0 to 5"});
    if (!f.sceneFile.empty() && !f.sceneFile.ends_with(".vorla"))
        return Finish(CliError{CliError::Usage,
                               "--scene " + f.sceneFile + ": the file name must end in .vorla"});
    std::vector<KnotQuery> names;
    // One name that cannot be read ends the whole run, even if the others are good. Typing 3_1
    // twice leaves one entry, so it is searched and answered once.
    for (const std::string& knot : f.knots) {
        const Result<KnotQuery> query = ParseKnotQuery(knot, KnotNameTable::BuiltIn());
        if (!query)
            return Finish(CliError{CliError::Usage, query.error()});
        // A mirror image of an amphichiral knot is the knot, and a sum is
        // the same in any order of its parts.
        if (std::none_of(names.begin(), names.end(),
                         [&](const KnotQuery& q) { return NamesQuery(q.name, *query); }))
            names.push_back(*query);
    }
    StopWatch stops;
    stops.EndAtOnce("nothing written");
    FourierSearchOptions options;
    options.patternsPerShadow = f.maxPatterns;
    // The range check above has made this positive, so the conversion to an unsigned type cannot
    // wrap.
    options.candidatesPerKnot = std::size_t(f.candidates);
    options.maxZFrequency = f.maxZFrequency;
    options.moreShadows = f.moreShadows;
    // hardware_concurrency may return 0 when the count is not known; the max turns that into one
    // thread.
    options.threads =
        f.threads > 0 ? f.threads : int(std::max(1u, std::thread::hardware_concurrency()));
    // Declared outside the block so that it outlives the progress bar, whose scope ends before
    // anything is printed.
    FourierSearchReport report;
    {
        ProgressBar bar("searching", 1000); // ends its line before the answers
        report = SearchFourierCurves(names, options, [&](long done, long total) {
            // Scaled to the bar's 1000 steps, multiplying first: 250 of 400 gives 625, where
            // dividing first would give 0 in whole numbers.
            bar.Update(done * 1000 / total);
            return true;
        });
    }
    std::string answer;
    for (const FourierFind& find : report.found) {
        if (f.json)
            answer += "{\"name\": " + JsonString(find.name) + ", \"found\": true, " +
                      CurveJsonFields(find.curve) +
                      ", \"clearance\": " + GeneralText(find.clearance, 6) + "}\n";
        else
            answer += find.name + ": " + std::to_string(find.curve.zTerms.size()) +
                      (find.curve.zTerms.size() == 1 ? " z term" : " z terms") + ", clearance " +
                      GeneralText(100.0 * find.clearance, 3) +
                      "% of the largest amplitude\n  vorla3d-cli knot " +
                      CurveFlagsText(find.curve) + "\n";
    }
    for (const std::string& name : report.notFound)
        answer += f.json ? "{\"name\": " + JsonString(name) + ", \"found\": false}\n"
                         : name + ": not found on the shadows searched (" +
                               std::to_string(report.patternsNamed) + " crossing patterns named)\n";
    // With no curve found no scene is written, and that is not an error by itself. The lambda
    // limits the guard to the write, so it has ended before a failure is reported.
    if (!f.sceneFile.empty() && !report.found.empty())
        if (const Status written =
                [&] {
                    const StopWatch::Writing writing(stops);
                    return WriteScene(SceneOfCurve(report.found.front().curve), f.sceneFile);
                }();
            !written)
            return Finish(CliError{CliError::Failure, f.sceneFile + ": " + written.error});
    const StopWatch::Writing printing(stops);
    std::fputs(answer.c_str(), stdout);
    std::fflush(stdout);
    // One missing knot is enough for kFindNotFound, though the curves found for the others have
    // been printed.
    return report.notFound.empty() ? 0 : kFindNotFound;
}

} // namespace vorla
