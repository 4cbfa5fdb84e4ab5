#pragma once

#include "mesh/mesh_files.h"

namespace vorla {

// The module that writes model files (STL, OBJ, glTF through tinygltf, 3MF
// through lib3MF): the window loads it when a model is first exported.
struct ModelFilesModule {
    static constexpr const char* kFile = "vorla3d-models.so";
    static constexpr const char* kEntry = "vorla3d_models_module";

    Status (*write)(const std::string& path, const TubeMesh& mesh, const CentreLine* gltfLine);
};

} // namespace vorla
