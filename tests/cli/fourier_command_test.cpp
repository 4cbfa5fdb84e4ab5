// Curves with z terms on the command line: --z-term on the commands that
// take a curve, and fourier-search, each answer named again by knot.
#include "cli/cli_test.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace vorla;

namespace {

using FourierCommandTest = CliTest;

// The knot command's flags for an answer's curve.
std::vector<std::string> CurveFlags(const nlohmann::json& answer) {
    std::vector<std::string> flags{"--frequency", Joined(answer.at("frequency")),
                                   "--phase",     Joined(answer.at("phase")),
                                   "--amplitude", Joined(answer.at("amplitude"))};
    for (const auto& term : answer.at("z_terms"))
        flags.insert(flags.end(), {"--z-term", Joined(term)});
    return flags;
}

} // namespace

TEST_F(FourierCommandTest, EachAnswerIsTheKnotItWasAskedFor) {
    const ProcessResult found = Run({"fourier-search", "3_1", "mirror image of 3_1", "4_1", "5_1",
                                     "--json", "--scene", File("trefoil.vorla")});
    ASSERT_EQ(found.exitCode, 0) << found.errorOutput;
    std::istringstream lines(found.output);
    std::string line;
    int answers = 0;
    while (std::getline(lines, line)) {
        const nlohmann::json answer = nlohmann::json::parse(line);
        SCOPED_TRACE(line);
        ++answers;
        EXPECT_EQ(answer.at("kind"), answer.at("z_terms").empty() ? "lissajous" : "fourier");
        EXPECT_GE(answer.at("clearance").get<double>(), 0.01);
        std::vector<std::string> knot{"knot", "--json"};
        for (const std::string& flag : CurveFlags(answer))
            knot.push_back(flag);
        const ProcessResult named = Run(knot);
        ASSERT_EQ(named.exitCode, 0) << named.errorOutput;
        const nlohmann::json analysis = nlohmann::json::parse(named.output);
        EXPECT_EQ(analysis.at("identity").at("text"), answer.at("name"));
        EXPECT_EQ(analysis.at("z_terms"), answer.at("z_terms"));
    }
    EXPECT_EQ(answers, 4);
    // The scene holds the first answer, terms and all.
    const ProcessResult fromScene = Run({"knot", File("trefoil.vorla"), "--json"});
    ASSERT_EQ(fromScene.exitCode, 0) << fromScene.errorOutput;
    EXPECT_EQ(nlohmann::json::parse(fromScene.output).at("identity").at("text"), "3_1");
}

TEST_F(FourierCommandTest, BadTermsAndSearchesAreRefusedNamingTheValue) {
    const struct {
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {{"knot", "--z-term", "50,2"},
         "--z-term: expected AMPLITUDE,FREQUENCY,PHASE (or none, alone): three numbers, got "
         "\"50,2\""},
        {{"knot", "--z-term", "50,2.5,0"},
         "--z-term: expected a frequency that is a whole number from 1, got \"50,2.5,0\""},
        {{"knot", "--z-term", "50,0,0"},
         "--z-term: expected a frequency that is a whole number from 1, got \"50,0,0\""},
        {{"knot", "--z-term", "none", "--z-term", "1,1,0"},
         "--z-term: expected AMPLITUDE,FREQUENCY,PHASE (or none, alone): three numbers, got "
         "\"none\""},
        {{"render", "-o", "x.png", "--z-term", "1,1,0", "--z-term", "1,2,0", "--z-term", "1,3,0",
          "--z-term", "1,4,0", "--z-term", "1,5,0"},
         "--z-term: at most 4 terms, got 5"},
        {{"fourier-search", "7_99"}, "7_99"},
        {{"fourier-search", "3_1", "--threads", "-1"},
         "--threads: expected 1 to 1024, or 0 for every core"},
        {{"fourier-search", "3_1", "--scene", "a.png"},
         "--scene a.png: the file name must end in .vorla"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        const ProcessResult result = Run(c.arguments);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_NE(result.errorOutput.find(c.message), std::string::npos) << result.errorOutput;
        EXPECT_EQ(result.output, "");
    }
    EXPECT_FALSE(std::filesystem::exists(File("x.png")));
}

TEST_F(FourierCommandTest, TermsChangeTheKnotAndNoneTakesThemAway) {
    const std::vector<std::string> trefoil{
        "knot",       "--json",      "--frequency",     "2,3,2",    "--phase",
        "30,0,112.5", "--amplitude", "100,100,108.239", "--z-term", "83.548,1,150"};
    const ProcessResult with = Run(trefoil);
    ASSERT_EQ(with.exitCode, 0) << with.errorOutput;
    EXPECT_EQ(nlohmann::json::parse(with.output).at("identity").at("text"), "3_1");
    std::vector<std::string> without = trefoil;
    without.back() = "none";
    without[without.size() - 2] = "--z-term";
    const ProcessResult plain = Run(without);
    // Frequencies 2 and 2 share a factor: as a Lissajous curve it meets itself.
    EXPECT_EQ(nlohmann::json::parse(plain.output).at("status"), "meets-itself");
}

TEST_F(FourierCommandTest, TheSmoothTablePageHoldsEveryKnotAndReplacesOnlyItself) {
    const std::string folder = File("table");
    const ProcessResult written = Run({"smooth-table", "-o", folder});
    ASSERT_EQ(written.exitCode, 0) << written.errorOutput;
    std::ifstream in(folder + "/index.html");
    const std::string page{std::istreambuf_iterator<char>(in), {}};
    std::size_t cards = 0;
    for (std::size_t at = 0; (at = page.find("<div class=\"card\">", at)) != std::string::npos;
         ++at)
        ++cards;
    // 249 knots, the mirror images of the chiral ones, and 20 sums.
    EXPECT_EQ(cards, 498u);
    for (const char* file : {"1-table.svg", "1-curve.svg", "498-curve.svg"})
        EXPECT_TRUE(std::filesystem::exists(folder + "/" + file)) << file;
    EXPECT_NE(page.find("3<sub>1</sub></h2>"), std::string::npos);
    EXPECT_NE(page.find("--z-term 83.548,1,150"), std::string::npos);
    // Written again over itself; a folder of someone else's is left alone.
    EXPECT_EQ(Run({"smooth-table", "-o", folder}).exitCode, 0);
    std::filesystem::create_directories(File("mine"));
    std::ofstream(File("mine/notes.txt")) << "mine";
    const ProcessResult refused = Run({"smooth-table", "-o", File("mine")});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.errorOutput.find("is not a page of smooth curves"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(File("mine/notes.txt")));
}
