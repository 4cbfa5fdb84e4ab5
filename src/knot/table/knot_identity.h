#pragma once

#include "knot/invariants/knot_invariants.h"
#include "knot/table/knot_name_table.h"
#include "scene/wording.h"

#include <string>
#include <vector>

namespace vorla {

// A prime knot of the table as it occurs: the table's diagram, its mirror
// image, or either when the polynomials cannot tell the two apart.
struct KnotMatch {
    enum class Mirror { AsInTable, MirrorImage, NotToldApart };
    const TableKnot* knot = nullptr;
    Mirror mirror = Mirror::AsInTable;
};

// What the knot is, as far as its invariants settle it.
struct KnotIdentity {
    enum class Kind {
        Unknot,
        Prime,      // one prime knot of the table: `matches` holds it
        Candidates, // several knots (or sums) with the same invariants: all listed
        Sum,        // a sum of the prime knots in `matches`
        NotInTable, // no prime knot up to 14 crossings and no sum of up to three found
    };
    Kind kind = Kind::NotInTable;
    std::vector<KnotMatch> matches;              // Prime, Sum
    std::vector<std::vector<KnotMatch>> options; // Candidates: each a prime knot or a sum
    KnotInvariants invariants;
};

// Looks the knot and its mirror image up in the table, then sums of two and
// three of its knots up to 10 crossings; candidates whose hyperbolic volume
// differs from the knot's are dropped (a knot with a volume is prime, and not
// a torus knot). A diagram that does not simplify to 14 crossings or fewer is
// never named outright: a match is a candidate.
KnotIdentity IdentifyKnot(const KnotInvariants& invariants, const KnotNameTable& table);

// How names are written: "5_2" in files and on the command line, "5₂" in the
// window. The texts below are English unless `say` translates them.
enum class Notation { Plain, Subscripts };

// "5_2", "mirror image of 7_4", "3_1 # mirror image of 3_1 (square knot)".
std::string MatchText(const std::vector<KnotMatch>& sum, Notation notation = Notation::Plain,
                      const Wording& say = {});
// " (square knot)" or " (granny knot)" for the sums of two trefoils; empty
// for any other.
std::string SumNickname(const std::vector<KnotMatch>& sum, const Wording& say = {});
// The identity in words: the name, "candidates ...", "not in the table ...".
std::string IdentityText(const KnotIdentity& identity, Notation notation = Notation::Plain,
                         const Wording& say = {});

// Whether the knot is its own mirror image, as far as the invariants and the
// table tell.
enum class Chirality {
    NotComputed,   // no HOMFLY-PT polynomial
    Chiral,        // its HOMFLY-PT polynomial differs from its mirror image's
    ChiralByTable, // the polynomials agree, but the table knows it is chiral
    Amphichiral,   // the unknot, or the table says so (of it or of its parts)
    NotToldApart,  // the polynomials agree and the table does not know
};
Chirality ChiralityOf(const KnotIdentity& identity);
// "chiral: its HOMFLY-PT polynomial differs from its mirror image's", ...
std::string ChiralityText(const KnotIdentity& identity, const Wording& say = {});

} // namespace vorla
