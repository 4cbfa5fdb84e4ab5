#pragma once

#include <array>

namespace vorla {

struct BackgroundState;

// The background quad over the whole frame, of which `frameWindow` (left,
// right, bottom, top in the frame's -1 to 1) is the part in the viewport;
// leaves matrices, matrix mode and texturing as it found them.
void DrawBackground(const BackgroundState& background,
                    const std::array<double, 4>& frameWindow = {-1.0, 1.0, -1.0, 1.0});

} // namespace vorla
