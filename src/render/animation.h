#pragma once

#include "scene/scene.h"

#include <array>
#include <string>
#include <vector>

namespace vorla {

// An animation over a scene: frames spin about the axes as Play does and
// sweep fields linearly. What the window's export and the command line's
// render both draw frame by frame.

enum class MorphField {
    AmplitudeA,
    AmplitudeB,
    AmplitudeC,
    FrequencyX,
    FrequencyY,
    FrequencyZ,
    PhaseX,
    PhaseY,
    PhaseZ,
    RotationX,
    RotationY,
    RotationZ,
    Distance,
};

struct Morph {
    MorphField field;
    double from = 0.0;
    double to = 0.0;
};

struct Animation {
    int frames = 1;
    std::array<double, 3> spinDegrees = {0.0, 0.0, 0.0}; // per frame, about x, y, z
    std::vector<Morph> morphs;
};

// The scene of frame i of n: FROM + (TO - FROM) * i / n for each morph, so a
// sweep over a whole period loops without showing one picture twice, and the
// rotation turned by i steps of the spin.
Scene FrameScene(const Scene& base, const Animation& animation, int frame);

// A file name with one frame number in it, printf style: "%d", "%4d" or
// "%04d"; "%%" stands for "%".
struct FramePathPattern {
    std::string prefix;
    std::string suffix;
    int width = 0;
    bool zeroPadded = false;
};
std::string FramePath(const FramePathPattern& pattern, int frame);

} // namespace vorla
