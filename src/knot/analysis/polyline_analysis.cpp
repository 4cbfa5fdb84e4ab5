#include "knot/analysis/polyline_analysis.h"

#include "knot/analysis/knot_answers.h"
#include "knot/analysis/knot_solver.h"
#include "scene/number_text.h"

namespace vorla {

Result<KnotAnalysis> AnalyzePolyline(const std::vector<Point3>& points,
                                     const std::function<bool()>& goOn) {
    Result<ClosedPolyline> polyline = ClosedPolylineOf(points);
    if (!polyline)
        return polyline.status();
    Result<PolylineDiagram> diagram = ProjectPolyline(*polyline, goOn);
    if (!diagram)
        return diagram.status();

    KnotAnalysis result;
    result.status = KnotStatus::Knot;
    result.reason = "a knot: the curve closes and does not meet itself";
    result.reasonParts = {
        {Phrase("knot", "a knot: the curve closes and does not meet itself"), {}}};
    const Point3& d = diagram->direction;
    result.projection =
        "along " + GeneralText(d[0], 4) + "," + GeneralText(d[1], 4) + "," + GeneralText(d[2], 4);
    result.gaussCode = GaussCode(diagram->diagram);
    if (diagram->diagram.crossingCount() <= kMaxCrossingsForInvariants) {
        std::shared_ptr<const KnotAnswer> answer = SolveKnot(diagram->diagram);
        result.alexander = answer->alexander;
        result.identity = answer->identity;
        result.identity->invariants.rawCrossings = diagram->diagram.crossingCount();
        result.answer = std::move(answer);
    }
    result.polyline = std::move(*diagram);
    return result;
}

} // namespace vorla
