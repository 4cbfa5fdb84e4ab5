#pragma once

#include "knot/geometry/strand_clearance.h"
#include "mesh/tube_mesh.h"
#include "scene/scene.h"
#include "scene/status.h"

#include <optional>
#include <string>

namespace vorla {

// A printable model of the scene's curve: its centre line in millimetres,
// fitted to a size, and whether a tube of the given radius would fuse where
// strands come close.
struct TubeModelOptions {
    double sizeMm = 80.0; // the model's largest extent, tube included
    double tubeMm = 0.0;  // tube radius; 0 gives 2.5% of the size
    double gapMm = 0.4;   // the least air between two tubes that prints
    // The farthest the model's surface may lie from the exact tube: it sets
    // the ring's sides and the spacing of the centre line's points.
    double toleranceMm = 0.01;
    int segments = 0; // vertices round the tube; 0: the fewest the tolerance allows
    int samples = 0;  // points along the curve, evenly in t; 0: spaced by curvature
};

struct FusedStrands {
    double distanceMm;           // between the two centre lines
    double t, s;                 // where, along the curve
    Point3 atT, atS;             // positions in millimetres
    double largestCleanRadiusMm; // at the same size and gap
};

struct TubeModel {
    CentreLine line;           // millimetres, centred on the origin
    double radiusMm = 0.0;     // the exact tube's
    double ringRadiusMm = 0.0; // the ring's vertices: its polygon straddles the circle
    int segments = 24;
    bool closed = true;
    std::optional<FusedStrands> fused; // set when the tubes would touch
};

// The curve as the scene draws it (amplitudes in percent, axes off flatten
// it), closed when every frequency is whole, run once round even when all
// frequencies share a factor; coloured with the scene's gradient. Or why
// there is no model (the curve is a point, the tube as thick as the model,
// too many triangles for the tolerance).
Result<TubeModel> PrepareTubeModel(const Scene& scene, const TubeModelOptions& options);

// The model's triangles: rings of model.segments vertices at model.ringRadiusMm.
TubeMesh BuildModelTube(const TubeModel& model);

} // namespace vorla
