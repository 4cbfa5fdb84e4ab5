#include "cli/mesh_command.h"

#include "cli/stop_watch.h"
#include "io/file_extension.h"
#include "knot/analysis/knot_analysis.h"
#include "knot/geometry/knot_curve.h"
#include "mesh/mesh_files.h"
#include "scene/number_text.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>

namespace vorla {

namespace {

std::string Mm(double value) {
    return FixedText(value, 2);
}

std::string Position(const Point3& p) {
    return "(" + Mm(p[0]) + ", " + Mm(p[1]) + ", " + Mm(p[2]) + ") mm";
}

} // namespace

std::string FusedStrandsMessage(const FusedStrands& f, double radiusMm, double gapMm) {
    const std::string where = "t = " + FixedText(f.t, 4) + " and t = " + FixedText(f.s, 4);
    return std::string("the strands would fuse: at ") + where + ", " + Position(f.atT) + " and " +
           Position(f.atS) + ", the centre lines are " + Mm(f.distanceMm) +
           " mm apart, less than 2 x " + Mm(radiusMm) + " mm of tube + " + Mm(gapMm) +
           " mm gap; the largest radius that prints "
           "cleanly is " +
           Mm(std::floor(f.largestCleanRadiusMm * 100.0) / 100.0) + " mm";
}

void AddMeshFlags(CLI::App& command, MeshFlags& f) {
    AddCurveFlags(command, f.curve);
    command.add_option("-o,--output", f.output,
                       "Model file: .stl (binary), .obj (with colours), .glb or .gltf (glTF 2.0, "
                       "in metres, with colours), .3mf (millimetres, with colours)");
    command.add_option("--size-mm", f.options.sizeMm,
                       "Largest extent of the model in millimetres (default 80)");
    command.add_option("--tube-mm", f.tubeMm,
                       "Tube radius in millimetres (default 2.5% of --size-mm)");
    command.add_option("--gap-mm", f.gapMm,
                       "Least gap between two tubes that still prints apart, mm (default 0.4)");
    command.add_option("--tolerance-mm", f.options.toleranceMm,
                       "Farthest the model's surface may lie from the exact tube, mm (default "
                       "0.01); sets the tube's sides and the spacing of its rings");
    command.add_option("--segments", f.segments,
                       "Vertices round the tube (default: the fewest --tolerance-mm allows)");
    command.add_option("--samples", f.samples,
                       "Points along the curve, evenly spaced (default: spaced by curvature for "
                       "--tolerance-mm; 6285 is the window's sampling)");
    command.add_flag("--force", f.force, "Write the model even where strands would fuse");
    command.add_flag("--gltf-line", f.gltfLine,
                     "In a glTF, the curve's centre line too, as a line in its colours");
}

std::optional<CliError> RunMesh(const MeshFlags& f) {
    TubeModelOptions o = f.options;
    if (f.output.empty())
        return CliError{CliError::Usage,
                        "-o: name the model file (.stl, .obj, .glb, .gltf or .3mf)"};
    const std::string ext = LowerExtension(f.output);
    if (ext != ".stl" && ext != ".obj" && ext != ".glb" && ext != ".gltf" && ext != ".3mf")
        return CliError{CliError::Usage,
                        "-o: \"" + f.output +
                            "\": the file name must end in .stl, .obj, .glb, .gltf "
                            "or .3mf"};
    if (f.gltfLine && ext != ".glb" && ext != ".gltf")
        return CliError{CliError::Usage, "--gltf-line: only for a .glb or .gltf model"};
    if (!(o.sizeMm > 0.0 && o.sizeMm <= 1e5))
        return CliError{CliError::Usage, "--size-mm: expected a size above 0 and at most 100000"};
    if (f.tubeMm && !(*f.tubeMm > 0.0 && *f.tubeMm < o.sizeMm / 2.0))
        return CliError{CliError::Usage,
                        "--tube-mm: expected a radius above 0 and below half the size"};
    o.tubeMm = f.tubeMm.value_or(0.0); // 0: the default share of the size
    o.gapMm = f.gapMm.value_or(o.gapMm);
    if (!(o.gapMm >= 0.0 && o.gapMm < o.sizeMm))
        return f.gapMm
                   ? CliError{CliError::Usage, "--gap-mm: expected 0 or more, below the size"}
                   : CliError{CliError::Usage,
                              "--size-mm: expected more than the default gap "
                              "between tubes (" +
                                  Mm(o.gapMm) + " mm); a smaller model needs a smaller --gap-mm"};
    if (!(o.toleranceMm >= 0.001 && o.toleranceMm <= 10.0))
        return CliError{CliError::Usage, "--tolerance-mm: expected 0.001 to 10 millimetres"};
    if (f.segments && (*f.segments < 3 || *f.segments > 256))
        return CliError{CliError::Usage, "--segments: expected 3 to 256"};
    if (f.samples && (*f.samples < 3 || *f.samples > 1000000))
        return CliError{CliError::Usage, "--samples: expected 3 to 1000000"};
    o.segments = f.segments.value_or(0); // 0: from the tolerance
    o.samples = f.samples.value_or(0);   // 0: spaced by curvature

    OneFileStops stops(f.output);
    CurveInput input;
    if (std::optional<CliError> error = ReadCurveInput(f.curve, input, PictureUse::Ignore))
        return error;
    // What the curve is comes before whether its strands keep apart: an
    // open, flat, repeated or self-meeting curve has no model, --force or not.
    const KnotAnalysis check = CheckCurve(KnotCurveOf(input.scene));
    if (check.status == KnotStatus::NotClosed || check.status == KnotStatus::Repeats ||
        check.status == KnotStatus::MeetsItself)
        return CliError{CliError::Failure, "no model: " + check.reason};
    const Result<TubeModel> prepared = PrepareTubeModel(input.scene, o);
    if (!prepared)
        return CliError{CliError::Failure, "no model: " + prepared.error()};
    const TubeModel& model = *prepared;
    if (model.fused && !f.force)
        return CliError{CliError::Failure,
                        FusedStrandsMessage(*model.fused, model.radiusMm, o.gapMm) +
                            " (--tube-mm), or write it anyway with --force"};
    const Result<std::vector<std::uint8_t>> bytes =
        EncodeMeshFile(f.output, BuildModelTube(model), f.gltfLine ? &model.line : nullptr);
    const Status written = bytes ? stops.Write(*bytes) : bytes.status();
    if (!written.ok)
        return CliError{CliError::Failure, f.output + ": " + written.error};
    if (model.fused)
        std::fprintf(stderr, "vorla3d-cli: warning: %s\n",
                     FusedStrandsMessage(*model.fused, model.radiusMm, o.gapMm).c_str());
    return std::nullopt;
}

} // namespace vorla
