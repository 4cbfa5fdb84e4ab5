#include "ui/form/number_text.h"

#include <charconv>
#include <cstring>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal exponent of the exact value's first significant digit.
int DecimalExponent(double magnitude) {
    char buffer[96];
    // glibc prints exact digits; 40 of them settle the exponent before any rounding.
    std::snprintf(buffer, sizeof buffer, "%.40e", magnitude);
    const char* e = std::strchr(buffer, 'e');
    return std::atoi(e + 1);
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

    char buffer[400];
    if (exponent < -1 || exponent > 11) {
        std::snprintf(buffer, sizeof buffer, "%.11e", magnitude);
        std::string text(buffer);
        const std::size_t e = text.find('e');
        std::string mantissa = text.substr(0, e);
        DropTrailingZeros(mantissa);
        const int roundedExponent = std::atoi(text.c_str() + e + 1);
        std::snprintf(buffer, sizeof buffer, "e%c%03d", roundedExponent < 0 ? '-' : '+',
                      std::abs(roundedExponent));
        return sign + mantissa + buffer;
    }
    std::snprintf(buffer, sizeof buffer, "%.*f", 11 - exponent, magnitude);
    std::string text(buffer);
    if (text.find('.') == std::string::npos)
        return sign + text + ".";
    DropTrailingZeros(text);
    return sign + text;
}
