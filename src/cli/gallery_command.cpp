#include "cli/gallery_command.h"

#include "cli/census_file.h"
#include "cli/progress_bar.h"
#include "cli/stop_watch.h"
#include "diagram/gallery_html.h"
#include "diagram/table_diagram.h"
#include "knot/analysis/knot_answers.h"
#include "knot/analysis/knot_solver.h"
#include "knot/census/knot_census.h"
#include "knot/census/knot_finder.h"
#include "mesh/web_page_scene.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>

namespace vorla {

namespace {

namespace fs = std::filesystem;

// A folder holding this file is a gallery, which a new one may replace.
constexpr const char* kMarker = ".vorla3d-gallery";

bool IsGallery(const fs::path& folder) {
    std::error_code error;
    return fs::exists(folder / kMarker, error);
}

Status WriteText(const fs::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    file.close();
    return file ? Status{} : Status::Failure(path.string() + ": could not be written");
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

// Every file of the gallery into `folder`.
std::optional<CliError> Build(const CensusFile& census, const fs::path& folder) {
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
                return true;
            });
    }
    std::vector<GalleryCard> cards;
    ProgressBar progress("types", static_cast<long long>(census.types.size()));
    for (std::size_t k = 0; k < census.types.size(); ++k) {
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
        if (analysis.answer && analysis.answer->TableLayout()) {
            DiagramStyle style;
            style.pageSize = 200.0;
            style.lineWidth = 2.5;
            const DiagramDrawing svg =
                DrawTableDiagram(DiagramFormat::Svg, *analysis.answer->TableLayout(), style);
            if (svg)
                table.assign(svg->begin(), svg->end());
        }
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
        const std::pair<const char*, std::string> files[] = {
            {"table.svg", table},
            {"curve.svg", CurveSvg(curve, 200)},
            {"index.html", GalleryTypeHtml(card, places)},
            {"knot.html", page}};
        for (const auto& [name, text] : files)
            if (const Status written = WriteText(typeFolder / name, text); !written)
                return CliError{CliError::Failure, written.error};
        cards.push_back(std::move(card));
        progress.Update(static_cast<long long>(k + 1));
    }
    if (const Status written = WriteText(
            folder / "index.html", GalleryIndexHtml(cards, census.maxFrequency, census.version));
        !written)
        return CliError{CliError::Failure, written.error};
    if (const Status written = WriteText(folder / kMarker, "a gallery of vorla3d-cli\n"); !written)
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
    StopWatch stops;
    stops.EndAtOnce(f.output + " not written");
    const Result<CensusFile> census = ReadCensusFile(f.censusFile);
    if (!census)
        return CliError{CliError::Failure, census.error()};
    const fs::path folder = fs::path(f.output).lexically_normal();
    std::error_code error;
    if (fs::exists(folder, error) &&
        !(fs::is_directory(folder, error) && fs::is_empty(folder, error)) && !IsGallery(folder))
        return CliError{CliError::Usage, "-o: " + f.output +
                                             " holds other files; give a new or empty folder, or "
                                             "a gallery written before"};
    // Built beside the folder and moved into place whole: a stop or a failure
    // leaves the old gallery (or none), never half of one.
    const fs::path building = folder.string() + ".partial";
    if (fs::exists(building, error) && IsGallery(building))
        fs::remove_all(building, error);
    if (fs::exists(building, error))
        return CliError{CliError::Failure, building.string() + " is in the way"};
    fs::create_directories(building, error);
    if (error)
        return CliError{CliError::Failure, building.string() + ": " + error.message()};
    std::optional<CliError> failed;
    if (const Status marked = WriteText(building / kMarker, "a gallery of vorla3d-cli\n"); !marked)
        failed = CliError{CliError::Failure, marked.error};
    if (!failed)
        failed = Build(*census, building);
    if (failed) {
        fs::remove_all(building, error);
        return failed;
    }
    // The old gallery steps aside before the new one takes its name, and
    // goes only once the new one is in place.
    const StopWatch::Writing moving(stops);
    const fs::path old = folder.string() + ".old";
    if (fs::exists(old, error) && IsGallery(old))
        fs::remove_all(old, error);
    const bool replacing = fs::exists(folder, error);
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
    return std::nullopt;
}

} // namespace vorla
