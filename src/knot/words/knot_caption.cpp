#include "knot/words/knot_caption.h"

#include "knot/analysis/knot_analysis.h"
#include "knot/geometry/knot_curve.h"
#include "knot/notation.h"
#include "knot/words/identity_report.h"

namespace vorla {

std::vector<std::string> KnotCaption(const Scene& scene, KnotSolver solve) {
    const KnotAnalysis analysis = AnalyzeKnotWith(solve, KnotCurveOf(scene));
    std::vector<std::string> lines;
    if (analysis.status == KnotStatus::Knot && analysis.identity)
        lines.push_back("The knot: " + IdentitySentence(*analysis.identity));
    else if (analysis.status == KnotStatus::Knot)
        lines.push_back("A knot");
    else
        lines.push_back("Not a knot: " + analysis.reason);
    lines.push_back(
        "Frequencies x = " + NumberText(scene.frequency[0]) +
        ", y = " + NumberText(scene.frequency[1]) + ", z = " + NumberText(scene.frequency[2]) +
        "; phases dx = " + NumberText(scene.phase[0]) + "°, dy = " + NumberText(scene.phase[1]) +
        "°, dz = " + NumberText(scene.phase[2]) + "°");
    if (analysis.alexander)
        lines.push_back("Alexander polynomial: " +
                        PolynomialText(analysis.alexander->coefficients));
    return lines;
}

} // namespace vorla
