#pragma once

#include <string>

namespace vorla {

// The file name's extension from its last dot, dot included, in lower case:
// "Knot.PNG" gives ".png", "a.tar.GZ" ".gz", "notes" and "dir.d/notes" "".
// Names choose formats by it, whatever case they were typed in.
std::string LowerExtension(const std::string& path);

} // namespace vorla
