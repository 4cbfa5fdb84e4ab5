#pragma once

#include "diagram/cairo_page.h"
#include "io/atomic_file.h"
#include "knot/analysis/knot_analysis.h"
#include "scene/scene.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vorla {

// A knot diagram for print: the projection the knot module chose, drawn as a
// smooth path with the under-strand broken at every crossing, as SVG, PDF or
// PNG (cairo). The breaks come from the knot module's exact crossings.
struct DiagramStyle {
    double pageSize = 500.0;  // points, square
    double lineWidth = 3.0;   // points
    double gapWidths = 2.5;   // the gap on each side of the over-strand, in line widths
    bool gradient = false;    // the scene's gradient colours rather than black
    bool transparent = false; // no white page behind
    bool numbers = false;     // crossing numbers in the Gauss code's order
    std::string title; // above the drawing (the knot's name on a printed page); none if empty
};

// One unbroken stretch of the curve, t from start to end (end may pass 2 pi).
struct DiagramPiece {
    double start;
    double end;
};

struct DiagramLayout {
    std::vector<DiagramPiece> pieces; // as many as crossings (one whole loop with none)
    double scale = 1.0;               // page points per curve unit
    double centreU = 0.0, centreV = 0.0;
};

// Gradient colours too light to see on the white page (a contrast ratio
// under 1.5) are drawn darkened to that ratio. What to tell the user about
// it; empty when the colours are drawn as they are.
std::string DiagramColourWarning(const Scene& scene, const DiagramStyle& style);

// Where the breaks go for this analysis and style. The analysis must hold a
// diagram (a knot).
DiagramLayout LayOutDiagram(const KnotAnalysis& analysis, const DiagramStyle& style);

// Draws the diagram in memory, for a file or for a window.
DiagramDrawing DrawKnotDiagram(DiagramFormat format, const KnotAnalysis& analysis,
                               const Scene& scene, const DiagramStyle& style);

// The file's bytes by its extension: .svg, .pdf or .png.
DiagramDrawing EncodeKnotDiagram(const std::string& path, const KnotAnalysis& analysis,
                                 const Scene& scene, const DiagramStyle& style);

// The same, written atomically.
Status WriteKnotDiagram(const std::string& path, const KnotAnalysis& analysis, const Scene& scene,
                        const DiagramStyle& style);

} // namespace vorla
