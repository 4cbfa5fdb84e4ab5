#include "cli/smooth_table_command.h"

#include "cli/progress_bar.h"
#include "cli/smooth_curve_text.h"
#include "cli/stop_watch.h"
#include "diagram/gallery_html.h"
#include "diagram/smooth_table_html.h"
#include "diagram/table_diagram.h"
#include "knot/analysis/knot_answers.h"
#include "knot/analysis/knot_solver.h"
#include "knot/fourier/smooth_knot_table.h"
#include "scene/number_text.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

namespace vorla {

namespace fs = std::filesystem;

namespace {

std::string Wave(double amplitudePercent, double frequency, double phaseDegrees) {
    std::string text = GeneralText(amplitudePercent / 100.0, 6) + " cos(";
    text += (frequency == 1.0 ? std::string() : GeneralText(frequency, 6)) + "t";
    if (phaseDegrees != 0.0)
        text += " + " + GeneralText(phaseDegrees, 8) + "&deg;";
    return text + ")";
}

std::string FormulaHtml(const KnotCurve& curve) {
    std::string z = Wave(curve.amplitude[2], curve.frequency[2], curve.phaseDegrees[2]);
    for (const ZTerm& t : curve.zTerms)
        z += (t.amplitude < 0 ? " &minus; " : " + ") +
             Wave(std::abs(t.amplitude), t.frequency, t.phase);
    return "x = " + Wave(curve.amplitude[0], curve.frequency[0], curve.phaseDegrees[0]) +
           ", y = " + Wave(curve.amplitude[1], curve.frequency[1], curve.phaseDegrees[1]) +
           ", z = " + z;
}

// The curve as the pictures draw it: amplitudes as fractions, phases in radians.
LissajousCurve PictureCurve(const KnotCurve& curve) {
    LissajousCurve smooth;
    for (std::size_t i = 0; i < 3; ++i) {
        smooth.n[i] = curve.frequency[i];
        smooth.phase[i] = DegreesToRadians(curve.phaseDegrees[i]);
        smooth.amplitude[i] = curve.amplitude[i] / 100.0;
    }
    for (const ZTerm& t : curve.zTerms)
        smooth.zTerms.Add({t.amplitude / 100.0, t.frequency, DegreesToRadians(t.phase)});
    return smooth;
}

// What the folder holds: the marker, the page and the pictures.
constexpr const char* kMarker = ".vorla3d-smooth-table";

bool OursOnly(const fs::path& folder) {
    std::error_code error;
    if (!fs::is_regular_file(folder / kMarker, error))
        return false;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() ||
            !(name == kMarker || name == "index.html" || name.ends_with(".svg")))
            return false;
    }
    return !error;
}

Status WriteText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    out.close();
    return out ? Status{} : Status::Failure(path.string() + ": " + std::strerror(errno));
}

} // namespace

void AddSmoothTableFlags(CLI::App& command, SmoothTableFlags& f) {
    command.add_option("-o,--output", f.output, "The folder to write the page into")->required();
}

std::optional<CliError> RunSmoothTable(const SmoothTableFlags& f) {
    const fs::path folder(f.output);
    std::error_code error;
    if (fs::exists(folder, error) && !OursOnly(folder))
        return CliError{CliError::Failure,
                        f.output + ": it exists and is not a page of smooth curves that this "
                                   "command wrote; choose a new folder"};
    const fs::path partial = folder.string() + ".partial";
    if (fs::exists(partial, error) && !OursOnly(partial))
        return CliError{CliError::Failure, partial.string() + ": it is in the way and not ours"};
    StopWatch stops;
    stops.EndAtOnce("nothing written beyond " + partial.string());
    fs::remove_all(partial, error);
    if (!fs::create_directories(partial, error) || error)
        return CliError{CliError::Failure, partial.string() + ": " + error.message()};
    if (const Status marked =
            WriteText(partial / kMarker, "a page of smooth curves of vorla3d-cli\n");
        !marked)
        return CliError{CliError::Failure, marked.error};
    std::vector<SmoothTableCard> cards;
    std::set<std::string> named;
    ProgressBar progress("knots", static_cast<long long>(SmoothKnotTable().size()));
    long long done = 0;
    for (const SmoothKnot& entry : SmoothKnotTable()) {
        progress.Update(++done);
        if (!named.insert(entry.name).second)
            continue; // a knot's printable curve only
        const SmoothKnot& knot = *SmoothCurvesOf(entry.name).front();
        const KnotAnalysis analysis = AnalyzeKnot(knot.curve);
        const std::string number = std::to_string(cards.size() + 1);
        SmoothTableCard card;
        card.name = knot.name;
        card.tableSvg = number + "-table.svg";
        card.curveSvg = number + "-curve.svg";
        std::string table =
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"200\"/>\n";
        if (analysis.answer && analysis.answer->TableLayout())
            if (std::optional<std::string> svg = SmallTableSvg(*analysis.answer->TableLayout()))
                table = std::move(*svg);
        for (const auto& [file, text] :
             {std::pair{card.tableSvg, table},
              std::pair{card.curveSvg, CurveSvg(PictureCurve(knot.curve), 200)}})
            if (const Status written = WriteText(partial / file, text); !written)
                return CliError{CliError::Failure, written.error};
        card.formulaHtml = FormulaHtml(knot.curve);
        card.flags = CurveFlagsText(knot.curve);
        card.lissajous = knot.Lissajous();
        card.terms = knot.curve.zTerms.size();
        card.clearance = knot.clearance;
        card.reflected = knot.reflected;
        cards.push_back(std::move(card));
    }
    if (const Status written =
            WriteText(partial / "index.html", SmoothTableHtml(cards, VORLA_VERSION));
        !written)
        return CliError{CliError::Failure, written.error};
    // The old page goes only once the new one is whole.
    const StopWatch::Writing moving(stops);
    fs::remove_all(folder, error);
    fs::rename(partial, folder, error);
    if (error)
        return CliError{CliError::Failure, f.output + ": " + error.message()};
    return std::nullopt;
}

} // namespace vorla
