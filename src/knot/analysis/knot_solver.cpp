#include "knot/analysis/knot_solver.h"

#include "knot/invariants/knot_invariants.h"
#include "knot/invariants/table_drawing.h"
#include "knot/table/knot_name_table.h"

namespace vorla {

namespace {

std::optional<TableDrawing> LayOutAsTable(const KnotDiagram& simplified) {
    Result<TableDrawing> drawing = DrawAsTable(simplified);
    if (!drawing)
        return std::nullopt;
    return std::move(*drawing);
}

} // namespace

std::shared_ptr<const KnotAnswer> SolveKnot(const KnotDiagram& diagram,
                                            const KnotAnswer* reflection) {
    auto answer = std::make_shared<KnotAnswer>();
    answer->layOut = LayOutAsTable;
    if (reflection) {
        answer->alexander = reflection->alexander; // a knot's and its mirror image's are one
        if (reflection->identity)
            answer->identity = IdentifyKnot(MirrorInvariants(reflection->identity->invariants),
                                            KnotNameTable::BuiltIn());
        return answer;
    }
    // The Alexander polynomial is the knot's, so the smaller diagram gives
    // it sooner; the raw one when simplification could not read it.
    KnotInvariants invariants = ComputeInvariants(diagram);
    const bool simplified = invariants.error.empty() || !invariants.simplified.signs.empty();
    const KnotDiagram& smaller = simplified ? invariants.simplified : diagram;
    if (smaller.crossingCount() <= kMaxCrossingsForAlexander)
        answer->alexander = ComputeAlexander(smaller);
    answer->identity = IdentifyKnot(std::move(invariants), KnotNameTable::BuiltIn());
    return answer;
}

KnotAnalysis AnalyzeKnot(const KnotCurve& curve, KnotAnswers* answers) {
    return AnalyzeKnotWith(SolveKnot, curve, answers);
}

} // namespace vorla
