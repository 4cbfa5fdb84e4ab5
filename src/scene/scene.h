#pragma once

#include "scene/z_terms.h"

#include <array>
#include <cstdint>
#include <string>

namespace vorla {

// Everything a scene file holds, in the units the settings window shows:
// amplitudes in percent of the unit size (the A/B/C fields), phases in
// degrees, colours as 0x00BBGGRR. Plain data shared by the window program and
// the command line. The defaults are what File > New puts into the window.
struct Scene {
    std::array<double, 3> amplitude = {100.0, 100.0, 50.0};
    std::array<double, 3> frequency = {1.0, 2.0, 2.0};
    std::array<double, 3> phase = {0.0, 90.0, 0.0};
    std::array<bool, 3> axisEnabled = {true, true, true};
    // Extra terms of the height, amplitudes in percent as the C field, phases
    // in degrees; none for a Lissajous curve.
    ZTerms zTerms;
    std::uint32_t startColour = 0xFFFFFF;
    std::uint32_t midColour = 0xFFFFFF;
    std::uint32_t backgroundColour = 0x000000;
    std::int32_t gradientRepeat = 1;
    std::int32_t curveWidth = 1;
    bool ribbon = false;
    double rotationX = 0.0;
    double rotationY = 0.0;
    double rotationZ = 0.0;
    double distance = -50.0;
    // The background picture: shown when hasImage, named by a bare file name
    // in the scene's folder. The size is what the aspect lock keeps.
    bool hasImage = false;
    std::string imagePath;
    std::int32_t imageWidth = 0;
    std::int32_t imageHeight = 0;
    // Where the shown picture was read from, absolute. The window program
    // keeps it to tell pictures of one name apart; scene files do not hold it.
    std::string pictureFile;

    friend bool operator==(const Scene&, const Scene&) = default;
};

// The curve model's inputs that a scene gives, as its setters take them:
// amplitudes as fractions of the unit size, phases still in degrees, colour
// components from 0 to 1.
struct CurveInputs {
    std::array<double, 3> amplitude;
    std::array<double, 3> frequency;
    std::array<double, 3> phaseDegrees;
    std::array<bool, 3> axisEnabled;
    ZTerms zTerms; // amplitudes as fractions, phases in degrees
    std::array<float, 3> startColour;
    std::array<float, 3> midColour;
    std::int32_t gradientRepeat;
    std::int32_t curveWidth;
};

CurveInputs CurveInputsOf(const Scene& scene);

// Colour components as the curve takes them: byte / 255, in single precision.
std::array<float, 3> ColourComponents(std::uint32_t colour);

// Whether two scenes draw the same curve on the same background: every value
// but the view (rotations and distance), which turning and zooming change
// without changing the scene. Numbers compare by value, a NaN equal to a NaN.
bool SameContent(const Scene& a, const Scene& b);

} // namespace vorla
