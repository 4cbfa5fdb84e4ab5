#include "cli/atlas_command.h"

#include "cli/stop_watch.h"

#include "cli/progress_bar.h"
#include "cli/value_parsers.h"
#include "diagram/phase_map_drawing.h"
#include "knot/census/phase_map.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <numeric>

namespace vorla {

void AddAtlasFlags(CLI::App& command, AtlasFlags& f) {
    command
        .add_option("--frequency", f.frequency,
                    "Whole, pairwise coprime frequencies nx,ny,nz (dz is 0)")
        ->required();
    command.add_option("-o,--output", f.output, "Map file: .svg, .pdf, .png or .json")->required();
    command.add_flag("--chambers-only", f.chambersOnly,
                     "Draw the walls and chambers without analysing the knots");
}

std::optional<CliError> RunAtlas(const AtlasFlags& f) {
    const std::optional<std::array<double, 3>> values = ParseTriple(f.frequency);
    if (!values)
        return CliError{CliError::Usage, "--frequency " + f.frequency + ": expected three numbers"};
    std::array<int, 3> n{};
    for (std::size_t i = 0; i < 3; ++i) {
        const double v = (*values)[i];
        if (v != std::floor(v) || v < 1 || v > kMaxChamberFrequency)
            return CliError{CliError::Usage, "--frequency " + f.frequency +
                                                 ": expected whole numbers from 1 to " +
                                                 std::to_string(kMaxChamberFrequency)};
        n[i] = int(v);
    }
    for (std::size_t i = 0; i < 3; ++i)
        if (std::gcd(n[i], n[(i + 1) % 3]) != 1)
            return CliError{CliError::Usage,
                            "--frequency " + f.frequency + ": " + std::to_string(n[i]) + " and " +
                                std::to_string(n[(i + 1) % 3]) +
                                " have a common factor; the map needs pairwise coprime "
                                "frequencies (divide them out: the curve is the same)"};
    if (!(f.output.ends_with(".svg") || f.output.ends_with(".pdf") || f.output.ends_with(".png") ||
          f.output.ends_with(".json")))
        return CliError{CliError::Usage,
                        "-o " + f.output + ": the file name must end in .svg, .pdf, .png or .json"};
    OneFileStops stops(f.output);
    PhaseMap map = *PhaseMapOf(n); // n checked above
    if (!f.chambersOnly) {
        ProgressBar bar("atlas", 1000); // shown on a terminal only
        IdentifyPhaseMap(map, [&](long done, long total) { bar.Update(done * 1000 / total); });
    }
    const DiagramDrawing drawn = EncodePhaseMap(f.output, map);
    if (const Status status = drawn ? stops.Write(*drawn) : drawn.status(); !status)
        return CliError{CliError::Failure, f.output + ": " + status.error};
    return std::nullopt;
}

} // namespace vorla
