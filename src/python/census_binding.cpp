#include "knot/analysis/knot_answers.h"
#include "knot/census/census_json.h"
#include "knot/census/census_names.h"
#include "knot/census/knot_census.h"
#include "knot/census/phase_map.h"
#include "python/bindings.h"
#include "python/curve_object.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <cmath>
#include <thread>

namespace vorla::python {

namespace {

py::dict PhaseMapDict(const PhaseMap& map) {
    py::list chambers;
    for (std::size_t c = 0; c < map.chambers.size(); ++c) {
        const PhaseChamber& chamber = map.chambers[c];
        py::list pieces;
        for (const auto& piece : chamber.pieces) {
            py::array_t<double> polygon({py::ssize_t(piece.size()), py::ssize_t(2)});
            auto at = polygon.mutable_unchecked<2>();
            for (std::size_t k = 0; k < piece.size(); ++k) {
                at(py::ssize_t(k), 0) = piece[k].dx;
                at(py::ssize_t(k), 1) = piece[k].dy;
            }
            pieces.append(polygon);
        }
        py::dict d;
        d["pieces"] = pieces;
        d["centre"] = py::make_tuple(chamber.centre.dx, chamber.centre.dy);
        d["phase"] = py::make_tuple(chamber.phase.dx, chamber.phase.dy, 0.0);
        d["area"] = chamber.Area();
        d["type"] = map.identified ? py::object(py::int_(map.typeOf[c])) : py::none();
        chambers.append(d);
    }
    py::list types;
    for (const PhaseMapType& type : map.types) {
        py::dict d;
        d["name"] = type.name;
        d["is_knot"] = !type.key.empty();
        d["area"] = type.area;
        d["chambers"] = type.chambers;
        d["phase"] = py::make_tuple(type.phase.dx, type.phase.dy, 0.0);
        d["margin"] = type.marginDegrees;
        types.append(d);
    }
    py::dict result;
    result["frequency"] = py::make_tuple(map.frequency[0], map.frequency[1], map.frequency[2]);
    result["chambers"] = chambers;
    result["types"] = types;
    return result;
}

std::array<int, 3> WholeTriple(const std::array<double, 3>& frequency) {
    std::array<int, 3> n{};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<long> whole = WholeFrequency(frequency[i]);
        if (!whole || *whole < 1 || *whole > 1000)
            RaiseValueError("frequency: the " + std::string(1, "xyz"[i]) + " frequency " +
                            py::repr(py::float_(frequency[i])).cast<std::string>() +
                            " is not a whole number from 1 to 1000");
        n[i] = int(*whole);
    }
    return n;
}

py::dict PhaseMapOfCurve(const CurveObject& curve, bool identify) {
    Result<PhaseMap> map = PhaseMapOf(WholeTriple(curve.scene.frequency));
    if (!map)
        RaiseValueError(map.error());
    if (identify)
        RunWithoutGil([&](const std::function<void()>& checkStop) {
            IdentifyPhaseMap(*map, [&](long, long) { checkStop(); });
        });
    return PhaseMapDict(*map);
}

std::string CensusText(int maxFrequency, int threads) {
    if (maxFrequency < 1 || maxFrequency > 40)
        RaiseValueError("max_frequency: " + std::to_string(maxFrequency) + "; choose from 1 to 40");
    if (threads < 0 || threads > 1024)
        RaiseValueError("threads: " + std::to_string(threads) +
                        "; choose from 1 to 1024, or 0 for every core");
    const int workers =
        threads > 0 ? threads : int(std::max(1u, std::thread::hardware_concurrency()));
    std::string json;
    RunWithoutGil([&](const std::function<void()>& checkStop) {
        const CensusResult census =
            RunCensus(maxFrequency, workers, [&](long, long) { checkStop(); });
        json = CensusJson(census, maxFrequency, VORLA_VERSION);
    });
    return json;
}

} // namespace

void AddPhaseMap(py::module_& m) {
    py::object curveClass = m.attr("Curve");
    curveClass.attr("phase_map") = py::cpp_function(
        PhaseMapOfCurve, py::name("phase_map"), py::is_method(curveClass),
        py::arg("identify") = true,
        R"(The knot types over the (dx, dy) torus of the curve's frequencies (whole,
pairwise coprime; dz = 0): a dict with "frequency", "chambers" (each with
"pieces", polygons in degrees as NumPy arrays of shape (k, 2), "centre",
"phase", "area" as a share of the torus and "type", an index into "types")
and "types" (each with "name", "is_knot", "area", "chambers", "phase",
"margin"), the largest area first. identify=False gives the chambers alone,
quickly. Ctrl+C stops it (KeyboardInterrupt).)");
}

void AddCensus(py::module_& m) {
    m.def("_census_json", CensusText, py::arg("max_frequency"), py::arg("threads"),
          "The census as `vorla3d-cli knot --census --json` prints it.");
    m.def(
        "_check_census",
        [](const std::string& text, const std::string& source) {
            if (const Result<CensusFile> census = ParseCensusText(text, source, TableNameVerdict);
                !census)
                RaiseValueError(census.error());
        },
        py::arg("text"), py::arg("source"),
        "ValueError naming the first field or record of a census's JSON that does not hold, "
        "checked as the command line checks a census file.");
}

} // namespace vorla::python
