#pragma once

#include <array>

namespace vorla {

// How the curve is looked at. Angles in degrees, never wrapped; they reach GL
// as floats.
struct ViewState {
    double rotationX = 0.0;
    double rotationY = 0.0;
    double rotationZ = 0.0;
    double distance = -50.0; // translation along the view axis; negative is in front of the camera
    bool ribbon = false;
    bool tube = false;       // the lit tube of the printable model, over line and ribbon
    double pixelRatio = 1.0; // device pixels per logical pixel: line widths follow it
    // The part of the frame being drawn, as left, right, bottom, top in the
    // whole frame's -1 to 1: all of it, or one tile of a picture larger than
    // the GL draws at once.
    std::array<double, 4> frameWindow = {-1.0, 1.0, -1.0, 1.0};
};

} // namespace vorla
