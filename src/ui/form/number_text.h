#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vorla {

// The settings form's numbers as text, independent of the process locale.

// Reads the longest prefix of the form
//   [white space] [+|-] digits [. digits] [(e|E) [+|-] digits]
// (at least one digit before or after the point) as a double. Text with no
// number at its start gives 0. Overflow gives +-infinity, underflow 0.
// No hexadecimal, infinity or not-a-number forms.
double ParseFieldNumber(std::string_view text);

// The whole text (after leading white space) as a signed 32-bit integer: an
// optional "-" and decimal digits, nothing after. Empty text, anything else,
// and values out of range give 0.
std::int32_t ParseFieldInteger(std::string_view text);

// The text with a decimal comma read as the form's point, where the user's
// language writes numbers with one (`decimalSeparator` ','): "39,5" and
// "39.5" are then the same number. A text with a point already, or more than
// one comma, is left as it is; so is every text where the language writes a
// point.
std::string WithDecimalPoint(std::string_view text, char decimalSeparator);

// 12 significant digits, trailing zeros dropped, the point always kept:
// 105 -> "105.", 0.05 -> "5.e-002", 1.5e12 -> "1.5e+012". Values whose first
// significant digit lies below 10^-1 or above 10^11 use exponent notation.
// Infinities give text that parses back to them.
std::string FormatFieldNumber(double value);

} // namespace vorla
