#include "curve/lissajous_curve.h"
#include "io/scene_file.h"
#include "knot/geometry/knot_curve.h"
#include "python/bindings.h"
#include "python/curve_object.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <cmath>

namespace vorla::python {

namespace {

// Three finite numbers, or ValueError naming the argument.
std::array<double, 3> Triple(const py::sequence& values, const char* name) {
    std::array<double, 3> triple{};
    if (py::len(values) != 3)
        RaiseValueError(std::string(name) + ": expected three numbers x, y, z, got " +
                        std::to_string(py::len(values)));
    for (std::size_t i = 0; i < 3; ++i) {
        triple[i] = values[i].cast<double>();
        if (!std::isfinite(triple[i]))
            RaiseValueError(std::string(name) + ": the " + "xyz"[i] + " value " +
                            py::str(values[i]).cast<std::string>() + " is not a finite number");
    }
    return triple;
}

py::tuple TupleOf(const std::array<double, 3>& values) {
    return py::make_tuple(values[0], values[1], values[2]);
}

// Up to four (amplitude, frequency, phase) with a whole frequency from 1, or
// ValueError naming the term; amplitudes in the curve's units, as percent.
ZTerms TermsOf(const py::sequence& values) {
    if (py::len(values) > kMaxZTerms)
        RaiseValueError("z_terms: at most " + std::to_string(kMaxZTerms) + " terms, got " +
                        std::to_string(py::len(values)));
    ZTerms terms;
    for (std::size_t i = 0; i < py::len(values); ++i) {
        const std::string name = "z_terms[" + std::to_string(i) + "]";
        const py::object term = values[i];
        if (!py::isinstance<py::sequence>(term) || py::len(term) != 3)
            RaiseValueError(name + ": expected (amplitude, frequency, phase)");
        const py::sequence t = term.cast<py::sequence>();
        const double a = t[0].cast<double>(), f = t[1].cast<double>(), p = t[2].cast<double>();
        if (!std::isfinite(a) || !std::isfinite(p))
            RaiseValueError(name + ": the amplitude and the phase must be finite numbers");
        if (!(f >= 1 && f <= kMaxWholeFrequency && f == std::floor(f)))
            RaiseValueError(name + ": the frequency " + py::str(t[1]).cast<std::string>() +
                            " is not a whole number from 1");
        terms.Add({a * 100.0, f, p});
    }
    return terms;
}

py::tuple TermsTuple(const CurveObject& c) {
    py::list terms;
    for (const ZTerm& t : c.scene.zTerms)
        terms.append(py::make_tuple(t.amplitude / 100.0, t.frequency, t.phase));
    return py::tuple(terms);
}

py::tuple AmplitudeOf(const CurveObject& c) {
    return py::make_tuple(c.scene.amplitude[0] / 100.0, c.scene.amplitude[1] / 100.0,
                          c.scene.amplitude[2] / 100.0);
}

// Points as a NumPy array that owns the engine's buffer: no copy.
py::array_t<double> PointArray(std::vector<Point3>&& points) {
    auto* owned = new std::vector<Point3>(std::move(points));
    const py::capsule free(owned, [](void* p) { delete static_cast<std::vector<Point3>*>(p); });
    return py::array_t<double>({py::ssize_t(owned->size()), py::ssize_t(3)},
                               owned->empty() ? nullptr : owned->front().data(), free);
}

constexpr std::size_t kMaxPoints = 100'000'000;

} // namespace

LissajousCurve CurveObject::Lissajous() const {
    LissajousCurve curve;
    for (std::size_t i = 0; i < 3; ++i) {
        curve.n[i] = scene.frequency[i];
        curve.phase[i] = DegreesToRadians(scene.phase[i]);
        curve.amplitude[i] = scene.axisEnabled[i] ? scene.amplitude[i] / 100.0 : 0.0;
    }
    if (scene.axisEnabled[2])
        for (const ZTerm& t : scene.zTerms)
            curve.zTerms.Add({t.amplitude / 100.0, t.frequency, DegreesToRadians(t.phase)});
    return curve;
}

KnotCurve CurveObject::Knot() const {
    KnotCurve curve = KnotCurveOf(scene);
    for (double& a : curve.amplitude)
        a /= 100.0;
    for (ZTerm& t : curve.zTerms)
        t.amplitude /= 100.0;
    return curve;
}

void AddCurve(py::module_& m) {
    py::class_<CurveObject> curve(m, "Curve", R"(A three-dimensional Lissajous curve
x = A cos(nx t + dx), y = B cos(ny t + dy), z = C cos(nz t + dz), and with
z_terms z gains Cj cos(mj t + pj) for each term (Cj, mj, pj): a Fourier curve
over the same Lissajous shadow, as the table's smooth curves are.

frequency: (nx, ny, nz); phase: (dx, dy, dz) in degrees; amplitude: (A, B, C)
in any unit (the points come in it); z_terms: up to four (amplitude,
frequency, phase), the frequency a whole number from 1, the phase in degrees. Raises ValueError for a value that is
not a finite number. Curve() is the window's new scene, whose strands meet:
its knot() has no name, and knot().reason says why.)");
    curve
        .def(py::init([](const py::sequence& frequency, const py::sequence& phase,
                         const py::sequence& amplitude, const py::sequence& zTerms) {
                 CurveObject curve;
                 curve.scene.zTerms = TermsOf(zTerms);
                 curve.scene.frequency = Triple(frequency, "frequency");
                 curve.scene.phase = Triple(phase, "phase");
                 const std::array<double, 3> a = Triple(amplitude, "amplitude");
                 for (std::size_t i = 0; i < 3; ++i)
                     curve.scene.amplitude[i] = a[i] * 100.0;
                 return curve;
             }),
             py::arg("frequency") = py::make_tuple(3, 2, 7),
             py::arg("phase") = py::make_tuple(0, 0, 0),
             py::arg("amplitude") = py::make_tuple(1, 1, 1), py::arg("z_terms") = py::tuple())
        .def_static(
            "from_scene",
            [](const std::string& path) {
                std::string termsProblem;
                Result<Scene> scene = ReadScene(path, &termsProblem);
                if (!scene)
                    RaiseValueError(path + ": " + scene.error());
                if (!termsProblem.empty())
                    PyErr_WarnEx(PyExc_UserWarning,
                                 (path + ": " + termsProblem +
                                  "; its z terms were not read, the curve has none")
                                     .c_str(),
                                 1);
                return CurveObject{*scene};
            },
            py::arg("path"),
            "The curve of a scene file (*.vorla), with its colours and view for render(); "
            "its amplitudes in percent become fractions (100 -> 1).")
        .def_property_readonly(
            "frequency", [](const CurveObject& c) { return TupleOf(c.scene.frequency); },
            "(nx, ny, nz)")
        .def_property_readonly(
            "phase", [](const CurveObject& c) { return TupleOf(c.scene.phase); },
            "(dx, dy, dz) in degrees")
        .def_property_readonly("amplitude", AmplitudeOf, "(A, B, C)")
        .def_property_readonly("z_terms", TermsTuple,
                               "((amplitude, frequency, phase), ...): the extra terms of z, "
                               "none for a Lissajous curve")
        .def(
            "points",
            [](const CurveObject& c, long n) {
                if (n < 1 || std::size_t(n) > kMaxPoints)
                    RaiseValueError("n: " + std::to_string(n) + " points; choose from 1 to " +
                                    std::to_string(kMaxPoints));
                const LissajousCurve curve = c.Lissajous();
                std::vector<Point3> points;
                {
                    const py::gil_scoped_release released;
                    points = SampleEvenly(curve, std::size_t(n));
                }
                return PointArray(std::move(points));
            },
            py::arg("n") = 1000,
            "n points of the curve evenly spaced in t over one period, as a NumPy array of "
            "shape (n, 3); the last does not repeat the first.")
        .def(
            "_sample_only",
            [](const CurveObject& c, long n) {
                const LissajousCurve curve = c.Lissajous();
                const py::gil_scoped_release released;
                return SampleEvenly(curve, std::size_t(std::max(n, 1L))).size();
            },
            py::arg("n"),
            "The sampling of points() without handing the points to NumPy (for "
            "benchmarks).")
        .def("__repr__", [](const CurveObject& c) {
            return "Curve(frequency=" + py::repr(TupleOf(c.scene.frequency)).cast<std::string>() +
                   ", phase=" + py::repr(TupleOf(c.scene.phase)).cast<std::string>() +
                   ", amplitude=" + py::repr(AmplitudeOf(c)).cast<std::string>() +
                   (c.scene.zTerms.empty()
                        ? std::string()
                        : ", z_terms=" + py::repr(TermsTuple(c)).cast<std::string>()) +
                   ")";
        });
    // knot(), phase_map() and render() come with the knots and pictures.
}

} // namespace vorla::python
