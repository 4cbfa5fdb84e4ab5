#include "knot/knot_explanation.h"

#include "scene/number_text.h"

#include "knot/hyperbolic_volume.h"
#include "knot/identity_report.h"
#include "knot/knot_report.h"

#include <cstdio>

namespace vorla {

namespace {

std::string Fixed(double value, int digits) {
    return FixedText(value, digits);
}

std::string Capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = char(text[0] - 'a' + 'A');
    return text;
}

bool IsPlaneCurve(const KnotAnalysis& a) {
    return a.status == KnotStatus::NotClosed && a.reason.rfind("a plane curve", 0) == 0;
}

std::string Heading(const char* title) {
    return std::string("<h3>") + title + "</h3>";
}

std::string Paragraph(const std::string& html) {
    return "<p>" + html + "</p>";
}

std::string CurveSection(const KnotAnalysis& a) {
    std::string html = Heading("The curve");
    // The status words say "a knot" already.
    const std::string reason = a.status == KnotStatus::Knot && a.reason.rfind("a knot: ", 0) == 0
                                   ? a.reason.substr(8)
                                   : a.reason;
    html += Paragraph("<b>" + HtmlEscaped(StatusWords(a)) + ".</b> " +
                      HtmlEscaped(Capitalised(reason)) + ".");
    if (a.loop && a.status == KnotStatus::Repeats)
        html += Paragraph("The loop's frequencies: " + std::to_string(a.loop->n[0]) + ", " +
                          std::to_string(a.loop->n[1]) + ", " + std::to_string(a.loop->n[2]) + ".");
    if (a.status != KnotStatus::MeetsItself && StrandsMeetOrNearlyMeet(a))
        html += Paragraph("<b>The strands nearly meet:</b> the phases are within " +
                          Fixed(kNearlyMeetingDegrees, 1) +
                          "° of a setting where two strands touch (the phase map shows the "
                          "dot red).");
    if (a.phaseMarginDegrees && a.status != KnotStatus::MeetsItself)
        html += Paragraph("Phase margin: " + Fixed(*a.phaseMarginDegrees, 3) +
                          "°. The phases can move this far before two strands touch; "
                          "closer than that, the knot stays the same.");
    return html;
}

std::string KnotSection(const KnotAnalysis& a) {
    std::string html = Heading("Which knot");
    const std::size_t crossings = a.diagram->crossings.size();
    if (!a.identity) {
        html += Paragraph("Not worked out: the picture has " + std::to_string(crossings) +
                          " crossings, more than the " +
                          std::to_string(kMaxCrossingsForInvariants) + " analysed.");
        return html + kDiagramPlaceholder;
    }
    const KnotIdentity& identity = *a.identity;
    html += Paragraph("The knot: <b>" + HtmlEscaped(IdentitySentence(identity)) + "</b>");
    if (identity.kind == KnotIdentity::Kind::Prime)
        html += Paragraph(
            "Its names: " + HtmlEscaped(TableNamesExplained(*identity.matches.front().knot)) + ".");
    if (ChiralityOf(identity) != Chirality::NotComputed)
        html += Paragraph("Chirality: " + HtmlEscaped(ChiralityText(identity)) + ".");
    if (IdentityNameText(identity).find("mirror image of") != std::string::npos)
        html += Paragraph("A table draws each knot once; \"mirror image of\" means this curve "
                          "ties the knot as a mirror shows the table's drawing.");
    const KnotInvariants& inv = identity.invariants;
    std::string counts = "The curve seen along the " + std::string(kAxisNames[a.diagram->axis]) +
                         " axis has " + std::to_string(crossings) + " crossings";
    if (inv.error.empty() && inv.simplifiedCrossings > 0)
        counts += "; redrawn with as few as could be found, as a table draws it, the knot has " +
                  std::to_string(inv.simplifiedCrossings);
    html += Paragraph(counts + ".");
    return html + kDiagramPlaceholder;
}

std::string StrandSection(const StrandClearance& clearance) {
    return Heading("Closest strands") +
           Paragraph("The strands come no closer than " + Fixed(clearance.distance, 4) +
                     " of the largest amplitude: the point at t = " + Fixed(clearance.t, 4) +
                     " and the point at s = " + Fixed(clearance.s, 4) + ".") +
           Paragraph("t and s are two moments along the curve, in radians: the curve is x = "
                     "A<sub>x</sub> cos(n<sub>x</sub> t + p<sub>x</sub>) and the same for y and "
                     "z, and t runs from 0 to 2π once round.");
}

std::string PolynomialSection(const KnotAnalysis& a) {
    std::string html = Heading("Knot polynomials");
    html += Paragraph("They stay the same however the knot is moved without cutting it, so two "
                      "curves with different polynomials tie different knots. Their letters (t, "
                      "α, z) are only the polynomials' variables, not moments on the curve.");
    if (a.alexander) {
        html += Paragraph("Alexander polynomial: " +
                          HtmlEscaped(PolynomialText(a.alexander->coefficients)));
        html += Paragraph("Determinant: " + HtmlEscaped(a.alexander->determinant) +
                          " (the Alexander polynomial at t = −1, without its sign)");
    } else {
        html += Paragraph("Alexander polynomial: not computed for more than " +
                          std::to_string(kMaxCrossingsForAlexander) +
                          " crossings after simplification.");
    }
    if (a.identity) {
        const KnotInvariants& inv = a.identity->invariants;
        if (inv.HasPolynomials()) {
            html += Paragraph("Jones polynomial: " + HtmlEscaped(JonesText(inv.jones)));
            html += Paragraph("HOMFLY-PT polynomial: " + HtmlEscaped(HomflyText(inv.homfly)));
        } else if (!inv.error.empty()) {
            html += Paragraph("Jones and HOMFLY-PT polynomials: " + HtmlEscaped(inv.error));
        } else if (!inv.polynomialsNote.empty()) {
            html += Paragraph("Jones and HOMFLY-PT polynomials: not computed, " +
                              HtmlEscaped(inv.polynomialsNote) + ".");
        }
        if (inv.volume)
            html += Paragraph(
                "Hyperbolic volume of the space around the knot: " + VolumeText(*inv.volume) +
                " (another invariant: knots with different volumes differ)");
        else if (!inv.volumeNote.empty() && inv.simplifiedCrossings > 0)
            html += Paragraph("Hyperbolic volume: " + HtmlEscaped(inv.volumeNote) + ".");
    }
    return html;
}

} // namespace

std::string StatusWords(const KnotAnalysis& a) {
    switch (a.status) {
    case KnotStatus::Knot:
        return "A knot";
    case KnotStatus::NotClosed:
        return IsPlaneCurve(a) ? "Flat, not a knot" : "Does not close";
    case KnotStatus::Repeats:
        return "Runs over one loop " + std::to_string(a.repeats) + " times";
    case KnotStatus::TooLarge:
        return "Too large to analyse";
    case KnotStatus::MeetsItself:
        break;
    }
    return "Meets itself";
}

std::string HtmlEscaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

std::string KnotExplanationHtml(const KnotAnalysis& a) {
    std::string html = CurveSection(a);
    if (!a.diagram)
        return html;
    html += KnotSection(a);
    if (a.clearance)
        html += StrandSection(*a.clearance);
    if (a.identity)
        html += PolynomialSection(a);
    return html;
}

} // namespace vorla
