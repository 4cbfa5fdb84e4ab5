#include "scene/number_text.h"

#include <charconv>

namespace vorla {

std::string FixedText(double value, int digits) {
    char text[400]; // the longest double in fixed notation, with its digits
    const auto end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, digits);
    return end.ec == std::errc() ? std::string(text, end.ptr) : GeneralText(value, 17);
}

std::string GeneralText(double value, int significant) {
    char text[64];
    const auto end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, significant);
    return std::string(text, end.ptr);
}

} // namespace vorla
