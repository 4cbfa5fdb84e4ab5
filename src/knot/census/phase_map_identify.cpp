// Identifying a phase map analyses its chambers, so it brings in Regina and
// FLINT; the rest of the phase map does not, and the window draws a map's
// chambers before its knot module is loaded.
#include "knot/census/phase_map.h"

#include <algorithm>
#include <map>

namespace vorla {

void IdentifyPhaseMap(PhaseMap& map, const std::function<void(long, long)>& progress,
                      const ChamberOrder& chamberOrder) {
    const std::vector<ChamberRecord> records =
        AnalyseChambers(map.frequency, map.chambers, true, progress, chamberOrder);
    std::map<int, std::size_t> recordOfClass;
    for (std::size_t r = 0; r < records.size(); ++r)
        recordOfClass[records[r].chamber] = r;

    std::map<std::string, int> typeOfKey;
    std::vector<PhaseMapType> types;
    std::vector<int> typeOf(map.chambers.size(), -1);
    for (std::size_t c = 0; c < map.chambers.size(); ++c) {
        const PhaseChamber& chamber = map.chambers[c];
        const ChamberRecord& record = records[recordOfClass.at(chamber.representative)];
        // Curves that are not knots (flat) are told apart by their status.
        const std::string key = record.key.empty() ? "status " + record.status : record.key;
        auto [it, inserted] = typeOfKey.try_emplace(key, int(types.size()));
        if (inserted) {
            PhaseMapType type;
            type.key = record.key;
            type.type = record.type;
            type.identity = record.identity;
            type.name =
                record.key.empty() ? "not a knot (" + record.status + ")" : record.type.name;
            types.push_back(std::move(type));
        }
        PhaseMapType& type = types[std::size_t(it->second)];
        type.area += chamber.Area();
        ++type.chambers;
        if (chamber.phaseMarginDegrees > type.marginDegrees) {
            type.marginDegrees = chamber.phaseMarginDegrees;
            type.phase = chamber.phase;
        }
        typeOf[c] = it->second;
    }

    // The largest area first; ties in the order first met.
    std::vector<int> order(types.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return types[std::size_t(a)].area > types[std::size_t(b)].area + 1e-12;
    });
    std::vector<int> rank(types.size());
    map.types.clear();
    for (std::size_t i = 0; i < order.size(); ++i) {
        rank[std::size_t(order[i])] = int(i);
        map.types.push_back(types[std::size_t(order[i])]);
    }
    for (int& t : typeOf)
        t = rank[std::size_t(t)];
    map.typeOf = std::move(typeOf);
    map.identified = true;
}

} // namespace vorla
