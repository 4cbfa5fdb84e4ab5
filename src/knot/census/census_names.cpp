#include "knot/census/census_names.h"

#include "knot/census/knot_census.h"
#include "knot/census/knot_finder.h"
#include "knot/words/identity_report.h"

namespace vorla {

CensusNameVerdict TableNameVerdict(const CensusFileType& type) {
    CensusType invariants;
    invariants.homfly = type.homfly;
    invariants.volume = type.volume;
    invariants.simplifiedCrossings = type.crossings;
    CensusNameVerdict verdict;
    if (const std::optional<KnotIdentity> identity = IdentityOfType(invariants)) {
        const std::string named = IdentityText(*identity);
        if (named != type.name)
            verdict.contradiction = "name: \"" + type.name +
                                    "\", but the knot table calls its invariants \"" + named + "\"";
    } else if (!type.homfly.empty()) {
        verdict.contradiction = "homfly: \"" + type.homfly + "\" is not a HOMFLY-PT polynomial";
    }
    verdict.namesAKnot = bool(ParseKnotQuery(type.name, KnotNameTable::BuiltIn()));
    return verdict;
}

} // namespace vorla
