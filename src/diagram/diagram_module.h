#pragma once

#include "diagram/knot_drawing.h"
#include "diagram/knot_pictures.h"
#include "diagram/phase_map_drawing.h"
#include "diagram/table_diagram.h"

namespace vorla {

// The module that draws diagrams (cairo): the knot window's pictures, the
// phase map for print and the diagram export. The window loads it when it
// first draws one.
struct DiagramModule {
    static constexpr const char* kFile = "vorla3d-diagrams.so";
    static constexpr const char* kEntry = "vorla3d_diagrams_module";

    KnotPictures (*drawKnotPictures)(const KnotAnalysis& analysis, double points, double pixelRatio,
                                     TableLayoutWait wait);
    std::vector<std::uint8_t> (*drawTablePicture)(const KnotAnalysis& analysis, double points,
                                                  double pixelRatio);
    DiagramDrawing (*drawPhaseMap)(DiagramFormat format, const PhaseMap& map,
                                   std::optional<PhasePoint> dot);
    Status (*writeKnotDiagram)(const std::string& path, const KnotAnalysis& analysis,
                               const Scene& scene, const DiagramStyle& style);
    Status (*writeTableDiagram)(const std::string& path, const TableDrawing& drawing,
                                const DiagramStyle& style);
    std::string (*colourWarning)(const Scene& scene, const DiagramStyle& style);
};

} // namespace vorla
