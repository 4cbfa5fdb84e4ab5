#pragma once

#include "knot/analysis/knot_analysis.h"

#include <string>
#include <vector>

namespace vorla {

// The analysis in words and numbers for people and programs.

// Several lines: status and reason, crossings, margin, clearance, invariants.
std::string KnotReportText(const KnotAnalysis& analysis);

// {"status", "reason", "crossings", "projection", "phase_margin_deg",
//  "clearance", "determinant", "alexander", "candidates", "identity",
//  "gauss_code", ...}. The identity's Jones terms are [power of √t,
//  coefficient], its HOMFLY-PT terms [power of α, power of z, coefficient].
std::string KnotReportJson(const KnotAnalysis& analysis);

} // namespace vorla
