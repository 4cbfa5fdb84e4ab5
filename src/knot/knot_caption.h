#pragma once

#include "scene/scene.h"

#include <string>
#include <vector>

namespace vorla {

// A few lines that say what a picture of the scene shows: which knot (or why
// it is none), its frequencies and phases as the scene holds them, and its
// Alexander polynomial. For pages and titles shared without the program.
std::vector<std::string> KnotCaption(const Scene& scene);

} // namespace vorla
