#include "knot/notation.h"

#include <cctype>
#include <cstdio>

namespace vorla {

namespace {

const char* const kSuperscripts[10] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
const char* const kSubscripts[10] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};

std::string Digits(long value, const char* const* glyphs) {
    std::string text;
    for (char c : std::to_string(value))
        text += glyphs[c - '0'];
    return text;
}

} // namespace

std::string PolynomialText(const std::vector<std::string>& coefficients) {
    std::string text;
    for (std::size_t k = 0; k < coefficients.size(); ++k) {
        std::string c = coefficients[k];
        if (c == "0")
            continue;
        const bool negative = c[0] == '-';
        if (negative)
            c.erase(0, 1);
        if (!text.empty())
            text += negative ? " - " : " + ";
        else if (negative)
            text += '-';
        if (c != "1" || k == 0)
            text += c;
        if (k >= 1)
            text += "t";
        if (k >= 2)
            text += Digits(long(k), kSuperscripts);
    }
    return text.empty() ? "0" : text;
}

std::string SuperscriptText(long value) {
    const std::string digits = Digits(value < 0 ? -value : value, kSuperscripts);
    return value < 0 ? "⁻" + digits : digits;
}

std::string KnotNameText(const std::string& name) {
    // Only table names of the form "5_2"; "10a_75" and "5ah_1" stay as they are.
    const std::size_t underscore = name.find('_');
    const auto digits = [](const std::string& text) {
        return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    };
    if (underscore == std::string::npos || !digits(name.substr(0, underscore)) ||
        !digits(name.substr(underscore + 1)))
        return name;
    std::string text = name.substr(0, underscore);
    for (char c : name.substr(underscore + 1))
        text += kSubscripts[c - '0'];
    return text;
}

std::string SubscriptedNames(const std::string& text) {
    std::string out;
    const auto isWordChar = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    };
    for (std::size_t i = 0; i < text.size();) {
        if (!isWordChar(text[i])) {
            out += text[i++];
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && isWordChar(text[end]))
            ++end;
        out += KnotNameText(text.substr(i, end - i));
        i = end;
    }
    return out;
}

std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

} // namespace vorla
