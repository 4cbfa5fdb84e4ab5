#include "diagram/smooth_table_html.h"

#include "diagram/gallery_html.h"

#include <map>

namespace vorla {

namespace {

std::string Escaped(const std::string& text) {
    return EscapedForHtml(text);
}

std::string Percent(double fraction) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", 100.0 * fraction);
    return text;
}

} // namespace

std::string SmoothTableHtml(const std::vector<SmoothTableCard>& cards, const std::string& version) {
    std::map<std::size_t, int> byTerms;
    for (const SmoothTableCard& card : cards)
        ++byTerms[card.terms];
    std::string counts;
    for (const auto& [terms, knots] : byTerms)
        counts +=
            (counts.empty() ? "" : ", ") + std::to_string(knots) +
            (terms == 0 ? " Lissajous curves"
                        : " with " + std::to_string(terms) + (terms == 1 ? " z term" : " z terms"));
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
        "<title>Every knot of the table as a smooth curve</title><style>"
        "body{font-family:sans-serif;margin:2em;background:#fafafa;color:#222}"
        ".cards{display:flex;flex-wrap:wrap;gap:1em}"
        ".card{background:#fff;border:1px solid #ccc;border-radius:6px;padding:.8em;width:430px}"
        ".card h2{font-size:1.1em;margin:0 0 .4em}.pictures{display:flex;gap:.5em}"
        ".pictures img{width:200px;height:200px;border:1px solid "
        "#eee}.formula{font-size:.85em;margin:.4em 0}"
        "code{font-size:.75em;word-break:break-all}.kind{color:#555;font-size:.85em}"
        "</style></head><body>\n<h1>Every knot of the table as a smooth curve</h1>\n"
        "<p>Each knot of Rolfsen's table up to 10 crossings and its mirror image, and the sums "
        "of two of them the table has, as the curve "
        "x = cos(n<sub>x</sub>t + &phi;<sub>x</sub>), y = cos(n<sub>y</sub>t + &phi;<sub>y</sub>), "
        "z = C cos(n<sub>z</sub>t + &phi;<sub>z</sub>) with, for a Fourier curve, z terms "
        "C<sub>j</sub> cos(m<sub>j</sub>t + &psi;<sub>j</sub>) added: " +
        Escaped(counts) +
        ". Each is named by the engine, with its strands at least 1% of the "
        "largest amplitude apart. Made by Vorla 3D " +
        Escaped(version) +
        ".</p>\n"
        "<div class=\"cards\">\n";
    for (const SmoothTableCard& card : cards) {
        html += "<div class=\"card\"><h2>" + TextbookNameHtml(card.name) + "</h2>";
        html += "<div class=\"pictures\"><img loading=\"lazy\" width=\"200\" height=\"200\" "
                "alt=\"table drawing\" src=\"" +
                Escaped(card.tableSvg) +
                "\"><img loading=\"lazy\" width=\"200\" height=\"200\" alt=\"the curve\" src=\"" +
                Escaped(card.curveSvg) + "\"></div>";
        html += "<p class=\"kind\">" +
                std::string(card.lissajous ? "Lissajous curve"
                                           : "Fourier curve, " + std::to_string(card.terms) +
                                                 (card.terms == 1 ? " z term" : " z terms")) +
                "; clearance " + Percent(card.clearance) +
                (card.reflected ? "; its knot's curve upside down (the polynomials do not tell "
                                  "the two apart)"
                                : "") +
                "</p>";
        html += "<p class=\"formula\">" + card.formulaHtml + "</p>";
        html += "<code>vorla3d-cli knot " + Escaped(card.flags) + "</code></div>\n";
    }
    return html + "</div>\n</body></html>\n";
}

} // namespace vorla
