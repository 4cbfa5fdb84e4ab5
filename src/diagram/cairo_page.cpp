#include "diagram/cairo_page.h"

#include "io/file_extension.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace vorla {

namespace {

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

std::optional<DiagramFormat> DiagramFormatOf(const std::string& path) {
    const std::string extension = LowerExtension(path);
    if (extension == ".svg")
        return DiagramFormat::Svg;
    if (extension == ".pdf")
        return DiagramFormat::Pdf;
    if (extension == ".png")
        return DiagramFormat::Png;
    return std::nullopt;
}

void CairoPage::SurfaceFree::operator()(cairo_surface_t* s) const {
    cairo_surface_destroy(s);
}
void CairoPage::ContextFree::operator()(cairo_t* c) const {
    cairo_destroy(c);
}

CairoPage::CairoPage(DiagramFormat format, double width, double height)
    : m_format(format), m_bytes(std::make_unique<std::vector<std::uint8_t>>()) {
    switch (format) {
    case DiagramFormat::Svg:
        m_surface.reset(
            cairo_svg_surface_create_for_stream(AppendBytes, m_bytes.get(), width, height));
        break;
    case DiagramFormat::Pdf:
        m_surface.reset(
            cairo_pdf_surface_create_for_stream(AppendBytes, m_bytes.get(), width, height));
        break;
    case DiagramFormat::Png:
        m_surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(std::ceil(width)),
                                                   int(std::ceil(height))));
        break;
    }
    if (cairo_surface_status(m_surface.get()) == CAIRO_STATUS_SUCCESS)
        m_context.reset(cairo_create(m_surface.get()));
}

CairoPage::~CairoPage() = default;

Status CairoPage::status() const {
    if (cairo_surface_status(m_surface.get()) != CAIRO_STATUS_SUCCESS)
        return Status::Failure(cairo_status_to_string(cairo_surface_status(m_surface.get())));
    if (cairo_status(m_context.get()) != CAIRO_STATUS_SUCCESS)
        return Status::Failure(cairo_status_to_string(cairo_status(m_context.get())));
    return {};
}

DiagramDrawing CairoPage::Finish() {
    if (const Status s = status(); !s)
        return s;
    m_context.reset();
    if (m_format == DiagramFormat::Png) {
        if (cairo_surface_write_to_png_stream(m_surface.get(), AppendBytes, m_bytes.get()) !=
            CAIRO_STATUS_SUCCESS)
            return Status::Failure("the PNG could not be made");
    } else {
        cairo_surface_finish(m_surface.get()); // flushes the SVG or PDF into the bytes
    }
    m_surface.reset();
    return std::move(*m_bytes);
}

void BeginSquareDrawing(cairo_t* cr, double size, double band, const std::string& title,
                        bool transparent, double scale, double lineWidth) {
    if (!transparent) {
        cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
        cairo_paint(cr);
    }
    if (!title.empty())
        DrawPageTitle(cr, title, size);
    cairo_translate(cr, 0.0, band); // the drawing's square, below the title
    cairo_save(cr);
    // Page y runs down; the drawing's runs up.
    cairo_translate(cr, size / 2.0, size / 2.0);
    cairo_scale(cr, scale, -scale);
    cairo_set_line_width(cr, lineWidth / scale);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
}

double TitleBand(double pageWidth) {
    return std::ceil(2.2 * std::max(12.0, pageWidth / 28.0)); // whole points: PNG rows
}

void DrawPageTitle(cairo_t* cr, const std::string& title, double pageWidth) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, std::max(12.0, pageWidth / 28.0));
    cairo_text_extents_t extents;
    cairo_text_extents(cr, title.c_str(), &extents);
    const double band = TitleBand(pageWidth);
    cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
    cairo_move_to(cr, (pageWidth - extents.width) / 2 - extents.x_bearing,
                  band / 2 - (extents.y_bearing + extents.height / 2));
    cairo_show_text(cr, title.c_str());
    cairo_restore(cr);
}

void DrawCrossingNumbers(cairo_t* cr, const std::vector<PagePoint>& crossings,
                         const std::vector<std::string>& texts,
                         const std::vector<std::vector<PagePoint>>& strands, double lineWidth) {
    cairo_save(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, std::max(8.0, 4.0 * lineWidth));
    std::vector<CrossingLabel> labels;
    std::vector<cairo_text_extents_t> sizes(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        cairo_text_extents(cr, texts[i].c_str(), &sizes[i]);
        labels.push_back({crossings[i], sizes[i].width, sizes[i].height});
    }
    const std::vector<PagePoint> places = PlaceCrossingLabels(labels, strands, lineWidth);
    cairo_set_source_rgb(cr, 0.8, 0.0, 0.0);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        cairo_move_to(cr, places[i].x - sizes[i].x_bearing - sizes[i].width / 2,
                      places[i].y - sizes[i].y_bearing - sizes[i].height / 2);
        cairo_show_text(cr, texts[i].c_str());
    }
    cairo_restore(cr);
}

} // namespace vorla
