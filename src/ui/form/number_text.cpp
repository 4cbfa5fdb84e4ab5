#include "ui/form/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace vorla {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Text of `value` in the given format, independent of the process locale.
std::string ToChars(double value, std::chars_format format, int precision) {
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

int ExponentOf(const std::string& scientific) {
    const std::size_t e = scientific.find('e');
    int exponent = 0;
    const char* first = scientific.data() + e + 1;
    if (*first == '+')
        ++first;
    std::from_chars(first, scientific.data() + scientific.size(), exponent);
    return exponent;
}

// The decimal exponent of the exact value's first significant digit: 40
// digits settle it before any rounding could carry into the next power of ten.
int DecimalExponent(double magnitude) {
    return ExponentOf(ToChars(magnitude, std::chars_format::scientific, 40));
}

void DropTrailingZeros(std::string& digits) {
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
}

} // namespace

double ParseFieldNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';

    const std::size_t mantissaStart = i;
    std::size_t digits = 0;
    long long leadingExponent = 0; // integer digits after leading zeros, for the range guess
    bool seenNonZero = false;
    while (i < text.size() && IsDigit(text[i])) {
        seenNonZero = seenNonZero || text[i] != '0';
        if (seenNonZero)
            ++leadingExponent;
        ++digits;
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            if (!seenNonZero && text[i] == '0')
                --leadingExponent;
            seenNonZero = seenNonZero || text[i] != '0';
            ++digits;
            ++i;
        }
    }
    if (digits == 0)
        return 0.0;

    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            negativeExponent = text[j++] == '-';
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j])) {
                if (exponent < 100000000)
                    exponent = exponent * 10 + (text[j] - '0');
                ++j;
            }
            if (negativeExponent)
                exponent = -exponent;
            i = j;
        }
    }

    const std::string_view number = text.substr(mantissaStart, i - mantissaStart);
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                              std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        const bool overflow = seenNonZero && leadingExponent + exponent > 0;
        value = overflow ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (error != std::errc() || end != number.data() + number.size()) {
        return 0.0;
    }
    return negative ? -value : value;
}

std::int32_t ParseFieldInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    text.remove_prefix(i);
    if (text.empty())
        return 0;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    if (error != std::errc() || end != text.data() + text.size())
        return 0;
    return value;
}

std::string FormatFieldNumber(double value) {
    if (std::isnan(value))
        return "0.";
    if (std::isinf(value))
        return value > 0 ? "1.e+999" : "-1.e+999"; // overflows back to the same infinity

    const std::string sign = std::signbit(value) && value != 0.0 ? "-" : "";
    const double magnitude = std::fabs(value);
    const int exponent = magnitude == 0.0 ? 0 : DecimalExponent(magnitude);

    if (exponent < -1 || exponent > 11) {
        const std::string text = ToChars(magnitude, std::chars_format::scientific, 11);
        std::string mantissa = text.substr(0, text.find('e'));
        DropTrailingZeros(mantissa);
        const int roundedExponent = ExponentOf(text);
        std::string digits = std::to_string(std::abs(roundedExponent));
        digits.insert(0, digits.size() < 3 ? 3 - digits.size() : 0, '0');
        return sign + mantissa + "e" + (roundedExponent < 0 ? "-" : "+") + digits;
    }
    std::string text = ToChars(magnitude, std::chars_format::fixed, 11 - exponent);
    if (text.find('.') == std::string::npos)
        return sign + text + ".";
    DropTrailingZeros(text);
    return sign + text;
}

std::string WithDecimalPoint(std::string_view text, char decimalSeparator) {
    std::string read(text);
    if (decimalSeparator != ',' || read.find('.') != std::string::npos)
        return read;
    const std::size_t comma = read.find(',');
    if (comma != std::string::npos && read.find(',', comma + 1) == std::string::npos)
        read[comma] = '.';
    return read;
}

} // namespace vorla
