#include "knot/words/knot_report.h"

#include "knot/analysis/knot_answers.h"
#include "knot/invariants/table_drawing.h"
#include "knot/notation.h"
#include "knot/words/identity_report.h"
#include "scene/number_text.h"

#include <charconv>

namespace vorla {

namespace {

std::string Fixed(double value, int digits) {
    return FixedText(value, digits);
}

// Numbers in JSON: finite, with enough digits to read back.
std::string JsonNumber(double value) {
    char text[48];
    const auto result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, 10);
    return std::string(text, result.ptr);
}

template <typename T, typename F> std::string JsonArray(const std::vector<T>& values, F format) {
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i)
        text += (i ? ", " : "") + format(values[i]);
    return text + "]";
}

// The simplified diagram as a table draws it, for others to draw or
// measure: {"crossings": [[x, y], ...], "strands": [[[x, y], ...], ...]};
// null where there is none (the unknot, a diagram too large to draw).
std::string TableDrawingJson(const KnotAnalysis& a) {
    if (!a.answer || !a.answer->TableLayout())
        return "null";
    const TableDrawingGeometry geometry = GeometryOf(*a.answer->TableLayout());
    const auto point = [](const TableDrawing::Point& p) {
        return "[" + JsonNumber(p[0]) + ", " + JsonNumber(p[1]) + "]";
    };
    const auto polyline = [&](const std::vector<TableDrawing::Point>& line) {
        return JsonArray(line, point);
    };
    return "{\"crossings\": " + JsonArray(geometry.crossings, point) +
           ", \"strands\": " + JsonArray(geometry.strands, polyline) + "}";
}

// The projection's crossings and their signs, of a Lissajous curve or of
// points; none when the analysis stopped before projecting.
const KnotDiagram* ProjectedDiagram(const KnotAnalysis& a) {
    return a.diagram ? &a.diagram->diagram : a.polyline ? &a.polyline->diagram : nullptr;
}

std::string ProjectionText(const KnotAnalysis& a) {
    return a.polyline ? "projection " + a.projection
                      : "projection onto the " + a.projection + "-plane";
}

} // namespace

std::string KnotReportText(const KnotAnalysis& a) {
    std::string text =
        std::string("Status: ") + StatusName(a.status) + "\nReason: " + a.reason + "\n";
    if (a.loop)
        text += "Frequencies of the loop: " + std::to_string(a.loop->n[0]) + ", " +
                std::to_string(a.loop->n[1]) + ", " + std::to_string(a.loop->n[2]) + "\n";
    for (const ZTerm& t : a.zTerms)
        text += "Z term: " + JsonNumber(t.amplitude) + " cos(" + JsonNumber(t.frequency) + " t + " +
                JsonNumber(t.phase) + " degrees)\n";
    if (a.phaseMarginDegrees)
        text += "Phase margin: " + Fixed(*a.phaseMarginDegrees, 3) + " degrees\n";
    const KnotDiagram* projected = ProjectedDiagram(a);
    if (!projected)
        return text;
    text += "Crossings: " + std::to_string(projected->crossingCount()) + " (" + ProjectionText(a) +
            ")\n";
    if (a.clearance)
        text += "Strand clearance: " + Fixed(a.clearance->distance, 4) +
                " of the largest amplitude (t = " + Fixed(a.clearance->t, 4) +
                ", s = " + Fixed(a.clearance->s, 4) + ")\n";
    if (a.alexander) {
        text += "Determinant: " + a.alexander->determinant + "\n";
        text += "Alexander polynomial: " + PolynomialText(a.alexander->coefficients) + "\n";
    } else if (a.identity) {
        text += "Alexander polynomial: not computed for more than " +
                std::to_string(kMaxCrossingsForAlexander) + " crossings after simplification\n";
    }
    if (a.identity) {
        text += IdentityReportText(*a.identity);
    } else {
        text += "Invariants: not computed for more than " +
                std::to_string(kMaxCrossingsForInvariants) + " crossings\n";
    }
    return text;
}

std::string KnotReportJson(const KnotAnalysis& a) {
    const auto identity = [](const std::string& s) { return s; };
    std::string json = "{\"status\": " + JsonString(StatusName(a.status)) +
                       ", \"reason\": " + JsonString(a.reason);
    json += ", \"repeats\": " + std::to_string(a.repeats);
    if (a.loop)
        json +=
            ", \"frequency\": " + JsonArray(std::vector<int>(a.loop->n.begin(), a.loop->n.end()),
                                            [](int n) { return std::to_string(n); });
    json += ", \"z_terms\": " +
            JsonArray(std::vector<ZTerm>(a.zTerms.begin(), a.zTerms.end()), [](const ZTerm& t) {
                return "[" + JsonNumber(t.amplitude) + ", " + JsonNumber(t.frequency) + ", " +
                       JsonNumber(t.phase) + "]";
            });
    json += ", \"phase_margin_deg\": " +
            (a.phaseMarginDegrees ? JsonNumber(*a.phaseMarginDegrees) : std::string("null"));
    const KnotDiagram* projected = ProjectedDiagram(a);
    json += ", \"crossings\": " +
            (projected ? std::to_string(projected->crossingCount()) : std::string("null"));
    json += ", \"projection\": " + (projected ? JsonString(a.projection) : std::string("null"));
    json +=
        ", \"clearance\": " + (a.clearance ? "{\"fraction\": " + JsonNumber(a.clearance->distance) +
                                                 ", \"t\": " + JsonNumber(a.clearance->t) +
                                                 ", \"s\": " + JsonNumber(a.clearance->s) + "}"
                                           : std::string("null"));
    json += ", \"determinant\": " + (a.alexander ? a.alexander->determinant : std::string("null"));
    json += ", \"alexander\": " +
            (a.alexander ? JsonArray(a.alexander->coefficients, identity) : std::string("null"));
    json +=
        ", \"candidates\": " +
        JsonArray(a.identity ? IdentityNames(*a.identity) : std::vector<std::string>{}, JsonString);
    json += ", \"identity\": " + (a.identity ? IdentityJson(*a.identity) : std::string("null"));
    json += ", \"gauss_code\": " + JsonArray(a.gaussCode, [](int c) { return std::to_string(c); });
    json += ", \"crossing_signs\": ";
    json += projected ? JsonArray(projected->signs, [](int s) { return std::to_string(s); })
                      : std::string("[]");
    json += ", \"table_drawing\": " + TableDrawingJson(a);
    return json + "}";
}

} // namespace vorla
