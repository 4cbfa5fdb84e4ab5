#include "knot/invariants/hyperbolic_volume.h"
#include "scene/wording.h"

#include <link/link.h>
#include <snappea/snappeatriangulation.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <mutex>

namespace vorla {

namespace {

HyperbolicVolume VolumeOf(const regina::Link& knot) {
    HyperbolicVolume result;
    if (knot.size() > std::size_t(kMaxCrossingsForVolume)) {
        result.note = "not computed: " + std::to_string(knot.size()) +
                      " crossings after simplification (the limit is " +
                      std::to_string(kMaxCrossingsForVolume) + ")";
        return result;
    }
    // SnapPea's kernel is C code with process-wide state that Regina does
    // not promise to be safe from two threads at once: its calls are taken
    // one at a time (they are a small share of an analysis), so that a
    // census on many threads gets the volumes one thread gets.
    static std::mutex kernel; // guards a library's process-wide state
    const std::lock_guard lock(kernel);
    // The kernel draws from the C library's rand() (as it retriangulates),
    // so the same diagram gave volumes apart in the last bits from one call
    // to the next: reseeded before each, it gives the same bits every time.
    std::srand(1);
    try {
        const regina::SnapPeaTriangulation complement(knot);
        if (complement.isNull()) {
            result.note =
                Phrase("knot", "not computed: SnapPea could not triangulate the complement");
            return result;
        }
        if (complement.solutionType() != regina::SnapPeaTriangulation::geometric_solution) {
            result.note =
                Phrase("knot", "no hyperbolic structure found: the knot is not hyperbolic "
                               "(a torus knot, a sum or another satellite) or SnapPea "
                               "missed it");
            return result;
        }
        const double volume = complement.volume();
        if (std::isfinite(volume) && volume > 0)
            result.volume = volume;
        else
            result.note =
                Phrase("knot", "no hyperbolic structure found: SnapPea's volume is not positive");
    } catch (const std::exception& e) {
        result.note = std::string("not computed: SnapPea failed (") + e.what() + ")";
    }
    return result;
}

} // namespace

HyperbolicVolume ComputeHyperbolicVolume(const std::vector<GaussTokens>& diagrams) {
    HyperbolicVolume result;
    for (std::size_t i = 0; i < diagrams.size() && i < kVolumeTries; ++i) {
        result = VolumeOf(regina::Link::fromOrientedGauss(diagrams[i].begin(), diagrams[i].end()));
        if (result.volume)
            break;
    }
    return result;
}

} // namespace vorla
