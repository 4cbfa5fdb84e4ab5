#include "knot/words/knot_explanation.h"

#include "scene/number_text.h"

#include "knot/invariants/hyperbolic_volume.h"
#include "knot/notation.h"
#include "knot/words/identity_report.h"
#include "scene/wording.h"

#include <cstdio>

namespace vorla {

namespace {

std::string Capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = char(text[0] - 'a' + 'A');
    return text;
}

bool IsPlaneCurve(const KnotAnalysis& a) {
    return a.status == KnotStatus::NotClosed && a.reason.rfind("a plane curve", 0) == 0;
}

std::string Heading(const std::string& title) {
    return "<h3>" + title + "</h3>";
}

std::string Paragraph(const std::string& html) {
    return "<p>" + html + "</p>";
}

std::string CurveSection(const KnotAnalysis& a, const Wording& say) {
    std::string html = Heading(say(Phrase("knot", "The curve")));
    // The status words say "a knot" already.
    const std::string reason =
        a.status == KnotStatus::Knot
            ? say(Phrase("knot", "the curve closes and does not meet itself"))
            : ReasonIn(a, say);
    html += Paragraph("<b>" + HtmlEscaped(StatusWords(a, say)) + ".</b> " +
                      HtmlEscaped(Capitalised(reason)) + ".");
    if (a.loop && a.status == KnotStatus::Repeats)
        html += Paragraph(say(Phrase("knot", "The loop's frequencies: %1, %2, %3."),
                              {std::to_string(a.loop->n[0]), std::to_string(a.loop->n[1]),
                               std::to_string(a.loop->n[2])}));
    if (a.status != KnotStatus::MeetsItself && StrandsMeetOrNearlyMeet(a))
        html += Paragraph(say(Phrase("knot", "<b>The strands nearly meet:</b> the phases are "
                                             "within %1° of a setting where two strands touch "
                                             "(the phase map shows the dot red)."),
                              {say.Number(kNearlyMeetingDegrees, 1)}));
    if (a.phaseMarginDegrees && a.status != KnotStatus::MeetsItself)
        html += Paragraph(say(Phrase("knot", "Phase margin: %1°. The phases can move this far "
                                             "before two strands touch; closer than that, the "
                                             "knot stays the same."),
                              {say.Number(*a.phaseMarginDegrees, 3)}));
    return html;
}

bool HasMirrorImage(const KnotIdentity& identity) {
    const auto mirrored = [](const std::vector<KnotMatch>& sum) {
        for (const KnotMatch& part : sum)
            if (part.mirror == KnotMatch::Mirror::MirrorImage)
                return true;
        return false;
    };
    if (mirrored(identity.matches))
        return true;
    for (const std::vector<KnotMatch>& option : identity.options)
        if (mirrored(option))
            return true;
    return false;
}

std::string KnotSection(const KnotAnalysis& a, const Wording& say) {
    std::string html = Heading(say(Phrase("knot", "Which knot")));
    const std::size_t crossings = a.diagram->crossings.size();
    if (!a.identity) {
        html +=
            Paragraph(say(Phrase("knot", "Not worked out: the picture has %1 crossings, "
                                         "more than the %2 analysed."),
                          {std::to_string(crossings), std::to_string(kMaxCrossingsForInvariants)}));
        return html + kDiagramPlaceholder;
    }
    const KnotIdentity& identity = *a.identity;
    html += Paragraph(
        say(Phrase("knot", "The knot: %1"),
            {"<b>" + HtmlEscaped(IdentitySentence(identity, Notation::Subscripts, say)) + "</b>"}));
    if (identity.kind == KnotIdentity::Kind::Prime)
        html +=
            Paragraph(say(Phrase("knot", "Its names: %1."),
                          {HtmlEscaped(TableNamesExplained(*identity.matches.front().knot, say))}));
    if (ChiralityOf(identity) != Chirality::NotComputed)
        // The words lead with the answer ("chiral: ..."): no label before them.
        html += Paragraph(HtmlEscaped(Capitalised(ChiralityText(identity, say))) + ".");
    if (HasMirrorImage(identity))
        html += Paragraph(HtmlEscaped(
            say(Phrase("knot", "A table draws each knot once; \"mirror image of\" means this curve "
                               "ties the knot as a mirror shows the table's drawing."))));
    const KnotInvariants& inv = identity.invariants;
    const std::vector<std::string> counts = {kAxisNames[a.diagram->axis], std::to_string(crossings),
                                             std::to_string(inv.simplifiedCrossings)};
    html += Paragraph(
        inv.error.empty() && inv.simplifiedCrossings > 0
            ? say(Phrase("knot", "The curve seen along the %1 axis has %2 crossings; "
                                 "redrawn with as few as could be found, as a table "
                                 "draws it, the knot has %3."),
                  counts)
            : say(Phrase("knot", "The curve seen along the %1 axis has %2 crossings."), counts));
    return html + kDiagramPlaceholder;
}

std::string StrandSection(const StrandClearance& clearance, const Wording& say) {
    return Heading(say(Phrase("knot", "Closest strands"))) +
           Paragraph(say(Phrase("knot", "The strands come no closer than %1 of the largest "
                                        "amplitude: the point at t = %2 and the point at s = %3."),
                         {say.Number(clearance.distance, 4), say.Number(clearance.t, 4),
                          say.Number(clearance.s, 4)})) +
           Paragraph(say(Phrase("knot", "t and s are two moments along the curve, in radians: "
                                        "the curve is x = A<sub>x</sub> cos(n<sub>x</sub> t + "
                                        "φ<sub>x</sub>) and the same for y and z, and t runs "
                                        "from 0 to 2π once round.")));
}

std::string PolynomialSection(const KnotAnalysis& a, const Wording& say) {
    std::string html = Heading(say(Phrase("knot", "Knot polynomials")));
    html += Paragraph(say(Phrase("knot", "They stay the same however the knot is moved without "
                                         "cutting it, so two curves with different polynomials "
                                         "tie different knots. Their letters (t, α, z) are only "
                                         "the polynomials' variables, not moments on the curve.")));
    if (a.alexander) {
        html += Paragraph(say(Phrase("knot", "Alexander polynomial: %1"),
                              {HtmlEscaped(PolynomialText(a.alexander->coefficients))}));
        html += Paragraph(say(Phrase("knot", "Determinant: %1 (the Alexander polynomial at "
                                             "t = −1, without its sign)"),
                              {HtmlEscaped(a.alexander->determinant)}));
    } else {
        html += Paragraph(say(Phrase("knot", "Alexander polynomial: not computed for more than "
                                             "%1 crossings after simplification."),
                              {std::to_string(kMaxCrossingsForAlexander)}));
    }
    if (a.identity) {
        const KnotInvariants& inv = a.identity->invariants;
        if (inv.HasPolynomials()) {
            html += Paragraph(
                say(Phrase("knot", "Jones polynomial: %1"), {HtmlEscaped(JonesText(inv.jones))}));
            html += Paragraph(say(Phrase("knot", "HOMFLY-PT polynomial: %1"),
                                  {HtmlEscaped(HomflyText(inv.homfly))}));
        } else if (!inv.error.empty()) {
            html += Paragraph(say(Phrase("knot", "Jones and HOMFLY-PT polynomials: %1"),
                                  {HtmlEscaped(inv.error)}));
        } else if (!inv.polynomialsNote.empty()) {
            html += Paragraph(say(Phrase("knot", "Jones and HOMFLY-PT polynomials: not computed, "
                                                 "%1."),
                                  {HtmlEscaped(PolynomialsNoteIn(inv, say))}));
        }
        if (inv.volume)
            html += Paragraph(say(Phrase("knot", "Hyperbolic volume of the space around the knot: "
                                                 "%1 (another invariant: knots with different "
                                                 "volumes differ)"),
                                  {say.Number(*inv.volume, 6)}));
        else if (!inv.volumeNote.empty() && inv.simplifiedCrossings > 0)
            html += Paragraph(say(Phrase("knot", "Hyperbolic volume: %1."),
                                  {HtmlEscaped(VolumeNoteIn(inv, say))}));
    }
    return html;
}

} // namespace

std::string StatusWords(const KnotAnalysis& a, const Wording& say) {
    switch (a.status) {
    case KnotStatus::Knot:
        return say(Phrase("knot", "A knot"));
    case KnotStatus::NotClosed:
        return IsPlaneCurve(a) ? say(Phrase("knot", "Flat, not a knot"))
                               : say(Phrase("knot", "Does not close"));
    case KnotStatus::Repeats:
        return say(Phrase("knot", "Runs over one loop %1 times"), {std::to_string(a.repeats)});
    case KnotStatus::TooLarge:
        return say(Phrase("knot", "Too large to analyse"));
    case KnotStatus::MeetsItself:
        break;
    }
    return say(Phrase("knot", "Meets itself"));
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

std::string KnotExplanationHtml(const KnotAnalysis& a, const Wording& say) {
    std::string html = CurveSection(a, say);
    if (!a.diagram)
        return html;
    html += KnotSection(a, say);
    if (a.clearance)
        html += StrandSection(*a.clearance, say);
    if (a.identity)
        html += PolynomialSection(a, say);
    return html;
}

} // namespace vorla
