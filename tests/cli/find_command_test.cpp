// vorla3d-cli find as a user runs it: the smallest frequencies and phases
// that give a knot, checked by naming the curve there with vorla3d-cli knot.
#include "cli/cli_test.h"
#include "support/jpeg_writer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>

using namespace vorla;

namespace {

using FindCommandTest = CliTest;

} // namespace

TEST_F(FindCommandTest, FindsTheCensusFrequenciesAndPhasesThatGiveTheKnot) {
    const ProcessResult census = Run({"knot", "--census", "--max-frequency", "7", "--json"});
    ASSERT_EQ(census.exitCode, 0) << census.errorOutput;
    ASSERT_TRUE(WriteBytes(File("census.json"), census.output));
    std::map<std::string, nlohmann::json> censusFrequency;
    const nlohmann::json parsed = nlohmann::json::parse(census.output);
    for (const auto& type : parsed.at("types"))
        censusFrequency[type.at("name").get<std::string>()] = type.at("frequency");

    const struct {
        const char* query;
        const char* named; // what knot names the curve at the answer
    } cases[] = {
        {"5_2", "5_2"},
        {"6_1", "6_1"},
        {"8_21", "8_21"},
        {"5a_1", "5_2"}, // its Dowker-Thistlethwaite name
        {"mirror image of 5_2", "mirror image of 5_2"},
        {"mirror image of 3_1 # 3_1", "3_1 # mirror image of 3_1 (square knot)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        for (const bool fromCensus : {false, true}) {
            std::vector<std::string> arguments = {"find", c.query, "--max-frequency", "7",
                                                  "--json"};
            if (fromCensus)
                arguments.insert(arguments.end(), {"--census", "census.json"});
            const ProcessResult found = Run(arguments);
            ASSERT_EQ(found.exitCode, 0) << found.errorOutput;
            const nlohmann::json answer = nlohmann::json::parse(found.output);
            EXPECT_TRUE(answer.at("found").get<bool>());
            ASSERT_TRUE(censusFrequency.count(c.named)) << found.output;
            EXPECT_EQ(answer.at("frequency"), censusFrequency.at(c.named));
            const ProcessResult knot = Run({"knot", "--frequency", Joined(answer.at("frequency")),
                                            "--phase", Joined(answer.at("phase")), "--json"});
            EXPECT_EQ(nlohmann::json::parse(knot.output).at("identity").at("text"), c.named);
        }
    }
    // A bound below the census's is honoured (5_2 first comes at 3,2,7); a
    // knot not found is said to be so up to the census's bound.
    const ProcessResult bounded =
        Run({"find", "5_2", "--census", "census.json", "--max-frequency", "3", "--json"});
    EXPECT_EQ(bounded.exitCode, 3) << bounded.output;
    const nlohmann::json notFound = nlohmann::json::parse(bounded.output);
    EXPECT_FALSE(notFound.at("found").get<bool>());
    EXPECT_EQ(notFound.at("max_frequency"), 3);
    // A census file is outside input: a record that does not hold is
    // refused by find and gallery alike, naming the file and the record.
    nlohmann::json hostile = parsed;
    hostile["types"][1]["frequency"][0] = 1e308;
    ASSERT_TRUE(WriteBytes(File("hostile.json"), hostile.dump()));
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"find", "5_2", "--census", "hostile.json"},
          std::vector<std::string>{"gallery", "hostile.json", "-o", "gallery"}}) {
        const ProcessResult refused = Run(command);
        EXPECT_EQ(refused.exitCode, 1) << command[0];
        EXPECT_NE(refused.errorOutput.find("hostile.json: not a census as knot --census --json "
                                           "writes it: type 2 ("),
                  std::string::npos)
            << refused.errorOutput;
        EXPECT_NE(refused.errorOutput.find("frequency: 1e+308 is not a whole number"),
                  std::string::npos)
            << refused.errorOutput;
    }
    // Another name of the knot is said to be the same knot; a census's
    // share is of all its phase space, never above the whole.
    const ProcessResult other = Run({"find", "5a_1", "--census", "census.json"});
    EXPECT_EQ(other.output.rfind("5a_1 is 5_2.\n5_2: frequency ", 0), 0u) << other.output;
    for (const auto& type : parsed.at("types")) {
        const ProcessResult one =
            Run({"find", type.at("name").get<std::string>(), "--census", "census.json", "--json"});
        if (one.exitCode != 0)
            continue; // a type that is not a knot of the table
        const double share = nlohmann::json::parse(one.output).at("area").get<double>();
        EXPECT_GT(share, 0.0) << one.output;
        EXPECT_LE(share, 1.0) << one.output;
    }
    const ProcessResult beyond =
        Run({"find", "5_2", "--census", "census.json", "--max-frequency", "3"});
    EXPECT_NE(beyond.output.find("not found in the census census.json (frequencies up to 3)"),
              std::string::npos)
        << beyond.output;
}

TEST_F(FindCommandTest, TheoryRulesKnotsOutAtOnceAndTheRestAreSearchedOrRefused) {
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
        const char* says;
    } cases[] = {
        // Asked for a knot alone, the table says why and gives a Fourier curve.
        {{"find", "3_1"}, 0, "3_1 is not a Lissajous knot: its Arf invariant is 1"},
        {{"find", "3_1"}, 0, "3_1: a Fourier curve with 1 z term"},
        {{"find", "mirror image of 4_1"}, 0, "4_1 is not a Lissajous knot: its Arf invariant is 1"},
        {{"find", "7_1"}, 0, "7_1 is not a Lissajous knot: it is a torus knot"},
        // Searching Lissajous curves, theory ends the search at once.
        {{"find", "3_1", "--max-frequency", "10"}, 4, "3_1 is not a Lissajous knot: its Arf"},
        {{"find", "10_124", "--max-frequency", "10"}, 4, "it is a torus knot"},
        {{"find", "10_1", "--max-frequency", "4"},
         3,
         "10_1: not found among frequencies up to 4 (6 triples)"},
    };
    for (const auto& c : cases) {
        const ProcessResult result = Run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.says;
        EXPECT_NE(result.output.find(c.says), std::string::npos) << result.output;
    }
    const ProcessResult ruledOut = Run({"find", "3_1", "--json"});
    EXPECT_EQ(nlohmann::json::parse(ruledOut.output).at("reason").get<std::string>().substr(0, 31),
              "3_1 is not a Lissajous knot: it");
    const ProcessResult notFound = Run({"find", "10_1", "--max-frequency", "4", "--json"});
    EXPECT_EQ(nlohmann::json::parse(notFound.output).at("max_frequency"), 4);

    const ProcessResult unknown = Run({"find", "5_99"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.errorOutput.find("\"5_99\" is not a knot of the table: give a Rolfsen name"),
              std::string::npos)
        << unknown.errorOutput;
    EXPECT_EQ(Run({"find", "5_2", "--all", "--census", "c.json"}).exitCode, 2);
}

TEST_F(FindCommandTest, AllListsEveryTripleSmallestFirst) {
    const ProcessResult all = Run({"find", "5_2", "--all", "--max-frequency", "7", "--json"});
    ASSERT_EQ(all.exitCode, 0) << all.errorOutput;
    const nlohmann::json places = nlohmann::json::parse(all.output).at("all");
    ASSERT_GE(places.size(), 2u);
    EXPECT_EQ(places[0].at("frequency"), nlohmann::json::parse("[2, 3, 5]"));
    for (std::size_t i = 1; i < places.size(); ++i) {
        const auto a = places[i - 1].at("frequency").get<std::array<int, 3>>();
        const auto b = places[i].at("frequency").get<std::array<int, 3>>();
        EXPECT_LE(a[2], b[2]);
    }
}
