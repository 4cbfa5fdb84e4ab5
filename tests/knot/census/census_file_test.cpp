// A census file is outside input: each field and record is checked, and a
// census that does not hold is refused naming the record and the reason.
#include "knot/census/census_names.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <clocale>
#include <functional>

using namespace vorla;
using nlohmann::json;

namespace {

// The census up to 5 as the program writes it, shortened to three types.
const char* const kCensus = R"({"version": "1.0.0", "max_frequency": 5, "triples": 6,
 "chambers": 1024, "other_area": 1, "unidentified_chambers": 0, "unidentified_area": 0,
 "types": [
 {"name": "unknot", "homfly": "1", "simplified_crossings": 0, "alexander": [1],
  "determinant": 1, "volume": null, "candidates": ["0_1"], "frequency": [1, 1, 2],
  "phase": [270, 180, 0], "margin": 63.6396, "chambers": 500, "area": 3.5},
 {"name": "5_2", "homfly": "x^-2 y^2 + x^-2 + x^-4 y^2 + x^-4 - x^-6",
  "simplified_crossings": 5, "alexander": [2, -3, 2], "determinant": 7, "volume": 2.828122,
  "candidates": ["5_2"], "frequency": [2, 3, 5], "phase": [5, 105, 0], "margin": 3,
  "chambers": 148, "area": 0.3126984127},
 {"name": "6_1", "homfly": "x^2 - y^2 - x^-2 y^2 - x^-2 + x^-4", "simplified_crossings": 6,
  "alexander": [-2, 5, -2], "determinant": 9, "volume": 3.163963, "candidates": ["6_1"],
  "frequency": [2, 3, 5], "phase": [15, 90, 0], "margin": 12.4808, "chambers": 84,
  "area": 0.2619047619}]})";

} // namespace

// The unedited text must be accepted first, since the refusals tested below are edits of this same
// text. The name check runs here too, so each of the three names has to agree with the invariants
// listed beside it.
TEST(CensusFile, TheProgramsOwnCensusReadsBack) {
    const Result<CensusFile> census = ParseCensusText(kCensus, "c.json", TableNameVerdict);
    ASSERT_TRUE(census) << census.error();
    EXPECT_EQ(census->maxFrequency, 5);
    ASSERT_EQ(census->types.size(), 3u);
    EXPECT_EQ(census->types[1].name, "5_2");
    EXPECT_EQ(census->types[1].frequency, (std::array<int, 3>{2, 3, 5}));
    // The volume is a number in the JSON but text once read, so it is compared digit for digit
    // rather than within a tolerance.
    EXPECT_EQ(census->types[1].volume, "2.828122");
    // A null volume, as the unknot has, reads as empty text and is no error.
    EXPECT_EQ(census->types[0].volume, "");
}

// Each case breaks one thing in a census that otherwise holds, so the reason given can come only
// from that edit. Messages count types from 1: an edit of types[1] is reported as type 2, with the
// name the record has after the edit.
TEST(CensusFile, EachRuleRefusesTheRecordWithItsReason) {
    const struct {
        const char* what;
        std::function<void(json&)> edit;
        // A fragment looked for anywhere in the message, so a case may pin the record and the
        // field or just the reason.
        const char* says;
    } cases[] = {
        {"a frequency of 1e308", [](json& c) { c["types"][1]["frequency"][0] = 1e308; },
         "type 2 (\"5_2\"): frequency: 1e+308 is not a whole number from 1 to 5"},
        {"a frequency of 2.5", [](json& c) { c["types"][1]["frequency"][0] = 2.5; },
         "frequency: 2.5 is not a whole number"},
        {"a frequency beyond the bound", [](json& c) { c["types"][1]["frequency"][2] = 7; },
         "frequency: 7 is not a whole number from 1 to 5"},
        {"frequencies not coprime",
         [](json& c) {
             // All three stay within the bound of 5, so the range check passes and only the common
             // factor 2 of 2 and 4 is left to refuse.
             c["types"][1]["frequency"] = {2, 3, 4};
         },
         "is not pairwise coprime"},
        {"negative chambers", [](json& c) { c["types"][2]["chambers"] = -3; },
         "type 3 (\"6_1\"): chambers: -3 is not a whole number from 1"},
        {"a negative area", [](json& c) { c["types"][2]["area"] = -0.417; },
         "area: -0.417 is not a number from 0"},
        {"an area beyond its tori", [](json& c) { c["types"][2]["area"] = 7; },
         "area: 7 is not a number from 0 to 6"},
        {"a phase that is no number", [](json& c) { c["types"][1]["phase"][1] = "105"; },
         "phase: \"105\" is not a number"},
        {"a name twice", [](json& c) { c["types"][2] = c["types"][1]; },
         "type 3 (\"5_2\"): name: another type has it too"},
        {"a name its invariants contradict", [](json& c) { c["types"][1]["name"] = "6_1"; },
         "type 2 (\"6_1\"): name: \"6_1\", but the knot table calls its invariants \"5_2\""},
        {"a HOMFLY-PT that is none", [](json& c) { c["types"][1]["homfly"] = "x^^2"; },
         "homfly: \"x^^2\" is not a HOMFLY-PT polynomial"},
        {"a field missing", [](json& c) { c["types"][0].erase("margin"); },
         "type 1 (\"unknot\"): margin: missing"},
        {"a bound of 0", [](json& c) { c["max_frequency"] = 0; },
         "max_frequency: 0 is not a whole number from 1 to 60"},
        {"negative triples", [](json& c) { c["triples"] = -1; }, "triples: -1 is not"},
        {"types that are no list", [](json& c) { c["types"] = 3; }, "types: not a list"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Parsed anew for each case, so that one case's edit does not carry over into the next.
        json census = json::parse(kCensus);
        c.edit(census);
        // The edited census goes back to text, so the whole reading is tested from its start.
        // Writing it out also turns 1e308 into 1e+308, the spelling the first case expects.
        const Result<CensusFile> read = ParseCensusText(census.dump(), "c.json", TableNameVerdict);
        ASSERT_FALSE(read);
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the message begins with the file's name and the general complaint.
        EXPECT_EQ(read.error().rfind("c.json: not a census as knot --census --json writes it: ", 0),
                  0u)
            << read.error();
        EXPECT_NE(read.error().find(c.says), std::string::npos) << read.error();
        // The JSON library marks its own exception texts with this word; finding it would mean
        // that a raw library message reached the user instead of a reason in the census's terms.
        EXPECT_EQ(read.error().find("json.exception"), std::string::npos) << read.error();
    }
}

TEST(CensusFile, TextThatIsNotJsonSaysWhere) {
    // Nothing at all, an object cut off before its value, a list left open, and two bytes that
    // cannot occur in UTF-8.
    for (const char* text : {"", "{\"version\": ", "[1, 2", "\xff\xfe"}) {
        const Result<CensusFile> read = ParseCensusText(text, "c.json");
        ASSERT_FALSE(read);
        EXPECT_EQ(read.error().rfind("c.json: not JSON (at byte ", 0), 0u) << read.error();
    }
    // 1e999 is well-formed JSON but beyond a double's range of about 1.8e308. The message
    // therefore differs from the one for broken syntax and gives no byte position.
    const Result<CensusFile> huge = ParseCensusText("{\"max_frequency\": 1e999}", "c.json");
    ASSERT_FALSE(huge);
    EXPECT_EQ(huge.error(), "c.json: not JSON as a census holds it: a number is too large");
    const Result<CensusFile> array = ParseCensusText("[]", "c.json");
    ASSERT_FALSE(array);
    EXPECT_NE(array.error().find("its JSON is not an object"), std::string::npos);
}

// A census is read alike under every locale: a German one writes 2,828122,
// and the volume's decimal point must not stop the reading there.
TEST(CensusFile, ReadsAlikeUnderALocaleWithADecimalComma) {
    // Copied into a string, because later calls of setlocale may overwrite the text its pointer
    // refers to.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    // The second spelling is tried only if the first is refused. A refused call leaves the locale
    // as it was, so skipping here has nothing to restore.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE"))
        GTEST_SKIP() << "no German locale here";
    const Result<CensusFile> census = ParseCensusText(kCensus, "c.json", TableNameVerdict);
    // Put back before the assertions: the locale belongs to the whole process, and a failing
    // ASSERT_TRUE would leave the test at once with the German one still set.
    std::setlocale(LC_NUMERIC, before.c_str());
    ASSERT_TRUE(census) << census.error();
    EXPECT_EQ(census->types[1].name, "5_2");
}
