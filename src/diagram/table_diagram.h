#pragma once

#include "diagram/cairo_page.h"
#include "diagram/knot_drawing.h"
#include "knot/invariants/table_drawing.h"

#include <optional>
#include <string>

namespace vorla {

// The knot's simplified diagram as a knot table draws it (see DrawAsTable),
// in black with the under-strand broken at every crossing; the page size,
// line width, gaps, transparency and crossing numbers of the style apply,
// its gradient does not.
DiagramDrawing DrawTableDiagram(DiagramFormat format, const TableDrawing& drawing,
                                const DiagramStyle& style);

// The drawing as a small SVG picture for a web page (200 points a side,
// lines 2.5 wide), or nothing when it cannot be drawn.
std::optional<std::string> SmallTableSvg(const TableDrawing& drawing);

// The file's bytes by its extension: .svg, .pdf or .png.
DiagramDrawing EncodeTableDiagram(const std::string& path, const TableDrawing& drawing,
                                  const DiagramStyle& style);

// The same, written atomically.
Status WriteTableDiagram(const std::string& path, const TableDrawing& drawing,
                         const DiagramStyle& style);

} // namespace vorla
