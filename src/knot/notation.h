#pragma once

#include <string>
#include <vector>

namespace vorla {

// Knot names, powers and polynomials as knot tables write them, and strings
// as JSON writes them: small text helpers every room of the knot library
// shares, so this header includes nothing of ours.

// "2 - 3t + 2t²": mathematical notation with superscript powers.
std::string PolynomialText(const std::vector<std::string>& coefficients);

// "⁻¹²": a number in superscript digits.
std::string SuperscriptText(long value);

// "5_2" as "5₂".
std::string KnotNameText(const std::string& name);
// The text with every table name of the form "5_2" in it written "5₂":
// for names already joined into text, such as a phase map's labels.
std::string SubscriptedNames(const std::string& text);

// A JSON string literal.
std::string JsonString(const std::string& text);

} // namespace vorla
