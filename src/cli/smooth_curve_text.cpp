#include "cli/smooth_curve_text.h"

#include <charconv>

namespace vorla {

namespace {

// The shortest text that reads back as the same number.
std::string Shortest(double value) {
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value);
    return std::string(text, end.ptr);
}

std::string Joined(const std::array<double, 3>& v, const char* between) {
    return Shortest(v[0]) + between + Shortest(v[1]) + between + Shortest(v[2]);
}

} // namespace

std::string CurveFlagsText(const KnotCurve& curve) {
    std::string text = "--amplitude " + Joined(curve.amplitude, ",") + " --frequency " +
                       Joined(curve.frequency, ",") + " --phase " + Joined(curve.phaseDegrees, ",");
    for (const ZTerm& t : curve.zTerms)
        text += " --z-term " + Joined({t.amplitude, t.frequency, t.phase}, ",");
    return text;
}

std::string CurveJsonFields(const KnotCurve& curve) {
    std::string json = std::string("\"kind\": \"") +
                       (curve.zTerms.empty() ? "lissajous" : "fourier") + "\", \"frequency\": [" +
                       Joined(curve.frequency, ", ") + "], \"phase\": [" +
                       Joined(curve.phaseDegrees, ", ") + "], \"amplitude\": [" +
                       Joined(curve.amplitude, ", ") + "], \"z_terms\": [";
    for (std::size_t i = 0; i < curve.zTerms.size(); ++i) {
        const ZTerm& t = curve.zTerms[i];
        json += (i ? ", [" : "[") + Joined({t.amplitude, t.frequency, t.phase}, ", ") + "]";
    }
    return json + "]";
}

Scene SceneOfCurve(const KnotCurve& curve) {
    Scene scene;
    PutInScene(curve, scene);
    return scene;
}

} // namespace vorla
