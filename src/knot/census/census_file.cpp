#include "knot/census/census_file.h"

#include "curve/lissajous_curve.h"
#include "scene/number_text.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <limits>
#include <numeric>
#include <set>

namespace vorla {

namespace {

using Json = nlohmann::json;

// A field that does not hold: what it is and why.
struct Refusal {
    std::string why;
};

const Json& Field(const Json& object, const char* name) {
    const auto it = object.find(name);
    if (it == object.end())
        throw Refusal{std::string(name) + ": missing"};
    return *it;
}

std::string Shown(const Json& value) {
    std::string text = value.dump();
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

// A whole number from `least` to `most`: a JSON integer, never 2.5 or 1e308.
long Whole(const Json& value, const std::string& name, long least, long most) {
    if (value.is_number_unsigned()) {
        const std::uint64_t number = value.get<std::uint64_t>();
        if (number <= std::uint64_t(most) && long(number) >= least)
            return long(number);
    } else if (value.is_number_integer()) {
        const std::int64_t number = value.get<std::int64_t>();
        if (number >= least && number <= most)
            return long(number);
    }
    throw Refusal{name + ": " + Shown(value) + " is not a whole number from " +
                  std::to_string(least) + " to " + std::to_string(most)};
}

double Number(const Json& value, const std::string& name, double least, double most) {
    if (value.is_number()) {
        const double number = value.get<double>();
        if (std::isfinite(number) && number >= least && number <= most)
            return number;
    }
    throw Refusal{name + ": " + Shown(value) + " is not a number from " + GeneralText(least) +
                  " to " + GeneralText(most)};
}

std::string Text(const Json& value, const std::string& name) {
    if (!value.is_string())
        throw Refusal{name + ": " + Shown(value) + " is not a text"};
    return value.get<std::string>();
}

// An integer of any size, as the census writes its polynomials' coefficients.
std::string IntegerText(const Json& value, const std::string& name) {
    if (value.is_number_integer())
        return value.dump();
    if (value.is_number_float() && std::isfinite(value.get<double>()) &&
        std::trunc(value.get<double>()) == value.get<double>()) {
        char text[64];
        std::snprintf(text, sizeof text, "%.0f", value.get<double>());
        return text;
    }
    throw Refusal{name + ": " + Shown(value) + " is not a whole number"};
}

CensusFileType TypeOf(const Json& t, const CensusFile& census, const CensusNameCheck& names,
                      bool& namesAKnot) {
    if (!t.is_object())
        throw Refusal{"not an object"};
    CensusFileType type;
    type.name = Text(Field(t, "name"), "name");
    if (type.name.empty())
        throw Refusal{"name: empty"};
    type.homfly = Text(Field(t, "homfly"), "homfly");
    type.crossings =
        int(Whole(Field(t, "simplified_crossings"), "simplified_crossings", 0, 1000000));
    const Json& alexander = Field(t, "alexander");
    if (!alexander.is_array())
        throw Refusal{"alexander: not a list"};
    for (const Json& c : alexander)
        type.alexander.push_back(IntegerText(c, "alexander"));
    if (const Json& d = Field(t, "determinant"); !d.is_null())
        type.determinant = IntegerText(d, "determinant");
    if (const Json& v = Field(t, "volume"); !v.is_null()) {
        Number(v, "volume", 0.0, 1e9);
        type.volume = v.dump();
    }
    const Json& candidates = Field(t, "candidates");
    if (!candidates.is_array())
        throw Refusal{"candidates: not a list"};
    for (const Json& c : candidates)
        type.candidates.push_back(Text(c, "candidates"));
    const Json& frequency = Field(t, "frequency");
    const Json& phase = Field(t, "phase");
    if (!frequency.is_array() || frequency.size() != 3)
        throw Refusal{"frequency: " + Shown(frequency) + " is not three frequencies"};
    if (!phase.is_array() || phase.size() != 3)
        throw Refusal{"phase: " + Shown(phase) + " is not three phases"};
    for (std::size_t i = 0; i < 3; ++i) {
        type.frequency[i] = int(Whole(frequency[i], "frequency", 1, census.maxFrequency));
        type.phase[i] = Number(phase[i], "phase", -360.0, 720.0);
    }
    const auto& n = type.frequency;
    if (!PairwiseCoprime(n))
        throw Refusal{"frequency: " + Shown(frequency) + " is not pairwise coprime"};
    type.margin = Number(Field(t, "margin"), "margin", 0.0, 360.0);
    type.chambers = Whole(Field(t, "chambers"), "chambers", 1, std::max(1L, census.chambers));
    type.area = Number(Field(t, "area"), "area", 0.0, double(census.triples));
    namesAKnot = false;
    if (names) {
        const CensusNameVerdict verdict = names(type);
        if (!verdict.contradiction.empty())
            throw Refusal{verdict.contradiction};
        namesAKnot = verdict.namesAKnot;
    }

    return type;
}

CensusFile CensusOf(const Json& json, const CensusNameCheck& names) {
    if (!json.is_object())
        throw Refusal{"not a census: its JSON is not an object"};
    CensusFile census;
    if (const auto version = json.find("version"); version != json.end())
        census.version = Text(*version, "version");
    census.maxFrequency =
        int(Whole(Field(json, "max_frequency"), "max_frequency", 1, kMostCensusFrequency));
    census.triples = Whole(Field(json, "triples"), "triples", 0, 100000000);
    census.chambers =
        Whole(Field(json, "chambers"), "chambers", 0, std::numeric_limits<std::int32_t>::max());
    census.otherArea = Number(Field(json, "other_area"), "other_area", 0.0, double(census.triples));
    census.unidentifiedChambers =
        Whole(Field(json, "unidentified_chambers"), "unidentified_chambers", 0, census.chambers);
    census.unidentifiedArea =
        Number(Field(json, "unidentified_area"), "unidentified_area", 0.0, double(census.triples));
    const Json& types = Field(json, "types");
    if (!types.is_array())
        throw Refusal{"types: not a list"};
    std::set<std::string> knotNames;
    for (std::size_t k = 0; k < types.size(); ++k) {
        const std::string record = "type " + std::to_string(k + 1);
        const std::string named =
            types[k].is_object() && types[k].contains("name") && types[k]["name"].is_string()
                ? record + " (\"" + types[k]["name"].get<std::string>() + "\")"
                : record;
        bool namesAKnot = false;
        try {
            census.types.push_back(TypeOf(types[k], census, names, namesAKnot));
        } catch (const Refusal& refusal) {
            throw Refusal{named + ": " + refusal.why};
        }
        if (namesAKnot && !knotNames.insert(census.types.back().name).second)
            throw Refusal{named + ": name: another type has it too"};
    }
    return census;
}

} // namespace

Result<CensusFile> ParseCensusText(std::string_view text, const std::string& source,
                                   const CensusNameCheck& names) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::parse_error& error) {
        return Status::Failure(source + ": not JSON (at byte " + std::to_string(error.byte) + ")");
    } catch (const Json::exception&) { // a number beyond a double's range, as 1e999
        return Status::Failure(source + ": not JSON as a census holds it: a number is too large");
    }
    try {
        return CensusOf(json, names);
    } catch (const Refusal& refusal) {
        return Status::Failure(source +
                               ": not a census as knot --census --json writes it: " + refusal.why);
    }
}

} // namespace vorla
