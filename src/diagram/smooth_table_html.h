#pragma once

#include <string>
#include <vector>

namespace vorla {

// One knot of the page of smooth curves: its pictures as inline SVG and its
// curve in words.
struct SmoothTableCard {
    std::string name;        // "mirror image of 5_2"
    std::string tableSvg;    // the knot as a table draws it: a file beside the page
    std::string curveSvg;    // the curve seen from slightly above: a file beside the page
    std::string formulaHtml; // x = ..., y = ..., z = ...
    std::string flags;       // the knot command's flags that draw it
    bool lissajous = false;
    std::size_t terms = 0;  // z terms
    double clearance = 0.0; // in parts of the largest amplitude
    bool reflected = false; // its knot's curve upside down
};

// The whole table as one page that works from file://: a card a knot, its
// pictures the files named by tableSvg and curveSvg (loaded as they scroll
// into view), with how many knots need how many terms at the top.
std::string SmoothTableHtml(const std::vector<SmoothTableCard>& cards, const std::string& version);

} // namespace vorla
