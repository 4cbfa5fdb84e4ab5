#include "knot/census_part.h"

#include "knot/phase_chambers.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

namespace vorla {

namespace {

using Json = nlohmann::json;
constexpr const char* kFormat = "vorla3d census part";
constexpr int kVersion = 1;

Json RecordJson(const ChamberRecord& r) {
    return Json{{"chamber", r.chamber},
                {"chambers", r.chambers},
                {"area", std::to_string(r.areaNumerator) + "/" + std::to_string(r.areaDenominator)},
                {"phase", r.phase},
                {"margin", r.marginDegrees},
                {"status", r.status},
                {"key", r.key},
                {"name", r.type.name},
                {"homfly", r.type.homfly},
                {"alexander", r.type.alexander},
                {"determinant", r.type.determinant},
                {"candidates", r.type.candidates},
                {"crossings", r.type.simplifiedCrossings}};
}

ChamberRecord RecordOf(const Json& j, const std::array<int, 3>& frequency) {
    ChamberRecord r;
    r.frequency = frequency;
    r.chamber = j.at("chamber").get<int>();
    r.chambers = j.at("chambers").get<int>();
    const std::string area = j.at("area").get<std::string>();
    const std::size_t slash = area.find('/');
    if (slash == std::string::npos)
        throw std::invalid_argument("an area is not a fraction");
    r.areaNumerator = std::stoll(area.substr(0, slash));
    r.areaDenominator = std::stoll(area.substr(slash + 1));
    if (r.areaNumerator <= 0 || r.areaDenominator <= 0 || r.areaNumerator > r.areaDenominator)
        throw std::invalid_argument("an area is outside 0 to 1");
    r.phase = j.at("phase").get<std::array<double, 3>>();
    r.marginDegrees = j.at("margin").get<double>();
    r.status = j.at("status").get<std::string>();
    r.key = j.at("key").get<std::string>();
    r.type.name = j.at("name").get<std::string>();
    r.type.homfly = j.at("homfly").get<std::string>();
    r.type.alexander = j.at("alexander").get<std::vector<std::string>>();
    r.type.determinant = j.at("determinant").get<std::string>();
    r.type.candidates = j.at("candidates").get<std::vector<std::string>>();
    r.type.simplifiedCrossings = j.at("crossings").get<int>();
    return r;
}

} // namespace

std::string CensusPartText(const CensusPart& part) {
    std::string text = Json{{"format", kFormat},
                            {"version", kVersion},
                            {"max_frequency", part.maxFrequency},
                            {"frequency", part.frequency},
                            {"classes", part.records.size()}}
                           .dump() +
                       "\n";
    for (const ChamberRecord& r : part.records)
        text += RecordJson(r).dump() + "\n";
    return text;
}

std::optional<CensusPart> ParseCensusPart(const std::string& text, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    CensusPart part;
    std::size_t classes = 0;
    int lineNumber = 0;
    try {
        while (std::getline(lines, line)) {
            ++lineNumber;
            const Json j = Json::parse(line);
            if (lineNumber == 1) {
                if (j.at("format").get<std::string>() != kFormat)
                    throw std::invalid_argument("not a census part");
                if (j.at("version").get<int>() != kVersion)
                    throw std::invalid_argument("a census part of another version");
                part.maxFrequency = j.at("max_frequency").get<int>();
                part.frequency = j.at("frequency").get<std::array<int, 3>>();
                classes = j.at("classes").get<std::size_t>();
                if (part.maxFrequency < 1 || part.maxFrequency > kMaxChamberFrequency ||
                    *std::min_element(part.frequency.begin(), part.frequency.end()) < 1 ||
                    *std::max_element(part.frequency.begin(), part.frequency.end()) >
                        part.maxFrequency)
                    throw std::invalid_argument("its frequencies are outside the census");
            } else {
                part.records.push_back(RecordOf(j, part.frequency));
            }
        }
    } catch (const std::exception& e) {
        error = "line " + std::to_string(lineNumber) + ": " + e.what();
        return std::nullopt;
    }
    if (lineNumber == 0) {
        error = "empty";
        return std::nullopt;
    }
    if (part.records.size() != classes) {
        error = "holds " + std::to_string(part.records.size()) + " of its " +
                std::to_string(classes) + " classes of chambers";
        return std::nullopt;
    }
    return part;
}

std::string CensusPartFileName(const std::array<int, 3>& frequency) {
    return "triple-" + std::to_string(frequency[0]) + "-" + std::to_string(frequency[1]) + "-" +
           std::to_string(frequency[2]) + ".jsonl";
}

std::vector<std::array<int, 3>> ShardTriples(const std::vector<std::array<int, 3>>& triples,
                                             int shard, int shards) {
    std::vector<std::pair<double, std::array<int, 3>>> byCost;
    for (const std::array<int, 3>& n : triples)
        byCost.emplace_back(TripleCost(n), n);
    std::stable_sort(byCost.begin(), byCost.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<double> load(std::size_t(std::max(1, shards)), 0.0);
    std::vector<std::array<int, 3>> mine;
    for (const auto& [cost, n] : byCost) {
        const std::size_t lightest =
            std::size_t(std::min_element(load.begin(), load.end()) - load.begin());
        load[lightest] += cost;
        if (int(lightest) == shard - 1)
            mine.push_back(n);
    }
    std::sort(mine.begin(), mine.end());
    return mine;
}

} // namespace vorla
