#include "diagram/knot_pictures.h"

#include "diagram/knot_drawing.h"
#include "diagram/table_diagram.h"
#include "knot/analysis/knot_answers.h"

#include <cmath>

namespace vorla {

namespace {

DiagramStyle PictureStyle(double points, double pixelRatio) {
    DiagramStyle style;
    style.pageSize = std::ceil(points * pixelRatio);
    style.lineWidth = 2.0 * pixelRatio;
    return style;
}

std::vector<std::uint8_t> TablePng(const std::optional<TableDrawing>& layout,
                                   const DiagramStyle& style) {
    if (!layout)
        return {};
    DiagramDrawing drawn = DrawTableDiagram(DiagramFormat::Png, *layout, style);
    return drawn ? std::move(*drawn) : std::vector<std::uint8_t>();
}

} // namespace

KnotPictures DrawKnotPictures(const KnotAnalysis& analysis, double points, double pixelRatio,
                              TableLayoutWait wait) {
    KnotPictures pictures;
    if (!analysis.diagram)
        return pictures;
    const DiagramStyle style = PictureStyle(points, pixelRatio);
    if (DiagramDrawing drawn = DrawKnotDiagram(DiagramFormat::Png, analysis, {}, style); drawn)
        pictures.projection = std::move(*drawn);
    if (!analysis.answer)
        return pictures;
    const std::optional<TableDrawing>* layout = analysis.answer->TableLayoutIfReady();
    if (!layout && wait == TableLayoutWait::Later)
        pictures.tablePending = true;
    else
        pictures.table = TablePng(layout ? *layout : analysis.answer->TableLayout(), style);
    return pictures;
}

std::vector<std::uint8_t> DrawTablePicture(const KnotAnalysis& analysis, double points,
                                           double pixelRatio) {
    if (!analysis.diagram || !analysis.answer)
        return {};
    return TablePng(analysis.answer->TableLayout(), PictureStyle(points, pixelRatio));
}

} // namespace vorla
