#include "cli/find_command.h"

#include "cli/census_file.h"
#include "cli/command_line.h"
#include "cli/progress_bar.h"
#include "cli/smooth_curve_text.h"
#include "cli/stop_watch.h"
#include "io/scene_file.h"
#include "knot/census/knot_census.h"
#include "knot/census/knot_finder.h"
#include "knot/census/phase_map.h"
#include "knot/fourier/smooth_knot_table.h"
#include "knot/notation.h"
#include "scene/number_text.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>

#include <cstdio>

namespace vorla {

namespace {

// A phase as typed back: four decimals are far inside any chamber wider
// than a thousandth of a degree; narrower ones keep every digit.
// The phase as found and set (ShownPhase), in the fewest digits that read back the same.
std::string PhaseText(double degrees, double inradius) {
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, ShownPhase(degrees, inradius));
    return std::string(text, end.ptr);
}

std::string Triple(const std::array<int, 3>& n) {
    return std::to_string(n[0]) + "," + std::to_string(n[1]) + "," + std::to_string(n[2]);
}

// "frequency": [...], "phase": [...], "margin", "chambers", "area".
std::string PlaceFields(const KnotPlace& place) {
    return "\"frequency\": [" + std::to_string(place.frequency[0]) + ", " +
           std::to_string(place.frequency[1]) + ", " + std::to_string(place.frequency[2]) +
           "], \"phase\": [" + PhaseText(place.phase.dx, place.inradiusDegrees) + ", " +
           PhaseText(place.phase.dy, place.inradiusDegrees) +
           ", 0], \"margin\": " + GeneralText(place.inradiusDegrees, 6) +
           ", \"chambers\": " + std::to_string(place.chambers) +
           ", \"area\": " + GeneralText(place.area, 10);
}

// `scope`: what the chambers and share are of ("this triple").
std::string PlaceText(const std::string& name, const KnotPlace& place, const std::string& scope) {
    const std::string phase = PhaseText(place.phase.dx, place.inradiusDegrees) + "," +
                              PhaseText(place.phase.dy, place.inradiusDegrees) + ",0";
    return name + ": frequency " + Triple(place.frequency) + ", phase " + phase + " (" +
           GeneralText(place.inradiusDegrees, 3) + " degrees from the nearest wall; " +
           std::to_string(place.chambers) + " chambers " + scope + ", " +
           GeneralText(100.0 * place.area, 3) +
           "% of phase space)\n  vorla3d-cli knot --frequency " + Triple(place.frequency) +
           " --phase " + phase + "\n";
}

// The census file's place of the knot: its type's representative, when its
// frequencies are within `bound` (when given). `censusBound` is set to the
// census's own bound.
Result<std::optional<KnotPlace>> PlaceInCensus(const std::string& path, const KnotQuery& query,
                                               std::optional<int> bound, int& censusBound) {
    const Result<CensusFile> census = ReadCensusFile(path);
    if (!census)
        return Status::Failure("--census: " + census.error());
    censusBound = census->maxFrequency;
    for (const CensusFileType& type : census->types)
        if (NamesQuery(type.name, query)) {
            if (bound && *std::max_element(type.frequency.begin(), type.frequency.end()) > *bound)
                return std::optional<KnotPlace>(); // its smallest triple lies beyond the bound
            // Its share of the census's phase space, each triple's torus
            // counting 1 of the census's triples.
            return std::optional(
                KnotPlace{type.frequency,
                          {type.phase[0], type.phase[1]},
                          type.margin,
                          int(type.chambers),
                          census->triples > 0 ? type.area / double(census->triples) : 0.0});
        }
    return std::optional<KnotPlace>();
}

// The table's curves of the knot, the printable first: after why it is not
// a Lissajous knot, when theory says so.
std::string SmoothAnswer(const std::string& asked, const std::string& name,
                         const std::vector<const SmoothKnot*>& curves,
                         const std::optional<std::string>& notLissajous, bool json) {
    const auto describe = [](const SmoothKnot& k) {
        return std::string(k.Lissajous()
                               ? "a Lissajous curve"
                               : "a Fourier curve with " + std::to_string(k.curve.zTerms.size()) +
                                     (k.curve.zTerms.size() == 1 ? " z term" : " z terms")) +
               ", clearance " + GeneralText(100.0 * k.clearance, 3) + "% of the largest amplitude" +
               (k.clearance < kPrintableClearance ? " (too thin to print as a thick tube)" : "") +
               (k.reflected ? " (its knot's curve upside down: the polynomials do not tell the "
                              "two apart)"
                            : "");
    };
    const auto fields = [](const SmoothKnot& k) {
        return CurveJsonFields(k.curve) + ", \"clearance\": " + GeneralText(k.clearance, 6) +
               ", \"reflected\": " + (k.reflected ? "true" : "false");
    };
    if (json) {
        std::string text =
            "{\"name\": " + JsonString(name) + ", \"found\": true, " + fields(*curves.front());
        if (notLissajous)
            text += ", \"reason\": " + JsonString(*notLissajous);
        text += ", \"curves\": [";
        for (std::size_t i = 0; i < curves.size(); ++i)
            text += (i ? ", {" : "{") + fields(*curves[i]) + "}";
        return text + "]}\n";
    }
    std::string text = asked + (notLissajous ? *notLissajous + "\n" : "");
    for (const SmoothKnot* k : curves)
        text +=
            name + ": " + describe(*k) + "\n  vorla3d-cli knot " + CurveFlagsText(k->curve) + "\n";
    return text;
}

} // namespace

void AddFindFlags(CLI::App& command, FindFlags& f) {
    command
        .add_option("knot", f.knot,
                    "The knot: 5_2, 10a_75, 13ah_1989, \"mirror image of 7_4\", \"5_2 # 5_2\"")
        ->required();
    command.add_option("--max-frequency", f.maxFrequency,
                       "Search triples up to this largest frequency (default 10)");
    command.add_option("--census", f.censusFile,
                       "Answer from this census file (knot --census --json) at once");
    command.add_option("--scene", f.sceneFile, "Write the curve found as a scene file (*.vorla)");
    command.add_flag("--json", f.json, "Print the answer as JSON");
    command.add_flag("--all", f.all, "List every triple up to --max-frequency that gives it");
}

int RunFind(const FindFlags& f) {
    if (f.maxFrequency && (*f.maxFrequency < 1 || *f.maxFrequency > 40))
        return Finish(
            CliError{CliError::Usage, "--max-frequency: " + std::to_string(*f.maxFrequency) +
                                          " is outside 1 to 40"});
    int maxFrequency = f.maxFrequency.value_or(FindFlags::kDefaultMaxFrequency);
    if (f.all && !f.censusFile.empty())
        return Finish(CliError{CliError::Usage, "--all searches every triple; a census file holds "
                                                "one place a type: choose one"});
    StopWatch stops;
    stops.EndAtOnce("nothing printed");
    const Result<KnotQuery> query = ParseKnotQuery(f.knot, KnotNameTable::BuiltIn());
    if (!query)
        return Finish(CliError{CliError::Usage, query.error()});
    const std::string nameJson = "{\"name\": " + JsonString(query->name);
    // Asked by another of its names (10a_75), the answer says they are one.
    const std::string asked =
        query->asked == query->name ? "" : query->asked + " is " + query->name + ".\n";
    if (!f.sceneFile.empty() && !f.sceneFile.ends_with(".vorla"))
        return Finish(CliError{CliError::Usage,
                               "--scene " + f.sceneFile + ": the file name must end in .vorla"});
    // The scene of the curve found, written before the answer is printed.
    const auto writeScene = [&](const KnotCurve& curve) -> std::optional<CliError> {
        if (f.sceneFile.empty())
            return std::nullopt;
        const StopWatch::Writing writing(stops);
        if (const Status written = WriteScene(SceneOfCurve(curve), f.sceneFile); !written)
            return CliError{CliError::Failure, f.sceneFile + ": " + written.error};
        return std::nullopt;
    };

    // Asked for a knot alone, the table answers at once; a bound, a census
    // or --all asks for the search among Lissajous curves.
    const std::vector<const SmoothKnot*> smooth = f.censusFile.empty() && !f.maxFrequency && !f.all
                                                      ? SmoothCurvesOf(*query)
                                                      : std::vector<const SmoothKnot*>{};
    if (!smooth.empty()) {
        const std::string answer =
            SmoothAnswer(asked, query->name, smooth, WhyNotLissajous(*query), f.json);
        if (std::optional<CliError> error = writeScene(smooth.front()->curve))
            return Finish(error);
        const StopWatch::Writing printing(stops);
        std::fputs(answer.c_str(), stdout);
        std::fflush(stdout);
        return 0;
    }

    if (const std::optional<std::string> reason = WhyNotLissajous(*query)) {
        std::printf("%s\n",
                    (f.json
                         ? nameJson + ", \"found\": false, \"reason\": " + JsonString(*reason) + "}"
                         : asked + *reason)
                        .c_str());
        return kFindRuledOut;
    }

    std::vector<KnotPlace> places;
    std::string searched;
    if (!f.censusFile.empty()) {
        int censusBound = 0;
        const Result<std::optional<KnotPlace>> place =
            PlaceInCensus(f.censusFile, *query, f.maxFrequency, censusBound);
        if (!place)
            return Finish(CliError{CliError::Failure, place.error()});
        if (*place)
            places.push_back(**place);
        maxFrequency = std::min(censusBound, f.maxFrequency.value_or(censusBound));
        searched = "in the census " + f.censusFile + " (frequencies up to " +
                   std::to_string(maxFrequency) + ")";
    } else {
        const long total = long(TriplesSmallestFirst(maxFrequency).size());
        ProgressBar progress("searching", total);
        VisitPhaseMaps(
            maxFrequency, [](PhaseMap& map) { IdentifyPhaseMap(map); },
            [&](PhaseMap& map) {
                if (std::optional<KnotPlace> place = PlaceInPhaseMap(map, *query)) {
                    places.push_back(*place);
                    return f.all;
                }
                return true;
            },
            [&](long done, long) {
                progress.Update(done);
                return true;
            });
        searched = "among frequencies up to " + std::to_string(maxFrequency) + " (" +
                   std::to_string(total) + " triples)";
    }

    std::string answer;
    if (f.json) {
        answer = nameJson + ", \"found\": " + (places.empty() ? "false" : "true");
        if (!places.empty())
            answer += ", " + PlaceFields(places.front());
        if (f.all) {
            answer += ", \"all\": [";
            for (std::size_t i = 0; i < places.size(); ++i)
                answer += (i ? ", {" : "{") + PlaceFields(places[i]) + "}";
            answer += "]";
        }
        if (places.empty())
            answer += ", \"max_frequency\": " + std::to_string(maxFrequency);
        answer += "}\n";
    } else if (places.empty()) {
        answer = asked + query->name + ": not found " + searched + "\n";
    } else {
        answer = asked;
        for (const KnotPlace& place : places)
            answer += PlaceText(query->name, place,
                                f.censusFile.empty() ? "of this triple" : "over the census");
    }
    if (!places.empty()) {
        KnotCurve curve;
        curve.frequency = {double(places[0].frequency[0]), double(places[0].frequency[1]),
                           double(places[0].frequency[2])};
        curve.phaseDegrees = {ShownPhase(places[0].phase.dx, places[0].inradiusDegrees),
                              ShownPhase(places[0].phase.dy, places[0].inradiusDegrees), 0.0};
        curve.amplitude = {100.0, 100.0, 100.0};
        if (std::optional<CliError> error = writeScene(curve))
            return Finish(error);
    }
    const StopWatch::Writing printing(stops);
    std::fputs(answer.c_str(), stdout);
    std::fflush(stdout);
    return places.empty() ? kFindNotFound : 0;
}

} // namespace vorla
