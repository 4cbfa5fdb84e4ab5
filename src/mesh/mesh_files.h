#pragma once

#include "io/atomic_file.h"
#include "mesh/tube_mesh.h"
#include "scene/status.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vorla {

// Binary STL: an 80-byte header, the triangle count, then per triangle its
// facet normal, three corners (32-bit floats, little-endian) and 2 spare bytes.
std::vector<std::uint8_t> EncodeStl(const TubeMesh& mesh);

// Wavefront OBJ with vertex normals; per-vertex colours, when the mesh has
// them, as three more numbers on each "v" line (read by MeshLab, Blender and
// most slicers that take colour).
std::string EncodeObj(const TubeMesh& mesh);

// Ok when every number of the mesh is finite and every corner a vertex;
// otherwise the first culprit, in words.
Status CheckMeshNumbers(const TubeMesh& mesh);

// The file's bytes by its name's extension (.stl, .obj, .glb, .gltf or
// .3mf); refused when CheckMeshNumbers finds a culprit.
Result<std::vector<std::uint8_t>> EncodeMeshFile(const std::string& path, const TubeMesh& mesh,
                                                 const CentreLine* gltfLine = nullptr);

// The same, written atomically; nothing is written when it is refused.
Status WriteMeshFile(const std::string& path, const TubeMesh& mesh,
                     const CentreLine* gltfLine = nullptr);

} // namespace vorla
