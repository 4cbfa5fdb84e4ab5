#pragma once

#include "cli/cli_error.h"
#include "cli/curve_flags.h"
#include "mesh/tube_model.h"

#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace vorla {

// `vorla3d-cli mesh`: a printable tube model of the curve, STL or OBJ.
struct MeshFlags {
    CurveFlags curve;
    TubeModelOptions options;
    std::optional<double> tubeMm; // the default radius when not given
    std::optional<double> gapMm;  // the default gap when not given
    std::optional<int> segments;  // from the tolerance when not given
    std::optional<int> samples;   // spaced by curvature when not given
    bool force = false;
    bool gltfLine = false; // the centre line too, in a glTF
    std::string output;
};

void AddMeshFlags(CLI::App& command, MeshFlags& flags);

std::optional<CliError> RunMesh(const MeshFlags& flags);

// What the clearance check says when the strands would fuse, in one line.
std::string FusedStrandsMessage(const FusedStrands& fused, double radiusMm, double gapMm);

} // namespace vorla
