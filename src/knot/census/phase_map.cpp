#include "knot/census/phase_map.h"

#include "knot/notation.h"
#include "knot/words/identity_report.h"
#include "scene/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace vorla {

namespace {

std::string Number(double value) {
    return GeneralText(value, 10);
}

std::string PointJson(PhasePoint p) {
    return "[" + Number(p.dx) + ", " + Number(p.dy) + "]";
}

std::string StringsJson(const std::vector<std::string>& values, bool quoted) {
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i)
        text += (i ? ", " : "") + (quoted ? JsonString(values[i]) : values[i]);
    return text + "]";
}

} // namespace

Result<PhaseMap> PhaseMapOf(const std::array<int, 3>& n) {
    if (const Status usable = CheckChamberFrequencies(n); !usable)
        return usable;
    PhaseMap map;
    map.frequency = n;
    map.chambers = PhaseChambers(n);
    return map;
}

std::string PhaseMapLabel(const PhaseMapType& type, const Wording& say) {
    constexpr std::size_t kShort = 28;
    const KnotIdentity* identity = type.identity.get();
    const std::string name = identity ? IdentityText(*identity, Notation::Plain, say) : type.name;
    if (type.key.empty() || name.size() <= kShort)
        return name;
    const std::vector<std::string> candidates =
        identity ? IdentityNames(*identity, say) : type.type.candidates;
    if (candidates.size() > 1) {
        std::string text = candidates[0];
        for (std::size_t i = 1; i < candidates.size(); ++i)
            text = say(Phrase("knot", "%1 or %2"), {text, candidates[i]});
        return text;
    }
    if (candidates.size() == 1)
        return candidates[0];
    return say(Phrase("knot", "unnamed, %1 crossings"),
               {std::to_string(type.type.simplifiedCrossings)});
}

std::array<double, 3> PhaseMapColour(const PhaseMap& map, int type) {
    static constexpr std::array<std::array<double, 3>, 10> kPalette = {{
        {0.306, 0.475, 0.655},
        {0.949, 0.557, 0.169},
        {0.882, 0.341, 0.349},
        {0.463, 0.718, 0.698},
        {0.349, 0.631, 0.310},
        {0.929, 0.788, 0.282},
        {0.690, 0.478, 0.631},
        {1.000, 0.616, 0.655},
        {0.612, 0.459, 0.373},
        {0.400, 0.400, 0.400},
    }};
    const PhaseMapType& t = map.types[std::size_t(type)];
    if (t.key.empty())
        return {1.0, 1.0, 1.0};
    if (t.type.simplifiedCrossings == 0)
        return {0.86, 0.86, 0.86};
    // Knots other than the unknot take the palette in order, lighter on each
    // further round.
    int index = 0;
    for (int i = 0; i < type; ++i)
        index += !map.types[std::size_t(i)].key.empty() &&
                 map.types[std::size_t(i)].type.simplifiedCrossings != 0;
    const std::array<double, 3>& c = kPalette[std::size_t(index) % kPalette.size()];
    const double lighten = 1.0 - std::pow(0.6, double(std::size_t(index) / kPalette.size()));
    return {c[0] + (1 - c[0]) * lighten, c[1] + (1 - c[1]) * lighten, c[2] + (1 - c[2]) * lighten};
}

std::string PhaseMapJson(const PhaseMap& map) {
    const std::array<int, 3>& n = map.frequency;
    std::string json = "{\"frequency\": [" + std::to_string(n[0]) + ", " + std::to_string(n[1]) +
                       ", " + std::to_string(n[2]) + "], \"phase_z\": 0, \"types\": [";
    for (std::size_t t = 0; t < map.types.size(); ++t) {
        const PhaseMapType& type = map.types[t];
        json += std::string(t ? ",\n  " : "\n  ") + "{\"index\": " + std::to_string(t) +
                ", \"name\": " + JsonString(type.name) +
                ", \"label\": " + JsonString(PhaseMapLabel(type)) +
                ", \"knot\": " + (type.key.empty() ? "false" : "true") +
                ", \"homfly\": " + JsonString(type.type.homfly) +
                ", \"alexander\": " + StringsJson(type.type.alexander, false) +
                ", \"candidates\": " + StringsJson(type.type.candidates, true) +
                ", \"area\": " + Number(type.area) +
                ", \"chambers\": " + std::to_string(type.chambers) +
                ", \"phase\": " + PointJson(type.phase) + "}";
    }
    json += "],\n \"chambers\": [";
    for (std::size_t c = 0; c < map.chambers.size(); ++c) {
        const PhaseChamber& chamber = map.chambers[c];
        json += std::string(c ? ",\n  " : "\n  ") + "{\"index\": " + std::to_string(c);
        if (map.identified)
            json += ", \"type\": " + std::to_string(map.typeOf[c]);
        json += ", \"area\": " + Number(chamber.Area()) + ", \"area_exact\": \"" +
                std::to_string(chamber.areaNumerator) + "/" +
                std::to_string(chamber.areaDenominator) +
                "\", \"centre\": " + PointJson(chamber.centre) +
                ", \"inradius\": " + Number(chamber.inradiusDegrees) +
                ", \"phase\": " + PointJson(chamber.phase) + ", \"polygons\": [";
        for (std::size_t p = 0; p < chamber.pieces.size(); ++p) {
            json += p ? ", [" : "[";
            for (std::size_t k = 0; k < chamber.pieces[p].size(); ++k)
                json += (k ? ", " : "") + PointJson(chamber.pieces[p][k]);
            json += "]";
        }
        json += "]}";
    }
    return json + "]}\n";
}

} // namespace vorla
