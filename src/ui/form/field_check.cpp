#include "ui/form/field_check.h"

#include "ui/form/number_text.h"

#include <cmath>

namespace vorla {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t SkipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    return i;
}

} // namespace

bool IsWholeFieldNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    const std::size_t integerEnd = SkipDigits(text, i);
    std::size_t digits = integerEnd - i;
    i = integerEnd;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fractionEnd = SkipDigits(text, i + 1);
        digits += fractionEnd - (i + 1);
        i = fractionEnd;
    }
    if (digits == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        const std::size_t exponentEnd = SkipDigits(text, j);
        if (exponentEnd == j)
            return false;
        i = exponentEnd;
    }
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    return i == text.size();
}

Status CheckField(FieldKind kind, std::string_view text) {
    if (!IsWholeFieldNumber(text))
        return Status::Failure(FillIn(kNotANumberText, {std::string(text)}));
    const double value = ParseFieldNumber(text);
    if (!std::isfinite(value))
        return Status::Failure(Phrase("CVorla3DDlg", "The number is too large to draw."));
    switch (kind) {
    case FieldKind::Amplitude:
        if (std::fabs(value) > kMaxFieldAmplitude)
            return Status::Failure(
                Phrase("CVorla3DDlg", "An amplitude beyond 1000000 percent leaves every view."));
        break;
    case FieldKind::Frequency:
        if (std::fabs(value) > kMaxFieldFrequency)
            return Status::Failure(Phrase("CVorla3DDlg",
                                          "Beyond a frequency of 1000 the curve's samples cannot "
                                          "follow it: it turns into a solid band."));
        break;
    case FieldKind::Phase:
        break;
    }
    return {};
}

} // namespace vorla
