#include "diagram/phase_map_drawing.h"

#include "io/atomic_file.h"
#include "io/file_extension.h"
#include "scene/number_text.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>

namespace vorla {

namespace {

constexpr double kLeft = 64, kTop = 40, kMap = 560, kBottom = 56, kGap = 28, kLegend = 300;
constexpr int kLegendRows = 28;

void Text(cairo_t* cr, double x, double y, const std::string& text, double alignX = 0.0) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_move_to(cr, x - alignX * extents.x_advance, y);
    cairo_show_text(cr, text.c_str());
}

std::string Percent(double share) {
    return FixedText(100.0 * share, share >= 0.001 ? 1 : 3) + " %";
}

} // namespace

DiagramDrawing DrawPhaseMap(DiagramFormat format, const PhaseMap& map,
                            std::optional<PhasePoint> dot) {
    const double width = kLeft + kMap + kGap + kLegend + 16, height = kTop + kMap + kBottom;
    CairoPage page(format, width, height);
    if (const Status status = page.status(); !status)
        return status;
    cairo_t* const cr = page.Context();
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    const auto x = [](double dx) { return kLeft + dx / 360.0 * kMap; };
    const auto y = [](double dy) { return kTop + kMap - dy / 360.0 * kMap; };

    // Chambers, then the walls along their edges.
    for (std::size_t c = 0; c < map.chambers.size(); ++c) {
        const std::array<double, 3> colour =
            map.identified ? PhaseMapColour(map, map.typeOf[c]) : std::array{0.93, 0.93, 0.93};
        for (const std::vector<PhasePoint>& piece : map.chambers[c].pieces) {
            for (const PhasePoint& p : piece)
                cairo_line_to(cr, x(p.dx), y(p.dy));
            cairo_close_path(cr);
            cairo_set_source_rgb(cr, colour[0], colour[1], colour[2]);
            cairo_fill_preserve(cr);
            cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
            cairo_set_line_width(cr, 0.6);
            cairo_stroke(cr);
        }
    }
    cairo_set_line_width(cr, 1.2);
    cairo_rectangle(cr, kLeft, kTop, kMap, kMap);
    cairo_stroke(cr);

    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 12);
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (int degrees = 0; degrees <= 360; degrees += 45) {
        cairo_move_to(cr, x(degrees), kTop + kMap);
        cairo_line_to(cr, x(degrees), kTop + kMap + 5);
        cairo_move_to(cr, kLeft, y(degrees));
        cairo_line_to(cr, kLeft - 5, y(degrees));
        cairo_stroke(cr);
        if (degrees % 90 == 0) {
            Text(cr, x(degrees), kTop + kMap + 19, std::to_string(degrees), 0.5);
            Text(cr, kLeft - 8, y(degrees) + 4, std::to_string(degrees), 1.0);
        }
    }
    Text(cr, x(180), kTop + kMap + 40, "phase dx (degrees)", 0.5);
    cairo_save(cr);
    cairo_translate(cr, 18, y(180));
    cairo_rotate(cr, -1.5707963267948966);
    Text(cr, 0, 0, "phase dy (degrees)", 0.5);
    cairo_restore(cr);
    const std::array<int, 3>& n = map.frequency;
    cairo_set_font_size(cr, 14);
    Text(cr, kLeft, 24,
         "Frequencies " + std::to_string(n[0]) + ", " + std::to_string(n[1]) + ", " +
             std::to_string(n[2]) + "; dz = 0; " + std::to_string(map.chambers.size()) +
             " chambers");

    if (dot) {
        cairo_arc(cr, x(dot->dx), y(dot->dy), 5, 0, 6.283185307179586);
        cairo_set_source_rgb(cr, 0.85, 0, 0);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }

    // The legend: largest area first.
    const double legendX = kLeft + kMap + kGap;
    cairo_set_font_size(cr, 12);
    cairo_set_source_rgb(cr, 0, 0, 0);
    if (!map.identified) {
        Text(cr, legendX, kTop + 12, "knot types not yet identified");
    } else {
        Text(cr, legendX, kTop + 12, "Knot type and share of the torus");
        const int shown = std::min<int>(int(map.types.size()), kLegendRows);
        for (int t = 0; t < shown; ++t) {
            const double rowY = kTop + 30 + 19.0 * t;
            const std::array<double, 3> colour = PhaseMapColour(map, t);
            cairo_rectangle(cr, legendX, rowY - 10, 14, 12);
            cairo_set_source_rgb(cr, colour[0], colour[1], colour[2]);
            cairo_fill_preserve(cr);
            cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
            cairo_set_line_width(cr, 0.6);
            cairo_stroke(cr);
            const PhaseMapType& type = map.types[std::size_t(t)];
            Text(cr, legendX + 20, rowY, PhaseMapLabel(type));
            Text(cr, legendX + kLegend - 4, rowY, Percent(type.area), 1.0);
        }
        if (int(map.types.size()) > shown)
            Text(cr, legendX + 20, kTop + 30 + 19.0 * shown,
                 "and " + std::to_string(map.types.size() - std::size_t(shown)) +
                     " more (see the JSON)");
    }
    return page.Finish();
}

DiagramDrawing EncodePhaseMap(const std::string& path, const PhaseMap& map) {
    if (LowerExtension(path) == ".json") {
        const std::string json = PhaseMapJson(map);
        return std::vector<std::uint8_t>(json.begin(), json.end());
    }
    const std::optional<DiagramFormat> format = DiagramFormatOf(path);
    if (!format)
        return Status::Failure("the file name must end in .svg, .pdf, .png or .json");
    return DrawPhaseMap(*format, map);
}

Status WritePhaseMap(const std::string& path, const PhaseMap& map) {
    const DiagramDrawing drawing = EncodePhaseMap(path, map);
    if (!drawing)
        return drawing.status();
    return WriteFileAtomically(path, {std::span<const std::uint8_t>(*drawing)});
}

} // namespace vorla
