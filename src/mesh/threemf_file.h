#pragma once

#include "mesh/tube_mesh.h"
#include "scene/status.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vorla {

// The tube as a 3MF package through lib3mf: one mesh object in millimetres,
// with the vertex colours as each triangle's colour gradient when the mesh
// has them. Written to a temporary file beside `path` and renamed over it,
// so that a failure leaves no half-written package and keeps an old one.
Status WriteThreeMf(const std::string& path, const TubeMesh& mesh);

} // namespace vorla
