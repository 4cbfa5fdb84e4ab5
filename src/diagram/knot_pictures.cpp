#include "diagram/knot_pictures.h"

#include "diagram/knot_drawing.h"
#include "diagram/table_diagram.h"
#include "knot/analysis/knot_answers.h"

#include <cmath>

namespace vorla {

KnotPictures DrawKnotPictures(const KnotAnalysis& analysis, double points, double pixelRatio,
                              TableLayoutWait wait) {
    KnotPictures pictures;
    if (!analysis.diagram)
        return pictures;
    DiagramStyle style;
    style.pageSize = std::ceil(points * pixelRatio);
    style.lineWidth = 2.0 * pixelRatio;
    if (DiagramDrawing drawn = DrawKnotDiagram(DiagramFormat::Png, analysis, {}, style); drawn)
        pictures.projection = std::move(*drawn);
    if (!analysis.answer)
        return pictures;
    const std::optional<TableDrawing>* layout = analysis.answer->TableLayoutIfReady();
    if (!layout && wait == TableLayoutWait::Later) {
        pictures.tablePending = true;
        return pictures;
    }
    if (!layout)
        layout = &analysis.answer->TableLayout();
    if (*layout)
        if (DiagramDrawing drawn = DrawTableDiagram(DiagramFormat::Png, **layout, style); drawn)
            pictures.table = std::move(*drawn);
    return pictures;
}

} // namespace vorla
