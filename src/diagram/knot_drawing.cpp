#include "diagram/knot_drawing.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include "curve/gradient.h"
#include "curve/lissajous_curve.h"
#include "scene/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <optional>

namespace vorla {

namespace {

// The plane coordinates of the projection and their derivatives.
struct Projection {
    const ClosedCurve& curve;
    int u, v;
    std::array<double, 2> Point(double t) const {
        const auto p = curve.Point(t);
        return {p[std::size_t(u)], p[std::size_t(v)]};
    }
    std::array<double, 2> Tangent(double t) const {
        const auto p = curve.Tangent(t);
        return {p[std::size_t(u)], p[std::size_t(v)]};
    }
};

// A line colour so near white that it fades into the page: the contrast
// ratio (WCAG) of a colour against white under this, the least WCAG asks of
// graphics, is not drawn as it is.
constexpr double kLeastContrast = 3.0;

double RelativeLuminance(const std::array<float, 3>& c) {
    const auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c[0]) + 0.7152 * linear(c[1]) + 0.0722 * linear(c[2]);
}

double ContrastWithWhite(const std::array<float, 3>& c) {
    return 1.05 / (RelativeLuminance(c) + 0.05);
}

// The colour as the lightest 8-bit colour it may be drawn as: the ratio
// must hold after the drawing rounds it.
std::array<float, 3> LightestInEightBits(const std::array<float, 3>& c) {
    const auto up = [](float v) { return float(std::min(255.0, std::ceil(v * 255.0)) / 255.0); };
    return {up(c[0]), up(c[1]), up(c[2])};
}

// The colour darkened just enough (all channels by one factor, so its hue
// stays) to stand out from a white page, in the 8 bits a picture has too.
std::array<float, 3> ReadableOnWhite(const std::array<float, 3>& c) {
    if (ContrastWithWhite(c) >= kLeastContrast)
        return c;
    double low = 0.0, high = 1.0;
    for (int i = 0; i < 40; ++i) {
        const double mid = (low + high) / 2;
        const std::array<float, 3> darker{float(c[0] * mid), float(c[1] * mid), float(c[2] * mid)};
        (ContrastWithWhite(LightestInEightBits(darker)) >= kLeastContrast ? low : high) = mid;
    }
    return {float(c[0] * low), float(c[1] * low), float(c[2] * low)};
}

// The gradient's two colours as the diagram draws them.
std::pair<std::array<float, 3>, std::array<float, 3>> DrawnColours(const Scene& scene,
                                                                   const DiagramStyle& style) {
    const CurveInputs in = CurveInputsOf(scene);
    if (style.transparent) // the page is whatever it is put on
        return {in.startColour, in.midColour};
    return {ReadableOnWhite(in.startColour), ReadableOnWhite(in.midColour)};
}

} // namespace

std::string DiagramColourWarning(const Scene& scene, const DiagramStyle& style) {
    if (!style.gradient)
        return "";
    const CurveInputs in = CurveInputsOf(scene);
    const auto [start, mid] = DrawnColours(scene, style);
    const bool startDarker = start != in.startColour, midDarker = mid != in.midColour;
    if (!startDarker && !midDarker)
        return "";
    const bool both = startDarker && midDarker;
    const std::string ratio = FixedText(kLeastContrast, 1);
    return std::string("the gradient's ") +
           (both          ? "start and mid colours are"
            : startDarker ? "start colour is"
                          : "mid colour is") +
           " too light to see on a white page, so the diagram draws " + (both ? "them" : "it") +
           " darker (to a contrast ratio of " + ratio + ")";
}

DiagramLayout LayOutDiagram(const KnotAnalysis& analysis, const DiagramStyle& style) {
    DiagramLayout layout;
    const ClosedCurve& loop = *analysis.loop;
    const int axis = analysis.diagram->axis;
    const Projection projection{loop, (axis + 1) % 3, (axis + 2) % 3};
    const double halfU = std::abs(loop.amplitude[std::size_t(projection.u)]);
    const double halfV = std::abs(loop.amplitude[std::size_t(projection.v)]);
    layout.scale = 0.45 * style.pageSize / std::max({halfU, halfV, 1e-12});

    // A gap of gapWidths line widths on each side of the over-strand, turned
    // into parameter length by the projected speed at the under-passage.
    std::vector<DiagramPiece> gaps;
    const double half = style.gapWidths * style.lineWidth / layout.scale;
    for (const LissajousCrossing& c : analysis.diagram->crossings) {
        const auto d = projection.Tangent(c.underT);
        const double speed = std::max(std::hypot(d[0], d[1]), 1e-12);
        gaps.push_back({c.underT - half / speed, c.underT + half / speed});
    }
    if (gaps.empty()) {
        layout.pieces.push_back({0.0, kTwoPi});
        return layout;
    }
    std::sort(gaps.begin(), gaps.end(),
              [](const DiagramPiece& a, const DiagramPiece& b) { return a.start < b.start; });
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        const DiagramPiece& gap = gaps[i];
        const DiagramPiece& next = gaps[(i + 1) % gaps.size()];
        const double end = i + 1 < gaps.size() ? next.start : next.start + kTwoPi;
        if (end > gap.end)
            layout.pieces.push_back({gap.end, end});
    }
    return layout;
}

DiagramDrawing DrawKnotDiagram(DiagramFormat format, const KnotAnalysis& analysis,
                               const Scene& scene, const DiagramStyle& style) {
    if (!analysis.diagram || !analysis.loop)
        return Status::Failure("the curve is not a knot: " + analysis.reason);
    const double size = style.pageSize;
    const double band = style.title.empty() ? 0.0 : TitleBand(size);
    CairoPage page(format, size, size + band);
    if (const Status status = page.status(); !status)
        return status;

    const DiagramLayout layout = LayOutDiagram(analysis, style);
    const ClosedCurve& loop = *analysis.loop;
    const int axis = analysis.diagram->axis;
    const Projection projection{loop, (axis + 1) % 3, (axis + 2) % 3};
    {
        cairo_t* const cr = page.Context();
        // The plane's v runs up the page.
        BeginSquareDrawing(cr, size, band, style.title, style.transparent, layout.scale,
                           style.lineWidth);

        // Cubic pieces from the curve's own tangents: smooth at any zoom.
        const int perTurn = 48 * (loop.n[0] + loop.n[1] + loop.n[2]);
        const CurveInputs in = CurveInputsOf(scene);
        const auto [startColour, midColour] = DrawnColours(scene, style);
        GradientWalker gradient(std::size_t(perTurn) + 1, in.gradientRepeat);
        std::vector<GradientWeight> weights;
        for (int i = 0; i <= perTurn; ++i)
            weights.push_back(gradient.WeightAt(std::size_t(i)));
        const auto colourAt = [&](double t) {
            const double x = std::fmod(std::fmod(t, kTwoPi) + kTwoPi, kTwoPi) / kTwoPi;
            const GradientWeight w =
                weights[std::min(std::size_t(x * perTurn), weights.size() - 1)];
            const std::array<float, 3> c = BlendColour(startColour, midColour, w);
            cairo_set_source_rgb(cr, c[0], c[1], c[2]);
        };
        for (const DiagramPiece& piece : layout.pieces) {
            const int steps =
                std::max(2, int(std::ceil((piece.end - piece.start) / kTwoPi * perTurn)));
            const double h = (piece.end - piece.start) / steps;
            auto p = projection.Point(piece.start);
            cairo_move_to(cr, p[0], p[1]);
            for (int k = 0; k < steps; ++k) {
                const double t0 = piece.start + h * k, t1 = t0 + h;
                const auto d0 = projection.Tangent(t0), d1 = projection.Tangent(t1);
                const auto p1 = projection.Point(t1);
                cairo_curve_to(cr, p[0] + h / 3 * d0[0], p[1] + h / 3 * d0[1],
                               p1[0] - h / 3 * d1[0], p1[1] - h / 3 * d1[1], p1[0], p1[1]);
                if (style.gradient) {
                    // Butt ends side by side leave a light hairline where their
                    // antialiased edges meet: each coloured piece runs half a
                    // step on under the next, which then covers it.
                    if (k + 1 < steps) {
                        const double t2 = t1 + h / 2;
                        const auto d2 = projection.Tangent(t2);
                        const auto p2 = projection.Point(t2);
                        cairo_curve_to(cr, p1[0] + h / 6 * d1[0], p1[1] + h / 6 * d1[1],
                                       p2[0] - h / 6 * d2[0], p2[1] - h / 6 * d2[1], p2[0], p2[1]);
                    }
                    colourAt(t0 + h / 2);
                    cairo_stroke(cr);
                    cairo_move_to(cr, p1[0], p1[1]);
                }
                p = p1;
            }
            if (!style.gradient)
                cairo_stroke(cr);
            cairo_new_path(cr);
        }

        cairo_restore(cr);
        if (style.numbers) {
            const auto onPage = [&](double u, double v) {
                return PagePoint{size / 2.0 + u * layout.scale, size / 2.0 - v * layout.scale};
            };
            std::vector<PagePoint> strand;
            for (int i = 0; i <= perTurn; ++i) {
                const auto p = projection.Point(kTwoPi * i / perTurn);
                strand.push_back(onPage(p[0], p[1]));
            }
            std::vector<PagePoint> points;
            std::vector<std::string> texts;
            for (const auto& crossing : analysis.diagram->crossings) {
                points.push_back(onPage(crossing.u, crossing.v));
                texts.push_back(std::to_string(points.size()));
            }
            DrawCrossingNumbers(cr, points, texts, {strand}, style.lineWidth);
        }
    }
    return page.Finish();
}

DiagramDrawing EncodeKnotDiagram(const std::string& path, const KnotAnalysis& analysis,
                                 const Scene& scene, const DiagramStyle& style) {
    const std::optional<DiagramFormat> format = DiagramFormatOf(path);
    if (!format)
        return Status::Failure("the file name must end in .svg, .pdf or .png");
    return DrawKnotDiagram(*format, analysis, scene, style);
}

Status WriteKnotDiagram(const std::string& path, const KnotAnalysis& analysis, const Scene& scene,
                        const DiagramStyle& style) {
    const DiagramDrawing drawing = EncodeKnotDiagram(path, analysis, scene, style);
    if (!drawing)
        return drawing.status();
    return WriteFileAtomically(path, {std::span<const std::uint8_t>(*drawing)});
}

} // namespace vorla
