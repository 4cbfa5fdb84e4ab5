#pragma once

#include "knot/knot_analysis.h"

#include <string>
#include <vector>

namespace vorla {

// The analysis in words and numbers for people and programs.

// "2 - 3t + 2t²": mathematical notation with superscript powers.
std::string PolynomialText(const std::vector<std::string>& coefficients);

// "⁻¹²": a number in superscript digits.
std::string SuperscriptText(long value);

// "5_2" as "5₂".
std::string KnotNameText(const std::string& name);
// The text with every table name of the form "5_2" in it written "5₂":
// for names already joined into text, such as a phase map's labels.
std::string SubscriptedNames(const std::string& text);

// Several lines: status and reason, crossings, margin, clearance, invariants.
std::string KnotReportText(const KnotAnalysis& analysis);

// {"status", "reason", "crossings", "projection", "phase_margin_deg",
//  "clearance", "determinant", "alexander", "candidates", "identity",
//  "gauss_code", ...}. The identity's Jones terms are [power of √t,
//  coefficient], its HOMFLY-PT terms [power of α, power of z, coefficient].
std::string KnotReportJson(const KnotAnalysis& analysis);

// A JSON string literal.
std::string JsonString(const std::string& text);

} // namespace vorla
