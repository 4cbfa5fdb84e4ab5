#include "cli/gallery_command.h"

#include "cli/census_file.h"
#include "cli/gallery_folder.h"
#include "cli/progress_bar.h"
#include "cli/stop_watch.h"
#include "diagram/gallery_html.h"
#include "diagram/table_diagram.h"
#include "knot/analysis/knot_answers.h"
#include "knot/analysis/knot_solver.h"
#include "knot/census/knot_census.h"
#include "knot/census/knot_finder.h"
#include "mesh/web_page_scene.h"
#include "scene/number_text.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace vorla {

namespace {

namespace fs = std::filesystem;

Status WriteText(const fs::path& path, const std::string& text) {
    errno = 0;
    std::ofstream file(path, std::ios::binary);
    file << text;
    file.close();
    if (file)
        return {};
    const int why = errno;
    return Status::Failure(path.string() + ": could not be written" +
                           (why != 0 ? std::string(": ") + std::strerror(why) : std::string()));
}

// The index's heading a type goes under, and the headings' order.
std::pair<int, std::string> GroupOf(const std::string& name) {
    const Result<KnotQuery> query = ParseKnotQuery(name, KnotNameTable::BuiltIn());
    if (query && query->parts.empty())
        return {0, "The unknot"};
    if (query && query->parts.size() == 1)
        return {query->parts[0].knot->crossings,
                std::to_string(query->parts[0].knot->crossings) + " crossings"};
    if (query)
        return {1000, "Sums"};
    if (name.rfind("one of", 0) == 0 || name.rfind("candidates", 0) == 0 ||
        name.find("not settled") != std::string::npos)
        return {1001, "Candidates"};
    return {1002, "Not in the table"};
}

std::string NoDrawingSvg(const std::string& why) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"200\" viewBox=\"0 0 "
           "200 200\"><rect width=\"100%\" height=\"100%\" fill=\"white\"/><text x=\"100\" "
           "y=\"104\" text-anchor=\"middle\" font-size=\"14\" font-family=\"sans-serif\">" +
           why + "</text></svg>\n";
}

Scene SceneOf(const CensusFileType& type) {
    Scene scene;
    scene.frequency = {double(type.frequency[0]), double(type.frequency[1]),
                       double(type.frequency[2])};
    scene.phase = type.phase;
    scene.amplitude = {100.0, 100.0, 100.0};
    scene.startColour = 0x30B0FF;
    scene.midColour = 0xFF7030;
    return scene;
}

// Every file of the gallery into `folder`; a stop taken between steps ends
// it with the stop's error.
std::optional<CliError> Build(const CensusFile& census, const fs::path& folder, StopWatch& stops,
                              const std::string& onDisk) {
    std::optional<int> stopped;
    KnotAnswers answers;
    std::vector<PhaseMap> maps;
    {
        ProgressBar progress(
            "phase maps", static_cast<long long>(TriplesSmallestFirst(census.maxFrequency).size()));
        VisitPhaseMaps(
            census.maxFrequency,
            [&](PhaseMap& map) {
                IdentifyPhaseMap(map, {}, ChamberOrder{&answers, std::nullopt});
            },
            [&](PhaseMap& map) {
                maps.push_back(std::move(map));
                return true;
            },
            [&](long done, long) {
                progress.Update(done);
                stopped = stops.Take();
                return !stopped;
            });
    }
    if (stopped)
        return StoppedBy(*stopped, onDisk);
    std::vector<GalleryCard> cards;
    ProgressBar progress("types", static_cast<long long>(census.types.size()));
    for (std::size_t k = 0; k < census.types.size(); ++k) {
        if (const std::optional<int> signal = stops.Take())
            return StoppedBy(*signal, onDisk);
        const CensusFileType& type = census.types[k];
        GalleryCard card;
        card.name = type.name;
        std::tie(card.order, card.group) = GroupOf(type.name);
        card.folder = "types/" + std::to_string(k + 1);
        card.frequency = type.frequency;
        card.phase = type.phase;
        // Each triple's torus counts 1: the census's share of all its phases.
        card.area = census.triples > 0 ? type.area / double(census.triples) : 0.0;
        card.chambers = type.chambers;
        card.volume = type.volume;
        card.crossings = type.crossings;
        const Scene scene = SceneOf(type);
        const KnotAnalysis analysis = AnalyzeKnot(KnotCurveOf(scene), &answers);
        if (analysis.identity)
            card.chirality = ChiralityText(*analysis.identity);

        const fs::path typeFolder = folder / card.folder;
        std::error_code made;
        fs::create_directories(typeFolder, made);
        if (made)
            return CliError{CliError::Failure, typeFolder.string() + ": " + made.message()};
        std::string table = NoDrawingSvg(type.crossings == 0 ? "no crossings" : "not drawn");
        if (analysis.answer && analysis.answer->TableLayout())
            if (std::optional<std::string> svg = SmallTableSvg(*analysis.answer->TableLayout()))
                table = std::move(*svg);
        LissajousCurve curve;
        for (std::size_t i = 0; i < 3; ++i) {
            curve.n[i] = type.frequency[i];
            curve.phase[i] = DegreesToRadians(type.phase[i]);
        }
        std::vector<GalleryPlace> places;
        for (const PhaseMap& map : maps) {
            std::vector<bool> marked(map.chambers.size());
            GalleryPlace place{map.frequency, 0, 0.0, {}, {}};
            double deepest = -1.0;
            for (std::size_t c = 0; c < map.chambers.size(); ++c) {
                const PhaseMapType& t = map.types[std::size_t(map.typeOf[c])];
                if (t.key.empty() || t.name != type.name)
                    continue;
                marked[c] = true;
                ++place.chambers;
                place.area += map.chambers[c].Area();
                if (map.chambers[c].inradiusDegrees > deepest) {
                    deepest = map.chambers[c].inradiusDegrees;
                    place.deepest = map.chambers[c].centre;
                }
            }
            if (place.chambers == 0)
                continue;
            place.phaseMapSvg = MarkedPhaseMapSvg(map, marked, 180);
            places.push_back(std::move(place));
        }
        const std::string page = WebPageHtml(WebPageOfScene(scene, false, type.name, SolveKnot));
        const std::string texts[] = {table, CurveSvg(curve, 200), GalleryTypeHtml(card, places),
                                     page};
        static_assert(std::size(texts) == kGalleryTypeFiles.size());
        for (std::size_t i = 0; i < kGalleryTypeFiles.size(); ++i)
            if (const Status written = WriteText(typeFolder / kGalleryTypeFiles[i], texts[i]);
                !written)
                return CliError{CliError::Failure, written.error};
        cards.push_back(std::move(card));
        progress.Update(static_cast<long long>(k + 1));
    }
    if (const Status written = WriteText(
            folder / "index.html", GalleryIndexHtml(cards, census.maxFrequency, census.version));
        !written)
        return CliError{CliError::Failure, written.error};
    if (const Status written = WriteText(folder / kGalleryMarker, kGalleryMarkerText); !written)
        return CliError{CliError::Failure, written.error};
    return std::nullopt;
}

} // namespace

void AddGalleryFlags(CLI::App& command, GalleryFlags& f) {
    command.add_option("census", f.censusFile, "The census file (knot --census --json)")
        ->required();
    command.add_option("-o,--output", f.output, "The folder to write the gallery into")->required();
}

std::optional<CliError> RunGallery(const GalleryFlags& f) {
    if (f.output.empty())
        return CliError{CliError::Usage, "-o: give the folder to write the gallery into (an empty "
                                         "name)"};
    // Stops are held and taken between steps, so that a stop removes what
    // this run began before the command ends.
    StopWatch stops;
    const std::string notWritten = f.output + " not written";
    const Result<CensusFile> census = ReadCensusFile(f.censusFile);
    if (!census)
        return CliError{CliError::Failure, census.error()};
    const fs::path folder = fs::path(f.output).lexically_normal();
    std::error_code error;
    const bool replacing = fs::exists(folder, error);
    if (replacing && !fs::is_directory(folder, error))
        return CliError{CliError::Usage, "-o: " + f.output + " is a file, not a folder"};
    if (replacing && !fs::is_empty(folder, error)) {
        const std::optional<fs::path> foreign = ForeignEntry(folder);
        if (foreign || !HasGalleryMarker(folder))
            return CliError{CliError::Usage,
                            "-o: " + f.output + " holds files a gallery did not write" +
                                (foreign ? " (" + foreign->string() + ")" : std::string()) +
                                "; give a new or empty folder, or a gallery written before"};
    }
    // Built beside the folder and moved into place whole: a stop or a failure
    // leaves the old gallery (or none), never half of one.
    const fs::path building = folder.string() + ".partial";
    const fs::path old = folder.string() + ".old";
    for (const fs::path& beside : {building, old}) {
        if (fs::exists(beside, error) && IsGallery(beside))
            fs::remove_all(beside, error);
        if (fs::exists(beside, error))
            return CliError{CliError::Failure,
                            beside.string() + " is in the way: it is not a gallery this program "
                                              "wrote; move it or give another folder"};
    }
    const fs::path parent = fs::absolute(folder, error).parent_path();
    const std::uintmax_t needed = kGalleryBytesPerType * (census->types.size() + 1);
    if (const fs::space_info space = fs::space(parent, error); !error && space.available < needed)
        return CliError{CliError::Failure, f.output + ": the gallery takes about " +
                                               GeneralText(needed / 1e6, 3) + " MB (" +
                                               std::to_string(census->types.size()) +
                                               " types), and the disk holds " +
                                               GeneralText(space.available / 1e6, 3) + " MB more"};
    fs::create_directories(building, error);
    if (error)
        return CliError{CliError::Failure, building.string() + ": " + error.message()};
    std::optional<CliError> failed;
    if (const Status marked = WriteText(building / kGalleryMarker, kGalleryMarkerText); !marked)
        failed = CliError{CliError::Failure, marked.error};
    if (!failed)
        failed = Build(*census, building, stops, notWritten);
    if (failed) {
        fs::remove_all(building, error);
        return failed;
    }
    // The old gallery steps aside before the new one takes its name, and
    // goes only once the new one is in place.
    const StopWatch::Writing moving(stops);
    if (replacing)
        fs::rename(folder, old, error);
    if (!error)
        fs::rename(building, folder, error);
    if (error) {
        const std::string why = error.message();
        if (replacing && !fs::exists(folder))
            fs::rename(old, folder, error); // the old gallery back in its place
        fs::remove_all(building, error);
        return CliError{CliError::Failure, f.output + ": " + why};
    }
    if (replacing)
        fs::remove_all(old, error);
    if (const std::optional<int> signal = stops.Take())
        SayFinishedBeforeStop(f.output, *signal);
    return std::nullopt;
}

} // namespace vorla
