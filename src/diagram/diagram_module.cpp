#include "diagram/diagram_module.h"

namespace vorla {
namespace {

constexpr DiagramModule kModule{DrawKnotPictures, DrawTablePicture,  DrawPhaseMap,
                                WriteKnotDiagram, WriteTableDiagram, DiagramColourWarning};

} // namespace
} // namespace vorla

extern "C" __attribute__((visibility("default"))) const void* vorla3d_diagrams_module() {
    return &vorla::kModule;
}
