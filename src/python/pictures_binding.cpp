#include "diagram/table_diagram.h"
#include "io/png_file.h"
#include "knot/analysis/knot_answers.h"
#include "knot/invariants/hyperbolic_volume.h"
#include "knot/words/identity_report.h"
#include "python/bindings.h"
#include "python/curve_object.h"
#include "render/egl_canvas.h"
#include "render/render_state.h"
#include "render/scene_drawing.h"
#include "render/scene_renderer.h"
#include "render/tiled_picture.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

namespace vorla::python {

namespace {

// The knot's simplified diagram as a table draws it, as SVG; none without one.
std::optional<std::string> TableSvg(const PyKnot& k, double size) {
    const KnotAnalysis& a = *k.analysis;
    if (!a.answer || !a.answer->TableLayout())
        return std::nullopt;
    DiagramStyle style;
    style.pageSize = size;
    style.lineWidth = size / 100.0;
    const DiagramDrawing svg =
        DrawTableDiagram(DiagramFormat::Svg, *a.answer->TableLayout(), style);
    if (!svg)
        RaiseValueError("table drawing: " + svg.error());
    return std::string(svg->begin(), svg->end());
}

std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text)
        out += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : std::string(1, c);
    return out;
}

std::string Card(const PyKnot& k) {
    const KnotAnalysis& a = *k.analysis;
    std::string html = "<div style=\"display:flex;gap:1em;align-items:center\">";
    if (const std::optional<std::string> svg = TableSvg(k, 160.0)) {
        const std::size_t start = svg->find("<svg");
        html += "<div style=\"width:160px\">" +
                svg->substr(start == std::string::npos ? 0 : start) + "</div>";
    }
    html += "<div><b>" + Escaped(a.identity ? IdentityText(*a.identity) : StatusName(a.status)) +
            "</b><br>" + Escaped(a.reason);
    if (a.identity) {
        const KnotInvariants& inv = a.identity->invariants;
        html += "<br>" + std::to_string(inv.rawCrossings) + " crossings, " +
                std::to_string(inv.simplified.crossingCount()) + " after simplification";
        if (inv.volume)
            html += "<br>hyperbolic volume " + VolumeText(*inv.volume);
        html += "<br>" + Escaped(ChiralityText(*a.identity));
    }
    return html + "</div></div>";
}

// The scene drawn offscreen (EGL, no display needed) as rows of RGB bytes.
py::array_t<std::uint8_t> Render(const CurveObject& curve, int width, int height, bool tube) {
    if (width < 1 || height < 1 || width > 8192 || height > 8192)
        RaiseValueError("size: " + std::to_string(width) + "x" + std::to_string(height) +
                        "; choose from 1 to 8192 pixels a side");
    std::string failure;
    FramePixels pixels;
    {
        const py::gil_scoped_release released;
        Result<std::unique_ptr<EglCanvas>> canvas = EglCanvas::Create();
        if (!canvas) {
            failure = "no OpenGL without a display: " + canvas.error();
        } else {
            SceneRenderer renderer;
            const TiledPicture picture(width, height, std::min(4096, (*canvas)->maxSide()));
            if (const Status resized =
                    (*canvas)->Resize(picture.canvasWidth(), picture.canvasHeight());
                !resized) {
                failure = resized.error;
            } else {
                InitRenderState();
                renderer.Show(curve.scene, true);
                renderer.view.tube = tube;
                pixels = picture.Draw(renderer, PixelLayout::RgbTopDown, [&] {
                    RenderFrame(renderer);
                    (*canvas)->ResolveFrame();
                });
            }
            renderer.ReleaseGlObjects();
        }
    }
    if (!failure.empty())
        throw std::runtime_error(failure);
    py::array_t<std::uint8_t> image({py::ssize_t(height), py::ssize_t(width), py::ssize_t(3)});
    std::copy(pixels.begin(), pixels.end(), image.mutable_data());
    return image;
}

} // namespace

void AddPictures(py::module_& m) {
    py::object knotClass = m.attr("Knot");
    knotClass.attr("table_svg") = py::cpp_function(
        [](const PyKnot& k, double size) { return TableSvg(k, size); }, py::name("table_svg"),
        py::is_method(knotClass), py::arg("size") = 300.0,
        "The simplified diagram as a knot table draws it, as SVG text of `size` points a side; "
        "None when there is none (the unknot, more than 60 crossings, not a knot).");
    knotClass.attr("_repr_svg_") =
        py::cpp_function([](const PyKnot& k) { return TableSvg(k, 300.0); }, py::name("_repr_svg_"),
                         py::is_method(knotClass), "The table drawing, for notebooks.");
    knotClass.attr("_repr_html_") =
        py::cpp_function(Card, py::name("_repr_html_"), py::is_method(knotClass),
                         "A short card for notebooks: drawing, name, crossings, volume.");

    py::object curveClass = m.attr("Curve");
    curveClass.attr("render") = py::cpp_function(
        Render, py::name("render"), py::is_method(curveClass), py::arg("width") = 400,
        py::arg("height") = 400, py::arg("tube") = false,
        "The curve drawn offscreen as the window draws it (with a scene file's colours and "
        "view), as a NumPy array of shape (height, width, 3) of bytes, top row first; `tube` "
        "draws it as a tube. RuntimeError when no OpenGL context can be made.");
    curveClass.attr("_repr_png_") = py::cpp_function(
        [](const CurveObject& curve) -> py::object {
            try {
                const py::array_t<std::uint8_t> image = Render(curve, 320, 320, false);
                const Result<std::vector<std::uint8_t>> png = EncodePng(
                    std::span<const std::uint8_t>(image.data(), std::size_t(image.size())), 320,
                    320);
                if (!png)
                    return py::none();
                return py::bytes(reinterpret_cast<const char*>(png->data()), png->size());
            } catch (const std::runtime_error&) {
                return py::none(); // no GL here: the notebook shows the text instead
            }
        },
        py::name("_repr_png_"), py::is_method(curveClass), "The curve as a PNG, for notebooks.");
}

} // namespace vorla::python
