// vorla3d-cli knot --census as a user runs it, whole or in shards kept in
// folders, stopped, resumed and merged; and vorla3d-cli atlas, the map of the
// chambers of one triple.
#include "io/png_file.h"
#include "knot/census/phase_map.h"
#include "knot/geometry/phase_chambers.h"
#include "support/jpeg_writer.h"
#include "support/run_process.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace vorla;

namespace fs = std::filesystem;

namespace {

class CensusCommandTest : public testing::Test {
protected:
    ProcessResult Run(std::vector<std::string> arguments) {
        if (arguments.empty() || arguments[0] != "atlas")
            arguments.insert(arguments.begin(), "knot");
        arguments.insert(arguments.begin(), VORLA3D_CLI_PATH);
        return RunWithoutDisplay(arguments, m_folder.path().string());
    }
    std::string File(const std::string& name) const { return m_folder.file(name); }
    int Parts(const std::string& dir) const {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(File(dir)))
            count += entry.path().extension() == ".jsonl";
        return count;
    }

    TempFolder m_folder;
};

} // namespace

TEST_F(CensusCommandTest, SaysWhatItWillCostAndListsEveryTypeWithItsArea) {
    // (1,1,1), (1,1,2), (1,1,3) and (1,2,3).
    const ProcessResult small = Run({"--census", "--max-frequency", "3", "--threads", "1"});
    EXPECT_EQ(small.exitCode, 0) << small.errorOutput;
    EXPECT_EQ(small.errorOutput.rfind("census: 4 triples, ", 0), 0) << small.errorOutput;
    EXPECT_NE(small.output.find("1 knot types in "), std::string::npos) << small.output;
    EXPECT_NE(small.output.find("unknot"), std::string::npos) << small.output;

    const ProcessResult five = Run({"--census", "--max-frequency", "5", "--csv"});
    ASSERT_EQ(five.exitCode, 0) << five.errorOutput;
    EXPECT_NE(five.output.find("5_2,5,2 -3 2,7,5_2,2,3,5,"), std::string::npos) << five.output;
}

TEST_F(CensusCommandTest, RefusesWhatItCannotDo) {
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
        std::string message;
    } cases[] = {
        {{"--census", "--max-frequency", "0"}, 2, "--max-frequency: expected 1 to 60"},
        {{"--census", "--shard", "4/3"}, 2, "--shard 4/3: expected I/N"},
        {{"--census", "--shard", "1/2x"}, 2, "--shard 1/2x: expected I/N"},
        {{"--census", "--resume"}, 2, "--resume: needs --output"},
        {{"--frequency", "3,2,7", "--output", "x"}, 2, "only for a census"},
        {{"--census-merge", "nowhere"}, 1, "nowhere: not a folder"},
        {{"--census-merge", "empty"}, 1, "empty: no census parts"},
        {{"--census-merge", "bad"}, 1, "triple-1-1-1.jsonl: not a census part: line 1"},
    };
    fs::create_directory(File("empty"));
    fs::create_directory(File("bad"));
    ASSERT_TRUE(WriteBytes(File("bad/triple-1-1-1.jsonl"), "{\"format\": \"something else\"}\n"));
    for (const auto& c : cases) {
        const ProcessResult result = Run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.message;
        EXPECT_NE(result.errorOutput.find(c.message), std::string::npos)
            << c.message << " in " << result.errorOutput;
    }
}

TEST_F(CensusCommandTest, ShardsKeptInFoldersMergeIntoTheSingleRunByteForByte) {
    const ProcessResult single = Run({"--census", "--max-frequency", "6", "--json"});
    ASSERT_EQ(single.exitCode, 0) << single.errorOutput;

    for (const char* shard : {"1/3", "2/3", "3/3"}) {
        const std::string dir = std::string("part") + shard[0];
        const ProcessResult part =
            Run({"--census", "--max-frequency", "6", "--shard", shard, "--output", File(dir)});
        ASSERT_EQ(part.exitCode, 0) << part.errorOutput;
    }
    // Balanced by cost, each shard has some of the 14 triples.
    EXPECT_EQ(Parts("part1") + Parts("part2") + Parts("part3"), 14);
    for (const char* dir : {"part1", "part2", "part3"})
        EXPECT_GT(Parts(dir), 0) << dir;

    const ProcessResult merged =
        Run({"--census-merge", File("part1"), File("part2"), File("part3"), "--json"});
    ASSERT_EQ(merged.exitCode, 0) << merged.errorOutput;
    EXPECT_EQ(merged.output, single.output);

    // A part missing is named; a stopped run resumes from what it kept.
    const ProcessResult partial = Run({"--census-merge", File("part1"), File("part2")});
    EXPECT_EQ(partial.exitCode, 1);
    EXPECT_NE(partial.errorOutput.find("triples up to 6 have no part"), std::string::npos)
        << partial.errorOutput;
    const ProcessResult again =
        Run({"--census", "--max-frequency", "6", "--output", File("part1")});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_NE(again.errorOutput.find("--resume goes on from them"), std::string::npos)
        << again.errorOutput;
    const int before = Parts("part1");
    const ProcessResult resumed =
        Run({"--census", "--max-frequency", "6", "--output", File("part1"), "--resume", "--json"});
    ASSERT_EQ(resumed.exitCode, 0) << resumed.errorOutput;
    EXPECT_NE(resumed.errorOutput.find(std::to_string(before) + " done before"), std::string::npos)
        << resumed.errorOutput;
    EXPECT_EQ(resumed.output, single.output);
    EXPECT_EQ(Parts("part1"), 14);
}

TEST_F(CensusCommandTest, AtlasDrawsEveryChamberInItsTypesColour) {
    const ProcessResult json = Run({"atlas", "--frequency", "2,3,5", "-o", File("map.json")});
    ASSERT_EQ(json.exitCode, 0) << json.errorOutput;
    const nlohmann::json map = nlohmann::json::parse(ReadBytes(File("map.json")));
    double area = 0;
    for (const auto& chamber : map["chambers"])
        area += chamber["area"].get<double>();
    EXPECT_NEAR(area, 1.0, 1e-9);
    EXPECT_EQ(map["chambers"].size(), PhaseChambers({2, 3, 5}).size());
    std::vector<std::string> names;
    for (const auto& type : map["types"])
        names.push_back(type["name"]);
    EXPECT_NE(std::find(names.begin(), names.end(), "5_2"), names.end());

    // In the PNG, each chamber's centre has its type's colour.
    const ProcessResult png = Run({"atlas", "--frequency", "2,3,5", "-o", File("map.png")});
    ASSERT_EQ(png.exitCode, 0) << png.errorOutput;
    const std::string bytes = ReadBytes(File("map.png"));
    const Result<DecodedPng> decoded =
        DecodePng({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, 1 << 26);
    ASSERT_TRUE(decoded) << decoded.error();
    const DecodedPng& picture = *decoded;
    PhaseMap expected = *PhaseMapOf({2, 3, 5});
    IdentifyPhaseMap(expected);
    for (std::size_t c = 0; c < expected.chambers.size(); c += 7) {
        const PhaseChamber& chamber = expected.chambers[c];
        if (chamber.inradiusDegrees < 2)
            continue; // too narrow to hit a pixel away from the walls
        const int x = int(64 + chamber.centre.dx / 360 * 560);
        const int y = int(40 + 560 - chamber.centre.dy / 360 * 560);
        const std::array<double, 3> colour = PhaseMapColour(expected, expected.typeOf[c]);
        const std::size_t at = (std::size_t(y) * picture.width + std::size_t(x)) * 3;
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(picture.rgb[at + k], colour[k] * 255, 2) << "chamber " << c;
    }

    for (const char* name : {"map.svg", "map.pdf"})
        EXPECT_EQ(Run({"atlas", "--frequency", "3,4,7", "-o", File(name)}).exitCode, 0) << name;
    EXPECT_EQ(ReadBytes(File("map.svg")).rfind("<?xml", 0), 0u);
    EXPECT_EQ(ReadBytes(File("map.pdf")).rfind("%PDF", 0), 0u);

    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } refused[] = {
        {{"--frequency", "2,4,5", "-o", "x.svg"}, "2 and 4 have a common factor"},
        {{"--frequency", "2,3,0", "-o", "x.svg"}, "expected whole numbers from 1 to 200"},
        {{"--frequency", "2,3,5.5", "-o", "x.svg"}, "expected whole numbers"},
        {{"--frequency", "2,3,5", "-o", "x.txt"}, "must end in .svg, .pdf, .png or .json"},
    };
    for (const auto& c : refused) {
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.begin(), "atlas");
        const ProcessResult result = Run(arguments);
        EXPECT_EQ(result.exitCode, 2) << c.message;
        EXPECT_NE(result.errorOutput.find(c.message), std::string::npos) << result.errorOutput;
    }
    EXPECT_FALSE(fs::exists(File("x.svg")));
}

TEST_F(CensusCommandTest, SameBytesOnAnyThreadCountShardSplitAndResume) {
    const ProcessResult one = Run({"--census", "--max-frequency", "7", "--threads", "1", "--json"});
    ASSERT_EQ(one.exitCode, 0) << one.errorOutput;
    const ProcessResult two = Run({"--census", "--max-frequency", "7", "--threads", "2", "--json"});
    ASSERT_EQ(two.exitCode, 0) << two.errorOutput;
    EXPECT_EQ(two.output, one.output);

    for (const char* shard : {"1/3", "2/3", "3/3"}) {
        const ProcessResult part = Run({"--census", "--max-frequency", "7", "--shard", shard,
                                        "--output", File("shards"), "--resume"});
        ASSERT_EQ(part.exitCode, 0) << part.errorOutput;
    }
    // As a run stopped before its last triples were kept leaves it.
    int removed = 0;
    for (const auto& entry : fs::directory_iterator(File("shards")))
        if (entry.path().filename().string().find("-7.jsonl") != std::string::npos && removed < 4)
            removed += fs::remove(entry.path());
    ASSERT_EQ(removed, 4);
    const ProcessResult resumed = Run({"--census", "--max-frequency", "7", "--output",
                                       File("shards"), "--resume", "--threads", "2"});
    ASSERT_EQ(resumed.exitCode, 0) << resumed.errorOutput;
    const ProcessResult merged = Run({"--census-merge", File("shards"), "--json"});
    ASSERT_EQ(merged.exitCode, 0) << merged.errorOutput;
    EXPECT_EQ(merged.output, one.output);
}

TEST_F(CensusCommandTest, EachTypesPhaseRunAloneGivesItsInvariantsAndName) {
    const ProcessResult census = Run({"--census", "--max-frequency", "7", "--json"});
    ASSERT_EQ(census.exitCode, 0) << census.errorOutput;
    const nlohmann::json types = nlohmann::json::parse(census.output).at("types");
    ASSERT_GT(types.size(), 30u);
    const auto list = [](const nlohmann::json& values) {
        std::string text;
        for (const auto& v : values)
            text += v.dump() + ",";
        return text;
    };
    for (const nlohmann::json& type : types) {
        const auto& f = type.at("frequency");
        const auto& p = type.at("phase");
        const auto number = [](const nlohmann::json& v) { return v.dump(); };
        const ProcessResult alone =
            Run({"--frequency", number(f[0]) + "," + number(f[1]) + "," + number(f[2]), "--phase",
                 number(p[0]) + "," + number(p[1]) + "," + number(p[2]), "--json"});
        ASSERT_EQ(alone.exitCode, 0) << alone.errorOutput;
        const nlohmann::json knot = nlohmann::json::parse(alone.output);
        const std::string where = type.at("name").get<std::string>() + " at " + f.dump();
        EXPECT_EQ(knot.at("identity").at("text"), type.at("name")) << where;
        // A knot named outright has its table knot's volume in the census,
        // whether or not SnapPea finds it at this one point (10_1 at 2,5,7).
        const nlohmann::json& volume = knot.at("identity").at("hyperbolic_volume");
        if (!volume.is_null()) {
            ASSERT_FALSE(type.at("volume").is_null()) << where;
            EXPECT_NEAR(volume.get<double>(), type.at("volume").get<double>(), 2e-6) << where;
        }
        EXPECT_EQ(list(knot.at("alexander")), list(type.at("alexander"))) << where;
        if (!type.at("homfly").get<std::string>().empty()) {
            EXPECT_EQ(knot.at("identity").at("homfly").at("regina"), type.at("homfly")) << where;
        }
    }
}

// Parts of censuses of two bounds are refused as such, in one folder or in two.
TEST_F(CensusCommandTest, PartsOfCensusesOfTwoBoundsAreRefusedAsSuch) {
    ASSERT_EQ(Run({"--census", "--max-frequency", "5", "--output", File("five")}).exitCode, 0);
    ASSERT_EQ(Run({"--census", "--max-frequency", "6", "--output", File("six")}).exitCode, 0);
    const ProcessResult twoFolders = Run({"--census-merge", File("five"), File("six")});
    EXPECT_EQ(twoFolders.exitCode, 1);
    EXPECT_NE(
        twoFolders.errorOutput.find("a part of a census up to 6, beside parts of a census up to 5"),
        std::string::npos)
        << twoFolders.errorOutput;
    fs::copy_file(File("six/triple-1-5-6.jsonl"), File("five/triple-1-5-6.jsonl"));
    const ProcessResult oneFolder = Run({"--census-merge", File("five")});
    EXPECT_EQ(oneFolder.exitCode, 1);
    EXPECT_NE(oneFolder.errorOutput.find("parts of a census up to 5 and up to 6 in one folder"),
              std::string::npos)
        << oneFolder.errorOutput;
}

TEST_F(CensusCommandTest, PartsDamagedOrContradictingThemselvesAreRefusedByName) {
    ASSERT_EQ(Run({"--census", "--max-frequency", "5", "--output", File("whole")}).exitCode, 0);
    const std::string part = "triple-2-3-5.jsonl";
    std::vector<std::string> lines;
    {
        std::ifstream in(File("whole/" + part));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
    }
    ASSERT_GT(lines.size(), 3u);
    const auto writePart = [&](const std::string& dir, std::vector<std::string> text) {
        fs::create_directory(File(dir));
        std::string bytes;
        for (const std::string& line : text)
            bytes += line + "\n";
        ASSERT_TRUE(WriteBytes(File(dir + "/" + part), bytes));
    };
    std::vector<std::string> swapped = lines;
    std::swap(swapped[1], swapped[2]);
    writePart("swapped", swapped);
    // A name edited by hand: refused by the checksum line; with the checksum
    // made anew, refused as the table names the knot otherwise; a class
    // dropped with its count, as not covering the torus.
    const auto rechecksummed = [](std::vector<std::string> text) {
        std::uint64_t hash = 0xcbf29ce484222325ULL;
        for (std::size_t i = 0; i + 1 < text.size(); ++i)
            for (const unsigned char c : text[i] + "\n")
                hash = (hash ^ c) * 0x100000001b3ULL;
        char checksum[40];
        std::snprintf(checksum, sizeof checksum, "{\"checksum\":\"%016llx\"}",
                      static_cast<unsigned long long>(hash));
        text.back() = checksum;
        return text;
    };
    std::vector<std::string> edited = lines;
    const auto fiveTwo = std::find_if(edited.begin(), edited.end(), [](const std::string& line) {
        return line.find("\"name\":\"5_2\"") != std::string::npos;
    });
    ASSERT_NE(fiveTwo, edited.end());
    fiveTwo->replace(fiveTwo->find("\"name\":\"5_2\""), 12, "\"name\":\"3_1\"");
    writePart("edited", edited);
    writePart("renamed", rechecksummed(edited));
    std::vector<std::string> dropped = lines;
    dropped.erase(dropped.begin() + 2);
    const nlohmann::json header = nlohmann::json::parse(dropped[0]);
    const int classes = header.at("classes").get<int>();
    dropped[0].replace(dropped[0].find("\"classes\":" + std::to_string(classes)),
                       10 + std::to_string(classes).size(),
                       "\"classes\":" + std::to_string(classes - 1));
    writePart("dropped", rechecksummed(dropped));
    std::vector<std::string> cut(lines.begin(), lines.end() - 1);
    writePart("cut", cut);

    const struct {
        const char* dir;
        const char* message;
    } cases[] = {
        {"swapped", "not a census part: line 3: chamber"},
        {"edited", "its lines do not match its checksum: the part was edited or damaged"},
        {"cut", "it ends before its checksum line"},
        {"renamed", "is called \"3_1\", but the table calls its invariants \"5_2\""},
        {"dropped", "chambers of the triple"},
    };
    for (const auto& c : cases) {
        const ProcessResult merged = Run({"--census-merge", File("whole"), File(c.dir)});
        EXPECT_EQ(merged.exitCode, 1) << c.dir;
        EXPECT_NE(merged.errorOutput.find(c.message), std::string::npos)
            << c.dir << ": " << merged.errorOutput;
        EXPECT_TRUE(merged.output.empty()) << c.dir;
    }
    // Going on in a folder, a damaged part is set aside and its triple worked
    // out again.
    for (const char* dir : {"cut", "renamed"}) {
        SCOPED_TRACE(dir);
        for (const auto& entry : fs::directory_iterator(File("whole")))
            if (entry.path().filename() != part)
                fs::copy_file(entry.path(),
                              File(std::string(dir) + "/") + entry.path().filename().string());
        const ProcessResult resumed =
            Run({"--census", "--max-frequency", "5", "--output", File(dir), "--resume", "--json"});
        EXPECT_EQ(resumed.exitCode, 0) << resumed.errorOutput;
        EXPECT_NE(resumed.errorOutput.find(part + ".damaged, and its triple is worked out again"),
                  std::string::npos)
            << resumed.errorOutput;
        EXPECT_EQ(resumed.output, Run({"--census-merge", File("whole"), "--json"}).output);
        EXPECT_TRUE(fs::is_regular_file(File(std::string(dir) + "/" + part + ".damaged")));
        EXPECT_EQ(Run({"--census-merge", File(dir)}).exitCode, 0);
    }
    // The same part twice is one part.
    fs::create_directory(File("again"));
    fs::copy_file(File("whole/" + part), File("again/" + part));
    const ProcessResult twice = Run({"--census-merge", File("whole"), File("again")});
    EXPECT_EQ(twice.exitCode, 0) << twice.errorOutput;
    EXPECT_EQ(twice.output, Run({"--census-merge", File("whole")}).output);
}
