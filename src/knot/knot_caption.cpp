#include "knot/knot_caption.h"

#include "knot/identity_report.h"
#include "knot/knot_analysis.h"
#include "knot/knot_curve.h"
#include "knot/knot_report.h"

#include <charconv>

namespace vorla {

namespace {

// The shortest text that reads back as the same number, in any locale.
std::string Number(double value) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string("?");
}

} // namespace

std::vector<std::string> KnotCaption(const Scene& scene) {
    const KnotAnalysis analysis = AnalyzeKnot(KnotCurveOf(scene));
    std::vector<std::string> lines;
    if (analysis.status == KnotStatus::Knot && analysis.identity)
        lines.push_back("The knot: " + IdentitySentence(*analysis.identity));
    else if (analysis.status == KnotStatus::Knot)
        lines.push_back("A knot");
    else
        lines.push_back("Not a knot: " + analysis.reason);
    lines.push_back(
        "Frequencies x = " + Number(scene.frequency[0]) + ", y = " + Number(scene.frequency[1]) +
        ", z = " + Number(scene.frequency[2]) + "; phases dx = " + Number(scene.phase[0]) +
        "°, dy = " + Number(scene.phase[1]) + "°, dz = " + Number(scene.phase[2]) + "°");
    if (analysis.alexander)
        lines.push_back("Alexander polynomial: " +
                        PolynomialText(analysis.alexander->coefficients));
    return lines;
}

} // namespace vorla
