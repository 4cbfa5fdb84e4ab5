#include "scene/scene.h"

#include <cmath>

namespace vorla {

std::array<float, 3> ColourComponents(std::uint32_t colour) {
    return {float((colour & 0xFF) / 255.0), float(((colour >> 8) & 0xFF) / 255.0),
            float(((colour >> 16) & 0xFF) / 255.0)};
}

CurveInputs CurveInputsOf(const Scene& scene) {
    ZTerms terms = scene.zTerms;
    for (ZTerm& t : terms)
        t.amplitude /= 100.0;
    return {
        .amplitude = {scene.amplitude[0] / 100.0, scene.amplitude[1] / 100.0,
                      scene.amplitude[2] / 100.0},
        .frequency = scene.frequency,
        .phaseDegrees = scene.phase,
        .axisEnabled = scene.axisEnabled,
        .zTerms = terms,
        .startColour = ColourComponents(scene.startColour),
        .midColour = ColourComponents(scene.midColour),
        .gradientRepeat = scene.gradientRepeat,
        .curveWidth = scene.curveWidth,
    };
}

namespace {

bool SameNumber(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool SameNumbers(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return SameNumber(a[0], b[0]) && SameNumber(a[1], b[1]) && SameNumber(a[2], b[2]);
}

bool SameTerms(const ZTerms& a, const ZTerms& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!SameNumbers({a[i].amplitude, a[i].frequency, a[i].phase},
                         {b[i].amplitude, b[i].frequency, b[i].phase}))
            return false;
    return true;
}

} // namespace

bool SameContent(const Scene& a, const Scene& b) {
    return SameNumbers(a.amplitude, b.amplitude) && SameNumbers(a.frequency, b.frequency) &&
           SameNumbers(a.phase, b.phase) && a.axisEnabled == b.axisEnabled &&
           SameTerms(a.zTerms, b.zTerms) && a.startColour == b.startColour &&
           a.midColour == b.midColour && a.backgroundColour == b.backgroundColour &&
           a.gradientRepeat == b.gradientRepeat && a.curveWidth == b.curveWidth &&
           a.ribbon == b.ribbon && a.hasImage == b.hasImage &&
           (!a.hasImage || (a.imagePath == b.imagePath && a.imageWidth == b.imageWidth &&
                            a.imageHeight == b.imageHeight && a.pictureFile == b.pictureFile));
}

} // namespace vorla
