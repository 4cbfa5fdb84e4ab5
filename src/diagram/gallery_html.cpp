#include "diagram/gallery_html.h"

#include "scene/number_text.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>

namespace vorla {

std::string EscapedForHtml(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

namespace {

std::string Escaped(const std::string& text) {
    return EscapedForHtml(text);
}

std::string Triple(const std::array<int, 3>& n) {
    return std::to_string(n[0]) + "," + std::to_string(n[1]) + "," + std::to_string(n[2]);
}

std::string PhaseText(const std::array<double, 3>& phase) {
    return GeneralText(phase[0], 7) + "," + GeneralText(phase[1], 7) + "," +
           GeneralText(phase[2], 7);
}

std::string Percent(double share) {
    return GeneralText(100.0 * share, 3) + "%";
}

const char* kStyle = R"(<style>
body{font-family:"Noto Sans",sans-serif;margin:1.5em;color:#1a1a1a;background:#fafafa}
h1{font-size:1.6em}h2{font-size:1.2em;margin-top:1.5em}
.cards{display:flex;flex-wrap:wrap;gap:12px}
.card{background:#fff;border:1px solid #ccc;border-radius:6px;padding:8px;width:220px}
.card a{color:inherit;text-decoration:none}.card img{width:100px;height:100px}
.name{font-weight:bold;font-size:1.1em}.facts{font-size:.85em;color:#444}
.note{max-width:50em;color:#333}code{font-size:.95em}
.maps{display:flex;flex-wrap:wrap;gap:16px}.maps figure{margin:0}
</style>)";

} // namespace

std::string TextbookNameHtml(const std::string& name) {
    static const std::regex tableName(R"((\d+)([a-z]*)_(\d+))");
    return std::regex_replace(Escaped(name), tableName, "$1$2<sub>$3</sub>");
}

std::string CurveSvg(const LissajousCurve& curve, int size) {
    constexpr int kSamples = 720;
    // Seen from 30 degrees above the xy-plane: y tilts into depth.
    const double tilt = 30.0 * kTwoPi / 360.0;
    std::vector<std::array<double, 3>> points; // screen x, screen y, depth
    double extent = 1e-12;
    for (int k = 0; k <= kSamples; ++k) {
        const auto p = curve.Point(curve.period * k / kSamples);
        const double y = p[1] * std::sin(tilt) + p[2] * std::cos(tilt);
        const double depth = p[1] * std::cos(tilt) - p[2] * std::sin(tilt);
        points.push_back({p[0], y, depth});
        extent = std::max({extent, std::abs(p[0]), std::abs(y)});
    }
    const double scale = 0.45 * size / extent, centre = size / 2.0;
    struct Piece {
        double depth;
        std::string line;
    };
    std::vector<Piece> pieces;
    for (int k = 0; k < kSamples; ++k) {
        const auto& a = points[std::size_t(k)];
        const auto& b = points[std::size_t(k) + 1];
        const double depth = (a[2] + b[2]) / 2.0;
        // z terms reach past the unit box: the shade stays a colour.
        const int shade = std::clamp(int(std::lround(40.0 + 150.0 * (depth + 1.0) / 2.0)), 0, 255);
        pieces.push_back({depth, "<line x1=\"" + FixedText(centre + a[0] * scale, 1) + "\" y1=\"" +
                                     FixedText(centre - a[1] * scale, 1) + "\" x2=\"" +
                                     FixedText(centre + b[0] * scale, 1) + "\" y2=\"" +
                                     FixedText(centre - b[1] * scale, 1) + "\" stroke=\"rgb(" +
                                     std::to_string(shade / 3) + "," + std::to_string(shade / 2) +
                                     "," + std::to_string(shade) + ")\"/>"});
    }
    // Far strands first; a stable sort keeps the picture the same every run.
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const Piece& a, const Piece& b) { return a.depth > b.depth; });
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(size) +
                      "\" height=\"" + std::to_string(size) + "\" viewBox=\"0 0 " +
                      std::to_string(size) + " " + std::to_string(size) +
                      "\"><rect width=\"100%\" height=\"100%\" fill=\"white\"/><g "
                      "stroke-width=\"" +
                      FixedText(size / 80.0, 2) + "\" stroke-linecap=\"round\">";
    for (const Piece& piece : pieces)
        svg += piece.line;
    return svg + "</g></svg>\n";
}

std::string MarkedPhaseMapSvg(const PhaseMap& map, const std::vector<bool>& marked, int size) {
    const double scale = size / 360.0;
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(size) +
                      "\" height=\"" + std::to_string(size) + "\" viewBox=\"0 0 " +
                      std::to_string(size) + " " + std::to_string(size) +
                      "\" role=\"img\"><title>phases of " + Triple(map.frequency) +
                      "</title><g stroke=\"white\" stroke-width=\"0.4\">";
    for (std::size_t c = 0; c < map.chambers.size(); ++c)
        for (const auto& piece : map.chambers[c].pieces) {
            svg += std::string("<polygon fill=\"") + (marked[c] ? "#d1495b" : "#d8d8d8") +
                   "\" points=\"";
            for (const PhasePoint& p : piece)
                svg += FixedText(p.dx * scale, 1) + "," + FixedText(size - p.dy * scale, 1) + " ";
            svg += "\"/>";
        }
    return svg + "</g></svg>";
}

std::string GalleryIndexHtml(const std::vector<GalleryCard>& cards, int maxFrequency,
                             const std::string& version) {
    std::map<std::pair<int, std::string>, std::vector<const GalleryCard*>> groups;
    for (const GalleryCard& card : cards)
        groups[{card.order, card.group}].push_back(&card);
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Lissajous knots "
        "up to frequency " +
        std::to_string(maxFrequency) + "</title>" + kStyle +
        "</head><body>\n<h1>Lissajous knots up to frequency " + std::to_string(maxFrequency) +
        "</h1>\n<p class=\"note\">Every knot type of the curves x = cos(n<sub>x</sub>t + "
        "&phi;<sub>x</sub>), y = cos(n<sub>y</sub>t + &phi;<sub>y</sub>), z = "
        "cos(n<sub>z</sub>t) with pairwise coprime frequencies up to " +
        std::to_string(maxFrequency) + ", " + std::to_string(cards.size()) +
        " types, found exactly by Vorla 3D " + Escaped(version) +
        ". Not here, and never in any Lissajous census: knots with Arf invariant 1 (such as "
        "3<sub>1</sub> and 4<sub>1</sub>) and torus knots (such as 7<sub>1</sub>).</p>\n"
        "<p><label>Search <input id=\"search\" type=\"search\" placeholder=\"5_2\"></label> "
        "<label>Crossings <select id=\"crossings\"><option value=\"\">all</option>";
    std::vector<int> crossingNumbers;
    for (const GalleryCard& card : cards)
        crossingNumbers.push_back(card.crossings);
    std::sort(crossingNumbers.begin(), crossingNumbers.end());
    crossingNumbers.erase(std::unique(crossingNumbers.begin(), crossingNumbers.end()),
                          crossingNumbers.end());
    for (const int n : crossingNumbers)
        html += "<option>" + std::to_string(n) + "</option>";
    html += "</select></label></p>\n";
    for (const auto& [key, members] : groups) {
        html += "<section><h2>" + Escaped(key.second) + "</h2><div class=\"cards\">\n";
        for (const GalleryCard* card : members) {
            html += "<div class=\"card\" data-name=\"" + Escaped(card->name) +
                    "\" data-crossings=\"" + std::to_string(card->crossings) + "\"><a href=\"" +
                    card->folder + "/index.html\"><img src=\"" + card->folder +
                    "/table.svg\" alt=\"table drawing\"><img src=\"" + card->folder +
                    "/curve.svg\" alt=\"curve\"><div class=\"name\">" +
                    TextbookNameHtml(card->name) + "</div></a><div class=\"facts\">frequency " +
                    Triple(card->frequency) + "<br>phase " + PhaseText(card->phase) + "<br>" +
                    Percent(card->area) + " of phase space" +
                    (card->volume.empty() ? "" : "<br>volume " + card->volume) +
                    (card->chirality.empty() ? "" : "<br>" + Escaped(card->chirality)) +
                    "</div></div>\n";
        }
        html += "</div></section>\n";
    }
    html += R"(<script>
const search = document.getElementById("search"), crossings = document.getElementById("crossings");
function filter() {
  const words = search.value.trim().toLowerCase();
  for (const card of document.querySelectorAll(".card")) {
    const show = (!words || card.dataset.name.toLowerCase().includes(words)) &&
                 (!crossings.value || card.dataset.crossings === crossings.value);
    card.style.display = show ? "" : "none";
  }
  for (const section of document.querySelectorAll("section"))
    section.style.display = [...section.querySelectorAll(".card")].some(c => c.style.display !== "none") ? "" : "none";
}
search.addEventListener("input", filter);
crossings.addEventListener("change", filter);
</script>
</body></html>
)";
    return html;
}

std::string GalleryTypeHtml(const GalleryCard& card, const std::vector<GalleryPlace>& places) {
    std::string html = "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>" +
                       Escaped(card.name) + "</title>" + kStyle + "</head><body>\n" +
                       "<p><a href=\"../../index.html\">All knot types</a></p>\n<h1>" +
                       TextbookNameHtml(card.name) + "</h1>\n" +
                       "<p><img src=\"table.svg\" alt=\"table drawing\" width=\"200\" "
                       "height=\"200\"> <img src=\"curve.svg\" alt=\"curve\" width=\"200\" "
                       "height=\"200\"></p>\n<p class=\"note\">Smallest frequencies " +
                       Triple(card.frequency) + ", phase " + PhaseText(card.phase) + "; " +
                       std::to_string(card.crossings) + " crossings after simplification; " +
                       std::to_string(card.chambers) + " chambers, " + Percent(card.area) +
                       " of phase space" + (card.volume.empty() ? "" : "; volume " + card.volume) +
                       (card.chirality.empty() ? "" : "; " + Escaped(card.chirality)) +
                       ".</p>\n<p><a href=\"knot.html\">Turn it in 3-D</a> &middot; "
                       "<code>vorla3d-cli knot --frequency " +
                       Triple(card.frequency) + " --phase " + PhaseText(card.phase) +
                       "</code></p>\n<h2>Where it appears</h2>\n<div class=\"maps\">\n";
    for (const GalleryPlace& place : places)
        html += "<figure>" + place.phaseMapSvg + "<figcaption>" + Triple(place.frequency) + ": " +
                std::to_string(place.chambers) + " chambers, " + Percent(place.area) +
                "; deepest at " + GeneralText(place.deepest.dx, 7) + "," +
                GeneralText(place.deepest.dy, 7) + ",0</figcaption></figure>\n";
    return html + "</div>\n</body></html>\n";
}

} // namespace vorla
