#include "mesh/model_files_module.h"

namespace vorla {
namespace {

constexpr ModelFilesModule kModule{WriteMeshFile};

} // namespace
} // namespace vorla

extern "C" __attribute__((visibility("default"))) const void* vorla3d_models_module() {
    return &vorla::kModule;
}
