#include "knot/census/census_part.h"

#include "knot/geometry/phase_chambers.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <sstream>

namespace vorla {

namespace {

using Json = nlohmann::json;
constexpr const char* kFormat = "vorla3d census part";
// 3: a checksum line at the end; 4: a knot named outright has its table
// knot's volume.
constexpr int kVersion = 4;

// A whole number within [low, high]; anything else is refused by name, never
// cast.
std::int64_t Whole(const Json& j, const char* name, std::int64_t low, std::int64_t high) {
    const Json& value = j.at(name);
    if (!value.is_number_integer())
        throw std::invalid_argument(std::string(name) + " is not a whole number");
    const std::int64_t n =
        value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t(INT64_MAX)
            ? INT64_MAX
            : value.get<std::int64_t>();
    if (n < low || n > high)
        throw std::invalid_argument(std::string(name) + " is outside " + std::to_string(low) +
                                    " to " + std::to_string(high));
    return n;
}

std::array<int, 3> Triple(const Json& j, const char* name, int high) {
    const Json& value = j.at(name);
    if (!value.is_array() || value.size() != 3)
        throw std::invalid_argument(std::string(name) + " is not three numbers");
    std::array<int, 3> triple{};
    for (std::size_t i = 0; i < 3; ++i) {
        const Json wrapped = {{name, value[i]}};
        triple[i] = int(Whole(wrapped, name, 1, high));
    }
    return triple;
}

Json HeaderJson(const CensusPart& part, std::size_t classes) {
    return Json{{"format", kFormat},
                {"version", kVersion},
                {"max_frequency", part.maxFrequency},
                {"frequency", part.frequency},
                {"classes", classes}};
}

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
                {"crossings", r.type.simplifiedCrossings},
                {"volume", r.type.volume}};
}

ChamberRecord RecordOf(const Json& j, const std::array<int, 3>& frequency) {
    ChamberRecord r;
    r.frequency = frequency;
    r.chamber = int(Whole(j, "chamber", 0, INT32_MAX));
    r.chambers = int(Whole(j, "chambers", 1, INT32_MAX));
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
    for (const double value : {r.phase[0], r.phase[1], r.phase[2], r.marginDegrees})
        if (!std::isfinite(value))
            throw std::invalid_argument("a phase or margin is not a finite number");
    r.status = j.at("status").get<std::string>();
    r.key = j.at("key").get<std::string>();
    r.type.name = j.at("name").get<std::string>();
    r.type.homfly = j.at("homfly").get<std::string>();
    r.type.alexander = j.at("alexander").get<std::vector<std::string>>();
    r.type.determinant = j.at("determinant").get<std::string>();
    r.type.candidates = j.at("candidates").get<std::vector<std::string>>();
    r.type.simplifiedCrossings = int(Whole(j, "crossings", 0, INT32_MAX));
    r.type.volume = j.at("volume").get<std::string>();
    return r;
}

// FNV-1a, 64 bits, of the text, continuing from `hash`.
std::uint64_t Fnv1a(const std::string& text, std::uint64_t hash = 0xcbf29ce484222325ULL) {
    for (const unsigned char c : text)
        hash = (hash ^ c) * 0x100000001b3ULL;
    return hash;
}

std::string ChecksumText(std::uint64_t hash) {
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

} // namespace

std::string CensusPartText(const CensusPart& part) {
    std::string text = HeaderJson(part, part.records.size()).dump() + "\n";
    for (const ChamberRecord& r : part.records)
        text += RecordJson(r).dump() + "\n";
    return text + Json{{"checksum", ChecksumText(Fnv1a(text))}}.dump() + "\n";
}

Result<CensusPart> ParseCensusPart(const std::string& text) {
    std::istringstream lines(text);
    return ReadCensusPart(lines);
}

Result<CensusPart> ReadCensusPart(std::istream& lines) {
    std::vector<ChamberRecord> records;
    Result<CensusPart> read =
        ReadCensusPart(lines, [&records](ChamberRecord&& r) { records.push_back(std::move(r)); });
    if (read)
        read->records = std::move(records);
    return read;
}

Result<CensusPart> ReadCensusPart(std::istream& lines,
                                  const std::function<void(ChamberRecord&&)>& each) {
    std::string line;
    CensusPart part;
    std::size_t classes = 0, records = 0;
    int lineNumber = 0;
    const auto digest = [&part](const std::string& text) {
        for (const unsigned char c : text + "\n")
            part.digest = (part.digest ^ c) * 0x100000001b3ULL; // FNV-1a
    };
    // The checksum line ends the part: the FNV-1a of every line before it,
    // as read, so that a part edited by hand is refused.
    std::uint64_t linesHash = 0xcbf29ce484222325ULL;
    bool checked = false;
    try {
        int lastChamber = -1;
        while (std::getline(lines, line)) {
            ++lineNumber;
            if (checked)
                throw std::invalid_argument("lines after the checksum");
            const Json j = Json::parse(line);
            if (lineNumber > 1 && j.is_object() && j.contains("checksum")) {
                if (j.at("checksum").get<std::string>() != ChecksumText(linesHash))
                    throw std::invalid_argument(
                        "its lines do not match its checksum: the part was edited or damaged");
                checked = true;
                continue;
            }
            linesHash = Fnv1a(line + "\n", linesHash);
            if (lineNumber == 1) {
                if (j.at("format").get<std::string>() != kFormat)
                    throw std::invalid_argument("not a census part");
                if (Whole(j, "version", 0, INT32_MAX) != kVersion)
                    throw std::invalid_argument("a census part of another version");
                part.maxFrequency = int(Whole(j, "max_frequency", 1, kMaxChamberFrequency));
                part.frequency = Triple(j, "frequency", part.maxFrequency);
                classes = std::size_t(Whole(j, "classes", 0, INT32_MAX));
                digest(HeaderJson(part, classes).dump());
            } else {
                ChamberRecord r = RecordOf(j, part.frequency);
                if (r.chamber <= lastChamber)
                    throw std::invalid_argument("chamber " + std::to_string(r.chamber) +
                                                " comes after chamber " +
                                                std::to_string(lastChamber));
                lastChamber = r.chamber;
                digest(RecordJson(r).dump());
                ++records;
                each(std::move(r));
            }
        }
    } catch (const std::exception& e) {
        return Status::Failure("line " + std::to_string(lineNumber) + ": " + e.what());
    }
    if (lines.bad())
        return Status::Failure("could not be read");
    if (lineNumber == 0)
        return Status::Failure("empty");
    if (!checked)
        return Status::Failure("it ends before its checksum line: the part is cut short");
    if (records != classes)
        return Status::Failure("holds " + std::to_string(records) + " of its " +
                               std::to_string(classes) + " classes of chambers");
    return part;
}

std::string CensusPartFileName(const std::array<int, 3>& frequency) {
    return "triple-" + std::to_string(frequency[0]) + "-" + std::to_string(frequency[1]) + "-" +
           std::to_string(frequency[2]) + ".jsonl";
}

} // namespace vorla
