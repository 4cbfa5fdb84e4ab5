#pragma once

#include "diagram/cairo_page.h"
#include "knot/census/phase_map.h"

#include <optional>
#include <string>

namespace vorla {

// The phase map for print: the (dx, dy) square from 0 to 360 degrees, each
// chamber filled in its knot type's colour (grey until identified), the walls
// drawn, axes in degrees, and a legend with each type's name and share of
// the torus. `dot` marks a phase.
DiagramDrawing DrawPhaseMap(DiagramFormat format, const PhaseMap& map,
                            std::optional<PhasePoint> dot = std::nullopt);

// The file's bytes by its extension: .svg, .pdf, .png, or .json (PhaseMapJson).
DiagramDrawing EncodePhaseMap(const std::string& path, const PhaseMap& map);

// The same, written atomically.
Status WritePhaseMap(const std::string& path, const PhaseMap& map);

} // namespace vorla
