// The window program's command line: the parser, and the real program
// answering --help and --version with no display at all.
#include "support/run_process.h"
#include "support/temp_folder.h"
#include "ui/launch/launch_arguments.h"

#include <gtest/gtest.h>

using namespace vorla;

TEST(LaunchArguments, ReadsHelpVersionAndOneScene) {
    struct Case {
        std::vector<std::string> arguments;
        LaunchAction action;
        std::string scenePath;
        std::string errorHas;
    };
    const Case cases[] = {
        {{}, LaunchAction::Run, "", ""},
        {{"knot.vorla"}, LaunchAction::Run, "knot.vorla", ""},
        {{"--", "-odd name.vorla"}, LaunchAction::Run, "-odd name.vorla", ""},
        {{"--help"}, LaunchAction::Help, "", ""},
        {{"a.vorla", "-h"}, LaunchAction::Help, "", ""},
        {{"--bogus", "--version"}, LaunchAction::Version, "", ""},
        {{"--", "--help"}, LaunchAction::Run, "--help", ""},
        {{"--bogus"}, LaunchAction::Error, "", "\"--bogus\""},
        {{"a.vorla", "b.vorla"}, LaunchAction::Error, "", "\"b.vorla\""},
    };
    for (const Case& c : cases) {
        const LaunchRequest request = ParseLaunchArguments(c.arguments);
        EXPECT_EQ(request.action, c.action) << testing::PrintToString(c.arguments);
        EXPECT_EQ(request.scenePath, c.scenePath);
        EXPECT_NE(request.error.find(c.errorHas), std::string::npos) << request.error;
    }
}

TEST(LaunchArguments, TheProgramAnswersOnTheTerminalWithoutADisplay) {
    TempFolder folder;
    const ProcessResult help = RunWithoutDisplay({VORLA3D_PATH, "--help"}, folder.path().string());
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("Usage: vorla3d [FILE.vorla]"), std::string::npos) << help.output;
    const ProcessResult version =
        RunWithoutDisplay({VORLA3D_PATH, "--version"}, folder.path().string());
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output.rfind("vorla3d ", 0), 0u) << version.output;
    EXPECT_TRUE(version.errorOutput.empty()) << version.errorOutput;
}
