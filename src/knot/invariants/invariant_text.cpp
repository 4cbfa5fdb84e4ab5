// The words of knot_invariants.h and hyperbolic_volume.h, apart from the
// computing: a program that shows invariants it did not compute (the
// window, whose knot module computes them) needs no Regina for these.
#include "knot/invariants/hyperbolic_volume.h"
#include "knot/invariants/knot_invariants.h"

#include <charconv>

namespace vorla {

std::string PolynomialsNoteIn(const KnotInvariants& invariants, const Wording& say) {
    if (invariants.simplifiedCrossings <= kMaxCrossingsForPolynomials)
        return invariants.polynomialsNote;
    return say(Phrase("knot", "%1 crossings after simplification (the limit is %2)"),
               {std::to_string(invariants.simplifiedCrossings),
                std::to_string(kMaxCrossingsForPolynomials)});
}

std::string VolumeNoteIn(const KnotInvariants& invariants, const Wording& say) {
    // The notes without numbers are phrases of their own.
    return say(invariants.volumeNote.c_str());
}

std::string VolumeText(double volume) {
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, volume, std::chars_format::fixed, 6);
    return std::string(text, end.ptr);
}

} // namespace vorla
