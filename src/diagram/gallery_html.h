#pragma once

#include "curve/lissajous_curve.h"
#include "knot/census/phase_map.h"

#include <array>
#include <string>
#include <vector>

namespace vorla {

// The pages of a gallery of knot types: plain HTML and SVG text that works
// from file:// with nothing fetched from elsewhere.

// One knot type's card on the index, and the head of its own page.
struct GalleryCard {
    std::string name;   // as the census names it: "mirror image of 5_2"
    std::string group;  // the index's heading it goes under
    int order = 0;      // of its group: crossings, then sums, candidates, other
    std::string folder; // its files, relative to the index: "types/7"
    std::array<int, 3> frequency{};
    std::array<double, 3> phase{};
    double area = 0.0; // share of all the census's phases (each triple's torus counting 1)
    long chambers = 0;
    std::string chirality; // in words; empty when not known
    std::string volume;    // six decimals; empty when there is none
    int crossings = 0;     // after simplification
};

// Where a type lies in one triple: its phase map with the type's chambers
// marked, as inline SVG.
struct GalleryPlace {
    std::array<int, 3> frequency{};
    int chambers = 0;
    double area = 0.0; // of that triple's torus
    PhasePoint deepest;
    std::string phaseMapSvg;
};

// The text with <, >, & and " as HTML writes them, in text and in attributes.
std::string EscapedForHtml(const std::string& text);

// "5<sub>2</sub>", "mirror image of 7<sub>4</sub>": a name as a textbook
// writes it, HTML-escaped.
std::string TextbookNameHtml(const std::string& name);

// The curve seen from slightly above its xy-plane, as SVG of `size` pixels a
// side: the nearer strands drawn later and darker, so crossings read.
std::string CurveSvg(const LissajousCurve& curve, int size);

// The phase torus of a triple with its chambers in grey and those in
// `marked` in the accent colour; `size` pixels a side.
std::string MarkedPhaseMapSvg(const PhaseMap& map, const std::vector<bool>& marked, int size);

// The index: every card by group, with a search box over names and a filter
// by crossing number (a few lines of inline script), and what theory rules
// out.
std::string GalleryIndexHtml(const std::vector<GalleryCard>& cards, int maxFrequency,
                             const std::string& version);

// A type's page: the card's facts, its table drawing, the curve, a link to
// its turning 3-D page, and every triple it appears in with its phase map.
std::string GalleryTypeHtml(const GalleryCard& card, const std::vector<GalleryPlace>& places);

} // namespace vorla
