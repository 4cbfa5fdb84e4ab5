#pragma once

#include "mesh/tube_mesh.h"
#include "scene/status.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vorla {

// The tube as a 3MF package through lib3mf, made in memory: one mesh object
// in millimetres, with the vertex colours as each triangle's colour gradient
// when the mesh has them.
Result<std::vector<std::uint8_t>> EncodeThreeMf(const TubeMesh& mesh);

} // namespace vorla
