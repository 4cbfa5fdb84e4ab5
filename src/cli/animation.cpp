#include "cli/animation.h"

#include "cli/value_parsers.h"

#include <cctype>

namespace vorla {

namespace {

struct FieldName {
    const char* name;
    MorphField field;
};
constexpr FieldName kFieldNames[] = {
    {"A", MorphField::AmplitudeA},      {"B", MorphField::AmplitudeB},
    {"C", MorphField::AmplitudeC},      {"x", MorphField::FrequencyX},
    {"y", MorphField::FrequencyY},      {"z", MorphField::FrequencyZ},
    {"dx", MorphField::PhaseX},         {"dy", MorphField::PhaseY},
    {"dz", MorphField::PhaseZ},         {"rx", MorphField::RotationX},
    {"ry", MorphField::RotationY},      {"rz", MorphField::RotationZ},
    {"distance", MorphField::Distance},
};

} // namespace

std::string MorphFieldNames() {
    std::string names;
    for (const FieldName& f : kFieldNames)
        names += (names.empty() ? "" : " ") + std::string(f.name);
    return names;
}

std::optional<Morph> ParseMorph(std::string_view text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    const std::string_view name = text.substr(0, equals);
    const std::string_view range = text.substr(equals + 1);
    const std::size_t colon = range.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::optional<double> from = ParseNumber(range.substr(0, colon));
    const std::optional<double> to = ParseNumber(range.substr(colon + 1));
    if (!from || !to)
        return std::nullopt;
    for (const FieldName& f : kFieldNames)
        if (name == f.name)
            return Morph{f.field, *from, *to};
    return std::nullopt;
}

std::optional<FramePathPattern> ParseFramePattern(std::string_view text) {
    FramePathPattern pattern;
    bool found = false;
    std::string* out = &pattern.prefix;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            *out += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '%') {
            *out += '%';
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        const bool zero = j < text.size() && text[j] == '0';
        if (zero)
            ++j;
        int width = 0;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])) && width < 100)
            width = width * 10 + (text[j++] - '0');
        if (found || j >= text.size() || text[j] != 'd' || width > 32)
            return std::nullopt;
        found = true;
        pattern.width = width;
        pattern.zeroPadded = zero;
        out = &pattern.suffix;
        i = j;
    }
    if (!found)
        return std::nullopt;
    return pattern;
}

} // namespace vorla
