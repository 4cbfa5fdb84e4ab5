#pragma once

#include <string>

namespace vorla {

// Numbers as text the same in every locale. The C library's printf follows
// the program's locale, which the window takes from the user's (German
// prints 0,250 beside fields that show 0.25); these never do.

// Fixed notation with `digits` after the point, as "%.*f" in the C locale.
std::string FixedText(double value, int digits);
// At most `significant` significant digits, as "%.*g" in the C locale.
std::string GeneralText(double value, int significant = 6);

} // namespace vorla
