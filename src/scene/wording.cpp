#include "scene/wording.h"

#include "scene/number_text.h"

#include <algorithm>

namespace vorla {

std::string FillIn(const std::string& pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (pattern[i] == '%' && next >= '1' && next <= '9' &&
            std::size_t(next - '1') < args.size()) {
            out += args[std::size_t(next - '1')];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string Wording::operator()(const char* english, const std::vector<std::string>& args) const {
    return FillIn(m_translator ? m_translator(english) : std::string(english), args);
}

std::string Wording::Number(double value, int digits) const {
    std::string text = FixedText(value, digits);
    std::replace(text.begin(), text.end(), '.', m_decimalMark);
    return text;
}

} // namespace vorla
