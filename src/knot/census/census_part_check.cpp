#include "knot/census/census_part_check.h"

#include "knot/geometry/phase_chambers.h"
#include "knot/words/identity_report.h"

#include <optional>
#include <string>
#include <utility>

namespace vorla {

namespace {

__int128 Gcd(__int128 a, __int128 b) {
    while (b != 0)
        a = std::exchange(b, a % b);
    return a < 0 ? -a : a;
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

} // namespace

Status CensusPartCheck::Add(const ChamberRecord& r) {
    const std::string chamber = "chamber " + std::to_string(r.chamber);
    if (r.status != "knot") {
        if (!r.key.empty() || !r.type.name.empty())
            return Status::Failure(chamber + " is not a knot (" + r.status + "), yet it names one");
    } else if (r.key != kUnidentifiedKey) {
        if (r.key != CensusTypeKey(r.type))
            return Status::Failure(chamber + ": its key is not that of its invariants");
        const std::optional<KnotIdentity> identity = IdentityOfType(r.type);
        if (!identity && !r.type.homfly.empty())
            return Status::Failure(chamber + ": " + Quoted(r.type.homfly) + " and " +
                                   Quoted(r.type.volume) +
                                   " are not a HOMFLY-PT polynomial and a volume");
        if (identity) {
            const std::string name = IdentityText(*identity);
            if (name != r.type.name)
                return Status::Failure(chamber + " is called " + Quoted(r.type.name) +
                                       ", but the table calls its invariants " + Quoted(name));
            if (IdentityNames(*identity) != r.type.candidates)
                return Status::Failure(chamber + ": its candidates are not those the table "
                                                 "gives its invariants");
        }
    }
    m_chambers += r.chambers;
    if (m_areaOverflow)
        return {};
    const __int128 numerator =
        m_areaNumerator * r.areaDenominator + __int128(r.areaNumerator) * m_areaDenominator;
    const __int128 denominator = m_areaDenominator * r.areaDenominator;
    const __int128 common = Gcd(numerator, denominator);
    m_areaNumerator = numerator / common;
    m_areaDenominator = denominator / common;
    // Reduced, the sum's denominator is at most the product of the part's
    // (which are below 2^63): past 2^63 the next product could overflow.
    if (m_areaDenominator > __int128(INT64_MAX))
        m_areaOverflow = true;
    return {};
}

Status CensusPartCheck::Finish() const {
    const long expected = ChamberCount(m_frequency);
    if (m_chambers != expected)
        return Status::Failure("its classes hold " + std::to_string(m_chambers) + " of the " +
                               std::to_string(expected) + " chambers of the triple");
    if (!m_areaOverflow && m_areaNumerator != m_areaDenominator)
        return Status::Failure("the areas of its classes do not add up to the whole torus");
    return {};
}

} // namespace vorla
