/*
 * Reads tab-separated lines into SmoothKnot records and looks curves up by knot name or by query.
 * Each record goes through one line parser, and the first bad line fails the whole text. The
 * built-in table is parsed on first use and kept until the program ends, so the pointers the
 * look-ups return point into it and stay valid. Both look-ups share one filter and one order.
 */
#include "knot/fourier/smooth_knot_table.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <sstream>

namespace vorla {

// The table's text, written into the build from the data file.
extern const char* const kSmoothKnotsText;

namespace {

std::vector<std::string> Split(const std::string& text, char at) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, at))
        parts.push_back(part);
    // std::getline yields no empty last part, so a separator at the end adds one here: "1,2,"
    // gives "1", "2" and "", which Triple then refuses as a number. Empty text gives no parts.
    if (!text.empty() && text.back() == at)
        parts.emplace_back();
    return parts;
}

// The number must fill the whole text: "1.5x" stops at the x and fails, as do empty text and a
// leading space.
bool Number(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

bool Triple(const std::string& text, std::array<double, 3>& values) {
    const std::vector<std::string> parts = Split(text, ',');
    if (parts.size() != 3)
        return false;
    for (std::size_t i = 0; i < 3; ++i)
        if (!Number(parts[i], values[i]))
            return false;
    return true;
}

Status ParseLine(const std::string& line, SmoothKnot& knot) {
    const std::vector<std::string> f = Split(line, '\t');
    if (f.size() != 8)
        return Status::Failure("expected 8 fields, got " + std::to_string(f.size()));
    knot.name = f[0];
    if (f[1] != "lissajous" && f[1] != "fourier")
        return Status::Failure("the kind \"" + f[1] + "\" is not lissajous or fourier");
    if (!Triple(f[2], knot.curve.frequency) || !Triple(f[3], knot.curve.phaseDegrees) ||
        !Triple(f[4], knot.curve.amplitude))
        return Status::Failure("the frequency, phase and amplitude must be three numbers each");
    if (f[5] != "-")
        for (const std::string& term : Split(f[5], ';')) {
            std::array<double, 3> t{};
            if (!Triple(term, t) || !knot.curve.zTerms.Add({t[0], t[1], t[2]}))
                return Status::Failure("the z terms must be up to four triples a,f,p");
        }
    // The kind itself is not stored: SmoothKnot::Lissajous() reads it back from the z terms, so
    // the two must agree here.
    if ((f[1] == "lissajous") != knot.curve.zTerms.empty())
        return Status::Failure("a lissajous curve has no z terms, a fourier curve has some");
    // Negated so that a NaN, which from_chars can read, is refused as well.
    if (!Number(f[6], knot.clearance) || !(knot.clearance > 0))
        return Status::Failure("the clearance must be a number above 0");
    if (f[7] != "-" && f[7] != "reflected")
        return Status::Failure("the last field must be reflected or -");
    knot.reflected = f[7] == "reflected";
    return {};
}

} // namespace

Result<std::vector<SmoothKnot>> ParseSmoothKnots(const std::string& text) {
    std::vector<SmoothKnot> knots;
    std::istringstream in(text);
    std::string line;
    // Skipped lines are counted too, so the number in a failure is the line's place in the text.
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#')
            continue;
        SmoothKnot knot;
        if (const Status parsed = ParseLine(line, knot); !parsed)
            return Status::Failure("line " + std::to_string(number) + ": " + parsed.error);
        knots.push_back(std::move(knot));
    }
    return knots;
}

const std::vector<SmoothKnot>& SmoothKnotTable() {
    // Read once; the text is the build's own, checked by the tests.
    static const std::vector<SmoothKnot> table = [] {
        Result<std::vector<SmoothKnot>> parsed = ParseSmoothKnots(kSmoothKnotsText);
        return parsed ? std::move(*parsed) : std::vector<SmoothKnot>{};
    }();
    return table;
}

namespace {

std::vector<const SmoothKnot*>
PrintableFirst(const std::function<bool(const SmoothKnot&)>& wanted) {
    std::vector<const SmoothKnot*> curves;
    for (const SmoothKnot& knot : SmoothKnotTable())
        if (wanted(knot))
            curves.push_back(&knot);
    // Stable, so curves equal in both respects keep the table's order. Printability outranks the
    // kind: a Lissajous curve of clearance 0.01, a Fourier one of 0.02 and a Lissajous one of
    // 0.005 come in that order.
    std::stable_sort(curves.begin(), curves.end(), [](const SmoothKnot* a, const SmoothKnot* b) {
        const bool pa = a->clearance >= kPrintableClearance,
                   pb = b->clearance >= kPrintableClearance;
        if (pa != pb)
            return pa;
        return a->Lissajous() && !b->Lissajous();
    });
    return curves;
}

} // namespace

std::vector<const SmoothKnot*> SmoothCurvesOf(const std::string& name) {
    return PrintableFirst([&](const SmoothKnot& knot) { return knot.name == name; });
}

std::vector<const SmoothKnot*> SmoothCurvesOf(const KnotQuery& query) {
    return PrintableFirst([&](const SmoothKnot& knot) { return NamesQuery(knot.name, query); });
}

} // namespace vorla
