#include "python/bindings.h"

#include <pybind11/stl.h>

namespace vorla::python {

void RaiseValueError(const std::string& reason) {
    throw py::value_error(reason);
}

void RunWithoutGil(const std::function<void(const std::function<void()>& checkStop)>& work) {
    const std::function<void()> checkStop = [] {
        const py::gil_scoped_acquire gil;
        if (PyErr_CheckSignals() != 0)
            throw py::error_already_set();
    };
    const py::gil_scoped_release released;
    work(checkStop);
}

} // namespace vorla::python

PYBIND11_MODULE(_engine, module) {
    module.doc() = "The engine of Vorla 3D: Lissajous curves, their knots named exactly, phase "
                   "maps and the census. Import it as `vorla3d`.";
    module.attr("__version__") = VORLA_VERSION;
    vorla::python::AddCurve(module);
    vorla::python::AddKnot(module);
    vorla::python::AddPhaseMap(module);
    vorla::python::AddCensus(module);
    vorla::python::AddPictures(module);
}
