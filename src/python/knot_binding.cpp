#include "knot/analysis/knot_answers.h"
#include "knot/analysis/polyline_analysis.h"
#include "knot/invariants/homfly_polynomial.h"
#include "knot/invariants/table_drawing.h"
#include "knot/words/identity_report.h"
#include "knot/words/knot_report.h"
#include "python/bindings.h"
#include "python/curve_object.h"

#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

namespace vorla::python {

namespace {

const KnotIdentity* IdentityOf(const PyKnot& k) {
    return k.analysis->identity ? &*k.analysis->identity : nullptr;
}

// The one prime knot of the table it is, when it is one.
const KnotMatch* PrimeOf(const PyKnot& k) {
    const KnotIdentity* identity = IdentityOf(k);
    return identity && identity->kind == KnotIdentity::Kind::Prime && !identity->matches.empty()
               ? &identity->matches.front()
               : nullptr;
}

py::object TableName(const PyKnot& k, std::string_view TableKnot::*name) {
    const KnotMatch* match = PrimeOf(k);
    if (!match || (match->knot->*name).empty())
        return py::none();
    return py::str(std::string(match->knot->*name));
}

// Terms of a polynomial Regina printed: (power of alpha, power of z,
// coefficient), or (power of sqrt t, coefficient) for one variable.
py::list Terms(const std::string& text, bool twoVariables) {
    py::list terms;
    if (const std::optional<HomflyPolynomial> parsed = HomflyPolynomial::Parse(text))
        for (const auto& [exponents, coefficient] : parsed->terms)
            terms.append(twoVariables
                             ? py::make_tuple(exponents.first, exponents.second, coefficient)
                             : py::make_tuple(exponents.first, coefficient));
    return terms;
}

// The simplified diagram: what Regina reads back and what PD codes are of.
const KnotDiagram* SimplifiedOf(const PyKnot& k) {
    const KnotIdentity* identity = IdentityOf(k);
    if (!identity || !identity->invariants.error.empty())
        return nullptr;
    return &identity->invariants.simplified;
}

// Points as a NumPy array of shape (k, 2).
py::array_t<double> PlaneArray(const std::vector<TableDrawing::Point>& points) {
    py::array_t<double> array({py::ssize_t(points.size()), py::ssize_t(2)});
    auto cells = array.mutable_unchecked<2>();
    for (std::size_t i = 0; i < points.size(); ++i)
        for (std::size_t c = 0; c < 2; ++c)
            cells(py::ssize_t(i), py::ssize_t(c)) = points[i][c];
    return array;
}

py::object TableDrawingDict(const PyKnot& k) {
    const KnotAnalysis& a = *k.analysis;
    if (!a.answer || !a.answer->TableLayout())
        return py::none();
    const TableDrawingGeometry geometry = GeometryOf(*a.answer->TableLayout());
    py::list strands;
    for (const auto& strand : geometry.strands)
        strands.append(PlaneArray(strand));
    py::dict drawing;
    drawing["crossings"] = PlaneArray(geometry.crossings);
    drawing["strands"] = strands;
    return drawing;
}

py::object PdList(const PyKnot& k) {
    const KnotDiagram* simplified = SimplifiedOf(k);
    if (!simplified)
        return py::none();
    py::list code;
    for (const auto& x : PdCode(*simplified))
        code.append(py::make_tuple(x[0], x[1], x[2], x[3]));
    return code;
}

PyKnot Wrap(KnotAnalysis&& analysis) {
    return PyKnot{std::make_shared<const KnotAnalysis>(std::move(analysis))};
}

PyKnot KnotOfCurve(const CurveObject& curve) {
    const KnotCurve knotCurve = curve.Knot();
    KnotAnalysis analysis;
    RunWithoutGil([&](const auto&) { analysis = AnalyzeKnot(knotCurve); });
    if (analysis.status == KnotStatus::NotClosed)
        RaiseValueError(analysis.reason);
    return Wrap(std::move(analysis));
}

PyKnot Identify(const py::array_t<double, py::array::c_style | py::array::forcecast>& points) {
    if (points.ndim() != 2 || points.shape(1) != 3)
        RaiseValueError("points: expected an array of shape (n, 3), got one of " +
                        std::to_string(points.ndim()) + " dimensions" +
                        (points.ndim() == 2 ? " and " + std::to_string(points.shape(1)) + " columns"
                                            : std::string()));
    std::vector<Point3> copied(std::size_t(points.shape(0)));
    if (!copied.empty())
        std::copy_n(points.data(), copied.size() * 3, copied.front().data());
    // The analysis runs on a thread of its own while this one answers
    // Ctrl+C; a KeyboardInterrupt leaving here asks the analysis to stop
    // and waits for it (the thread's destructor), which is a moment.
    std::promise<Result<KnotAnalysis>> promise;
    std::future<Result<KnotAnalysis>> future = promise.get_future();
    Result<KnotAnalysis> analysis = Status::Failure("not analysed");
    RunWithoutGil([&](const std::function<void()>& checkStop) {
        const std::jthread worker([&promise, &copied](std::stop_token stop) {
            try {
                promise.set_value(
                    AnalyzePolyline(copied, [&stop] { return !stop.stop_requested(); }));
            } catch (...) {
                promise.set_exception(std::current_exception());
            }
        });
        while (future.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready)
            checkStop();
        analysis = future.get();
    });
    if (!analysis)
        RaiseValueError(analysis.error());
    return Wrap(std::move(*analysis));
}

} // namespace

void AddKnot(py::module_& m) {
    py::class_<PyKnot> knot(m, "Knot", R"(What a closed curve is: whether a knot, and which.

Made by Curve.knot() and identify(); its invariants are those of the
diagram after simplification, its names those of the knot table (Rolfsen
up to 10 crossings, Dowker-Thistlethwaite up to 12, the census up to 14).)");
    knot.def_property_readonly(
            "is_knot", [](const PyKnot& k) { return k.analysis->status == KnotStatus::Knot; },
            "Whether the curve is a knot (it closes and does not meet itself).")
        .def_property_readonly(
            "status", [](const PyKnot& k) { return StatusName(k.analysis->status); },
            "'knot', 'not-closed', 'repeats', 'meets-itself' or 'too-large'.")
        .def_property_readonly(
            "reason", [](const PyKnot& k) { return k.analysis->reason; },
            "Why the curve is or is not a knot, in words.")
        .def_property_readonly(
            "name",
            [](const PyKnot& k) -> py::object {
                const KnotIdentity* identity = IdentityOf(k);
                if (!identity)
                    return py::none();
                return py::str(IdentityText(*identity));
            },
            "The knot as the command line names it ('5_2', 'mirror image of 5_2', "
            "'3_1 # mirror image of 3_1 (square knot)', candidates, ...); None when it is "
            "not a knot or too large to analyse.")
        .def_property_readonly(
            "kind",
            [](const PyKnot& k) -> py::object {
                const KnotIdentity* identity = IdentityOf(k);
                return identity ? py::object(py::str(IdentityKindName(identity->kind)))
                                : py::none();
            },
            "'unknot', 'prime', 'candidates', 'sum' or 'not-in-table'; None when not analysed.")
        .def_property_readonly(
            "rolfsen", [](const PyKnot& k) { return TableName(k, &TableKnot::rolfsenName); },
            "Its name in Rolfsen's table ('5_2') for a prime knot of up to 10 crossings.")
        .def_property_readonly(
            "dt", [](const PyKnot& k) { return TableName(k, &TableKnot::dtName); },
            "Its Dowker-Thistlethwaite name ('5a_1') for a prime knot of up to 12 crossings.")
        .def_property_readonly(
            "census", [](const PyKnot& k) { return TableName(k, &TableKnot::reginaName); },
            "Its name in the census of knots up to 14 crossings ('5ah_1'), for a prime knot.")
        .def_property_readonly(
            "mirror",
            [](const PyKnot& k) -> py::object {
                const KnotMatch* match = PrimeOf(k);
                if (!match || match->mirror == KnotMatch::Mirror::NotToldApart)
                    return py::none();
                return py::bool_(match->mirror == KnotMatch::Mirror::MirrorImage);
            },
            "For a prime knot: True when it is the mirror image of the table's knot, False "
            "when it is the table's; None when that is not told apart or not a prime knot.")
        .def_property_readonly(
            "chirality",
            [](const PyKnot& k) -> py::object {
                const KnotIdentity* identity = IdentityOf(k);
                if (!identity)
                    return py::none();
                switch (ChiralityOf(*identity)) {
                case Chirality::Chiral:
                case Chirality::ChiralByTable:
                    return py::str("chiral");
                case Chirality::Amphichiral:
                    return py::str("amphichiral");
                case Chirality::NotComputed:
                    return py::str("not-decided");
                case Chirality::NotToldApart:
                    break;
                }
                return py::str("not-told-apart");
            },
            "'chiral', 'amphichiral', 'not-decided' (no HOMFLY-PT polynomial) or "
            "'not-told-apart' (the polynomials and the table do not tell); "
            "chirality_reason says how that is known. None when not analysed.")
        .def_property_readonly(
            "chirality_reason",
            [](const PyKnot& k) -> py::object {
                const KnotIdentity* identity = IdentityOf(k);
                return identity ? py::object(py::str(ChiralityText(*identity))) : py::none();
            },
            "How its chirality is known, in words ('chiral: its HOMFLY-PT polynomial differs "
            "from its mirror image's').")
        .def_property_readonly(
            "candidates",
            [](const PyKnot& k) {
                const KnotIdentity* identity = IdentityOf(k);
                return identity ? IdentityNames(*identity) : std::vector<std::string>{};
            },
            "Every name its invariants allow (one for a knot named outright).")
        .def_property_readonly(
            "crossings",
            [](const PyKnot& k) -> py::object {
                const KnotAnalysis& a = *k.analysis;
                if (a.diagram)
                    return py::int_(a.diagram->diagram.crossingCount());
                if (a.polyline)
                    return py::int_(a.polyline->diagram.crossingCount());
                return py::none();
            },
            "Crossings of the projection analysed, before simplification.")
        .def_property_readonly(
            "simplified_crossings",
            [](const PyKnot& k) -> py::object {
                const KnotDiagram* simplified = SimplifiedOf(k);
                return simplified ? py::object(py::int_(simplified->crossingCount())) : py::none();
            },
            "Crossings after simplification.")
        .def_property_readonly(
            "projection", [](const PyKnot& k) { return k.analysis->projection; },
            "The projection analysed: 'xy', 'yz' or 'zx' for a Lissajous curve, 'along x,y,z' "
            "(the direction seen from) for points.")
        .def_property_readonly(
            "gauss_code", [](const PyKnot& k) { return k.analysis->gaussCode; },
            "The projection's signed Gauss code: crossings numbered from 1 as first reached, "
            "+k over, -k under.")
        .def_property_readonly(
            "simplified_gauss_code",
            [](const PyKnot& k) -> py::object {
                const KnotDiagram* simplified = SimplifiedOf(k);
                return simplified ? py::cast(GaussCode(*simplified)) : py::none();
            },
            "The signed Gauss code of the simplified diagram.")
        .def_property_readonly("pd_code", PdList,
                               "The simplified diagram's planar diagram code as KnotInfo and "
                               "SnapPy write it: a tuple (a, b, c, d) a crossing, its strands "
                               "counter-clockwise from the incoming under-strand.")
        .def_property_readonly(
            "table_drawing", TableDrawingDict,
            "The simplified diagram as a table draws it, for drawing or measuring: a dict with "
            "\"crossings\" (NumPy (k, 2), numbered as the path first reaches them) and "
            "\"strands\" (a list of NumPy (m, 2) polylines, each from one passage under a "
            "crossing to the next), in the drawing's units (the square from -1 to 1, y up); "
            "None for the unknot or beyond 60 crossings.")
        .def_property_readonly(
            "alexander",
            [](const PyKnot& k) -> py::object {
                if (!k.analysis->alexander)
                    return py::none();
                py::list coefficients;
                for (const std::string& c : k.analysis->alexander->coefficients)
                    coefficients.append(py::int_(py::str(c)));
                return coefficients;
            },
            "The Alexander polynomial's coefficients, lowest power of t first (normalised to "
            "start at t^0 with a positive constant); None beyond 100 crossings.")
        .def_property_readonly(
            "determinant",
            [](const PyKnot& k) -> py::object {
                if (!k.analysis->alexander)
                    return py::none();
                return py::int_(py::str(k.analysis->alexander->determinant));
            },
            "|Alexander(-1)|.")
        .def_property_readonly(
            "jones",
            [](const PyKnot& k) -> py::object {
                const KnotIdentity* identity = IdentityOf(k);
                if (!identity || identity->invariants.jones.empty())
                    return py::none();
                return Terms(identity->invariants.jones, false);
            },
            "The Jones polynomial as (power of sqrt(t), coefficient) pairs, as Regina "
            "computes it; None when not computed (beyond 40 crossings).")
        .def_property_readonly(
            "homfly",
            [](const PyKnot& k) -> py::object {
                const KnotIdentity* identity = IdentityOf(k);
                if (!identity || identity->invariants.homfly.empty())
                    return py::none();
                return Terms(identity->invariants.homfly, true);
            },
            "The HOMFLY-PT polynomial as (power of alpha, power of z, coefficient) triples, "
            "in Regina's (alpha, z) convention; None when not computed.")
        .def_property_readonly(
            "volume",
            [](const PyKnot& k) -> py::object {
                const KnotIdentity* identity = IdentityOf(k);
                if (!identity || !identity->invariants.volume)
                    return py::none();
                return py::float_(*identity->invariants.volume);
            },
            "The hyperbolic volume of the complement (SnapPea); None when there is none.")
        .def(
            "to_json", [](const PyKnot& k) { return KnotReportJson(*k.analysis); },
            "Everything as JSON, as `vorla3d-cli knot --json` prints it.")
        .def(
            "to_regina",
            [](const PyKnot& k) {
                const KnotDiagram* simplified = SimplifiedOf(k);
                if (!simplified)
                    RaiseValueError("to_regina: there is no diagram to hand over: " +
                                    k.analysis->reason);
                const py::module_ regina = py::module_::import("regina");
                if (simplified->crossingCount() == 0)
                    return regina.attr("Link")(1);
                return regina.attr("Link").attr("fromPD")(PdList(k));
            },
            "The simplified diagram as a regina.Link, made by Regina's own Python module "
            "(Debian's regina-normal) from the PD code.")
        .def("__repr__", [](const PyKnot& k) {
            const KnotIdentity* identity = IdentityOf(k);
            return "<Knot " + (identity ? IdentityText(*identity) : k.analysis->reason) + ">";
        });

    m.def("identify", Identify, py::arg("points"),
          R"(Which knot the closed polyline through `points` is: an array-like of
shape (n, 3), the last point joined to the first (a last point that repeats the
first is dropped). It is projected along a direction chosen deterministically
away from degenerate views, checked not to meet itself, and named as a
Lissajous knot is. ValueError for a coordinate that is not finite, fewer than
4 points or a curve that meets itself, with the reason.)");

    py::object curveClass = m.attr("Curve");
    curveClass.attr("knot") = py::cpp_function(
        KnotOfCurve, py::name("knot"), py::is_method(curveClass),
        "Which knot the curve is (Knot). ValueError when it does not close (a frequency "
        "that is not whole, or a plane curve), with the reason.");
}

} // namespace vorla::python
