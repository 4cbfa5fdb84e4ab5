#pragma once

#include "knot/census/knot_finder.h"
#include "knot/geometry/knot_curve.h"
#include "scene/status.h"

#include <string>
#include <vector>

namespace vorla {

// A smooth curve of a knot of the table: a Lissajous curve, or one with z
// terms (a Fourier curve over a Lissajous shadow).
struct SmoothKnot {
    std::string name;     // as the engine writes it: "3_1", "mirror image of 5_2"
    KnotCurve curve;      // amplitudes in percent, as a scene holds them
    double clearance = 0; // of the strands, in parts of the largest amplitude
    // The curve of the knot's mirror image turned upside down (z and its
    // terms negated): for the chiral knots whose polynomials equal their
    // mirror image's, which the engine cannot tell apart.
    bool reflected = false;

    bool Lissajous() const { return curve.zTerms.empty(); }
};

// Knots of a clearance below this are not printable as a thick tube.
inline constexpr double kPrintableClearance = 0.01;

// The table's text: lines "name<TAB>kind<TAB>nx,ny,nz<TAB>px,py,pz<TAB>A,B,C
// <TAB>a,f,p;a,f,p|-<TAB>clearance<TAB>reflected|-", '#' starting a comment;
// or the line that is not one, and why.
Result<std::vector<SmoothKnot>> ParseSmoothKnots(const std::string& text);

// The table built into the program (src/knot/data/smooth_knots.tsv, made by
// scripts/make_smooth_table.py from the census and fourier-search).
const std::vector<SmoothKnot>& SmoothKnotTable();

// The table's curves of a knot, the printable first (a clearance of at
// least kPrintableClearance), then Lissajous before Fourier; none when the
// table has none.
std::vector<const SmoothKnot*> SmoothCurvesOf(const std::string& name);
// The same for a knot asked for: a sum in any order of its parts.
std::vector<const SmoothKnot*> SmoothCurvesOf(const KnotQuery& query);

} // namespace vorla
