#pragma once

#include "diagram/crossing_labels.h"
#include "scene/status.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// cairo's own names for its types, so that users of this header need not
// see cairo's headers.
typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace vorla {

enum class DiagramFormat { Svg, Pdf, Png };

// The format a file name asks for by its extension, if it is one of them.
std::optional<DiagramFormat> DiagramFormatOf(const std::string& path);

// The whole file's bytes, or why there are none.
using DiagramDrawing = Result<std::vector<std::uint8_t>>;

// A page drawn with cairo into memory as SVG, PDF or PNG: draw on Context(),
// then Finish() gives the file's bytes.
class CairoPage {
public:
    CairoPage(DiagramFormat format, double width, double height);
    ~CairoPage();
    CairoPage(const CairoPage&) = delete;
    CairoPage& operator=(const CairoPage&) = delete;

    Status status() const; // of the surface, once made
    cairo_t* Context() const { return m_context.get(); }
    DiagramDrawing Finish();

private:
    struct SurfaceFree {
        void operator()(cairo_surface_t* s) const;
    };
    struct ContextFree {
        void operator()(cairo_t* c) const;
    };
    DiagramFormat m_format;
    std::unique_ptr<std::vector<std::uint8_t>> m_bytes; // where the stream surfaces write
    std::unique_ptr<cairo_surface_t, SurfaceFree> m_surface;
    std::unique_ptr<cairo_t, ContextFree> m_context;
};

// Sets the page up for a square drawing `size` wide below a band of `band`
// (the title's, drawn in it when there is one): white unless transparent,
// then, saved for the caller to restore, the square's centre as origin, y
// up, `scale` page units to one of the drawing's, black lines `lineWidth`
// page units wide with butt caps and round joins.
void BeginSquareDrawing(cairo_t* cr, double size, double band, const std::string& title,
                        bool transparent, double scale, double lineWidth);

// The height of the band above a drawing that holds a page title of a page
// `pageWidth` wide.
double TitleBand(double pageWidth);
// `title` centred in the band at the top of the page.
void DrawPageTitle(cairo_t* cr, const std::string& title, double pageWidth);

// Crossing numbers `texts` (in red, sized to the line width) beside their
// crossings, clear of `strands`; page coordinates, as the page is set up
// with no transformation.
void DrawCrossingNumbers(cairo_t* cr, const std::vector<PagePoint>& crossings,
                         const std::vector<std::string>& texts,
                         const std::vector<std::vector<PagePoint>>& strands, double lineWidth);

} // namespace vorla
