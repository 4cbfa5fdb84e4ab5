#pragma once

#include "knot/geometry/knot_diagram.h"
#include "scene/wording.h"

#include <optional>
#include <string>

namespace vorla {

// The invariants of a knot diagram after simplification.
struct KnotInvariants {
    int rawCrossings = 0;
    int simplifiedCrossings = 0;
    std::string homfly;       // HOMFLY-PT in alpha (x) and z (y), as Regina prints it
    std::string mirrorHomfly; // the mirror image's, printed the same way
    std::string jones;        // Jones in sqrt(t) (x), as Regina prints it
    // Why HOMFLY-PT and Jones were not computed ("52 crossings after
    // simplification (the limit is 40)"); empty when they were.
    std::string polynomialsNote;
    // The hyperbolic volume of the complement, or why there is none.
    std::optional<double> volume;
    std::string volumeNote;
    std::string error; // set when the diagram could not be read
    // The smallest diagram simplification found: no crossings for the unknot,
    // and none when the diagram could not be read.
    KnotDiagram simplified;

    bool HasPolynomials() const { return error.empty() && !homfly.empty(); }
};

// The notes above worded by `say` (English without a translator).
std::string PolynomialsNoteIn(const KnotInvariants& invariants, const Wording& say = {});
std::string VolumeNoteIn(const KnotInvariants& invariants, const Wording& say = {});

// Beyond this many crossings after simplification the polynomials are not
// computed (HOMFLY-PT grows exponentially with crossings).
inline constexpr int kMaxCrossingsForPolynomials = 40;

// Simplifies the diagram (Reidemeister moves, several times with seeds taken
// from the diagram, keeping the smallest), computes its HOMFLY-PT and Jones
// polynomials with Regina up to kMaxCrossingsForPolynomials crossings, and the
// hyperbolic volume with Regina's SnapPea kernel. The answer depends on the
// diagram alone: no clock, thread or random state.
KnotInvariants ComputeInvariants(const KnotDiagram& diagram);

// The knot's HOMFLY-PT polynomial as Regina prints it ("1" for the unknot),
// after one quick simplification and without the rest: a key to sort many
// diagrams by, quicker than naming each. Nothing when the diagram stays
// above kMaxCrossingsForPolynomials crossings or cannot be read.
std::optional<std::string> QuickHomfly(const KnotDiagram& diagram);

// The invariants of the mirror image, as ComputeInvariants gives them for
// the reflected diagram: an involution, bit for bit.
KnotInvariants MirrorInvariants(KnotInvariants invariants);

// The mirror image's HOMFLY-PT polynomial as Regina prints it, from the
// knot's as printed; empty when `homfly` is not such a text.
std::string MirrorHomflyText(const std::string& homfly);

} // namespace vorla
