#pragma once

#include "knot/analysis/knot_analysis.h"
#include "scene/wording.h"

#include <string>

namespace vorla {

// The analysis for readers who are not knot theorists (a class, a teacher):
// sections with headings, whole sentences instead of status tokens, what the
// letters stand for. Simple HTML (h3, p, b) that a Qt label shows as it is;
// the place for the knot's picture is marked by kDiagramPlaceholder.
// In English unless `say` translates.
std::string KnotExplanationHtml(const KnotAnalysis& analysis, const Wording& say = {});

// Where the picture of the diagram goes, when the curve is a knot.
inline constexpr const char* kDiagramPlaceholder = "<!--diagram-->";

// "A knot", "Does not close", "Runs over one loop 2 times", "Meets itself".
std::string StatusWords(const KnotAnalysis& analysis, const Wording& say = {});

// The text with &, < and > escaped for HTML.
std::string HtmlEscaped(const std::string& text);

} // namespace vorla
