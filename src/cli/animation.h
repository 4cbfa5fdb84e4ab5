#pragma once

#include "render/animation.h"

#include <optional>
#include <string>
#include <string_view>

namespace vorla {

// The command line's words for an animation.

// "FIELD=FROM:TO", FIELD one of the settings window's labels (A B C, x y z,
// dx dy dz) or rx ry rz, distance.
std::optional<Morph> ParseMorph(std::string_view text);

// The field names ParseMorph takes, for messages and help.
std::string MorphFieldNames();

// A frame file pattern; nothing when the text holds no frame number, more
// than one, or another conversion.
std::optional<FramePathPattern> ParseFramePattern(std::string_view text);

} // namespace vorla
