#pragma once

#include "mesh/tube_mesh.h"

#include <cstdint>
#include <vector>

namespace vorla {

// The tube as glTF 2.0 through tinygltf: one mesh of triangles with normals
// and, when the mesh has them, per-vertex colours, under a plain material
// that shows them; positions in metres (the mesh's millimetres / 1000), as
// glTF asks. Binary (.glb) or JSON with the buffer inside (.gltf). With a
// centre line, the curve too, as a line loop (or strip, when open) in its
// colours: a second primitive of the same mesh.
std::vector<std::uint8_t> EncodeGltf(const TubeMesh& mesh, bool binary,
                                     const CentreLine* line = nullptr);

} // namespace vorla
