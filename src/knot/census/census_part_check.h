#pragma once

#include "knot/census/knot_census.h"
#include "scene/status.h"

#include <array>
#include <cstdint>

namespace vorla {

// Checks the records of one triple's part against each other and against the
// name table, one at a time as they are read: a part whose checksum matches
// may still have been edited with care, or made by a version with another
// table. Each knot's name and candidates are worked out again from its
// invariants; each key from its type; and the classes together must cover
// the triple's torus, chamber for chamber and area for area.
class CensusPartCheck {
public:
    explicit CensusPartCheck(const std::array<int, 3>& frequency) : m_frequency(frequency) {}

    // Why the record contradicts itself or the table, if it does.
    Status Add(const ChamberRecord& record);
    // After the last record: why the classes do not make up the torus, if
    // they do not.
    Status Finish() const;

private:
    std::array<int, 3> m_frequency;
    long m_chambers = 0;
    // The area so far as a reduced fraction.
    __int128 m_areaNumerator = 0, m_areaDenominator = 1;
    bool m_areaOverflow = false;
};

} // namespace vorla
