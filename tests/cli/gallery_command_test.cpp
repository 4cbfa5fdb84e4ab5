// vorla3d-cli gallery as a reader meets it: headless Chromium opens the
// gallery of the census up to 7 from file://, searches it, follows every
// link; and the folder is written whole or not at all.
#include "support/jpeg_writer.h"
#include "support/run_process.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>

using namespace vorla;

namespace fs = std::filesystem;

namespace {

class GalleryCommandTest : public testing::Test {
protected:
    void SetUp() override {
        const ProcessResult census = Run({"knot", "--census", "--max-frequency", "7", "--json"});
        ASSERT_EQ(census.exitCode, 0) << census.errorOutput;
        ASSERT_TRUE(WriteBytes(File("census.json"), census.output));
    }
    ProcessResult Run(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), VORLA3D_CLI_PATH);
        return RunWithoutDisplay(arguments, m_folder.path().string());
    }
    std::string File(const std::string& name) const { return m_folder.file(name); }

    TempFolder m_folder;
};

// Every file under the folder with its bytes.
std::map<std::string, std::string> Tree(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).string()] = ReadBytes(entry.path().string());
    return files;
}

} // namespace

TEST_F(GalleryCommandTest, ChromiumBrowsesSearchesAndFollowsEveryLink) {
    const std::string modules =
        std::string(VORLA_SOURCE_DIR) + "/.tools/node_modules/playwright-core";
    if (!fs::exists("/usr/bin/chromium") || !fs::exists("/usr/bin/node") || !fs::exists(modules))
        GTEST_SKIP() << "needs /usr/bin/chromium, Node.js and " << modules;
    const ProcessResult written = Run({"gallery", "census.json", "-o", "gallery"});
    ASSERT_EQ(written.exitCode, 0) << written.errorOutput;
    const ProcessResult browsed =
        RunWithoutDisplay({"/usr/bin/env", "PLAYWRIGHT_CORE=" + modules, "/usr/bin/node",
                           std::string(VORLA_SOURCE_DIR) + "/tests/cli/gallery_in_browser.js",
                           "gallery", "report.json"},
                          m_folder.path().string());
    ASSERT_EQ(browsed.exitCode, 0) << browsed.errorOutput;
    const nlohmann::json report = nlohmann::json::parse(ReadBytes(File("report.json")));
    const nlohmann::json census = nlohmann::json::parse(ReadBytes(File("census.json")));
    EXPECT_EQ(report["cards"], census["types"].size());
    EXPECT_TRUE(report["brokenOnIndex"].empty()) << report["brokenOnIndex"].dump();
    EXPECT_TRUE(report["brokenOnTypes"].empty()) << report["brokenOnTypes"].dump();
    EXPECT_TRUE(report["missing"].empty()) << report["missing"].dump();
    EXPECT_TRUE(report["problems"].empty()) << report["problems"].dump();
    EXPECT_TRUE(report["requests"].empty()) << report["requests"].dump(); // nothing fetched
    const auto left = report["visibleAfterSearch"].get<std::vector<std::string>>();
    EXPECT_NE(std::find(left.begin(), left.end(), "5_2"), left.end());
    for (const std::string& name : left)
        EXPECT_NE(name.find("5_2"), std::string::npos) << name;
    for (const auto& crossings : report["visibleWithEight"])
        EXPECT_EQ(crossings, "8");
    EXPECT_GE(report["typePageMaps"].get<int>(), 1);
    EXPECT_GE(report["typePageMarked"].get<int>(), 1);
}

TEST_F(GalleryCommandTest, TheSameCensusGivesTheSameBytesAndOtherFoldersAreLeftAlone) {
    ASSERT_EQ(Run({"gallery", "census.json", "-o", "a"}).exitCode, 0);
    ASSERT_EQ(Run({"gallery", "census.json", "-o", "b"}).exitCode, 0);
    EXPECT_EQ(Tree(File("a")), Tree(File("b")));
    // A gallery written before is replaced; a folder of other files is not touched.
    ASSERT_EQ(Run({"gallery", "census.json", "-o", "a"}).exitCode, 0);
    EXPECT_EQ(Tree(File("a")), Tree(File("b")));
    fs::create_directories(File("mine"));
    ASSERT_TRUE(WriteBytes(File("mine/notes.txt"), "keep"));
    const ProcessResult refused = Run({"gallery", "census.json", "-o", "mine"});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.errorOutput.find("mine holds files a gallery did not write (notes.txt)"),
              std::string::npos)
        << refused.errorOutput;
    EXPECT_EQ(ReadBytes(File("mine/notes.txt")), "keep");
    ASSERT_TRUE(WriteBytes(File("bad.json"), "{}"));
    const ProcessResult bad = Run({"gallery", "bad.json", "-o", "c"});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.errorOutput.find("bad.json: not a census"), std::string::npos);
    EXPECT_FALSE(fs::exists(File("c")));
    EXPECT_FALSE(fs::exists(File("c.partial")));
}

// The gallery owns only what it wrote: a user's file put into an earlier
// gallery, a copied marker among other files and a taken FOLDER.old are
// left as they are, and the refusal says why before any work.
TEST_F(GalleryCommandTest, WhatTheUserPutThereIsNeverReplaced) {
    ASSERT_EQ(Run({"gallery", "census.json", "-o", "g"}).exitCode, 0);
    const auto before = Tree(File("g"));
    ASSERT_TRUE(WriteBytes(File("g/notes.txt"), "mine"));
    const struct {
        std::vector<std::string> command;
        int exitCode;
        const char* says;
    } cases[] = {
        {{"gallery", "census.json", "-o", "g"},
         2,
         "g holds files a gallery did not write (notes.txt)"},
        {{"gallery", "census.json", "-o", "copied"},
         2,
         "copied holds files a gallery did not write"},
        {{"gallery", "census.json", "-o", ""}, 2, "-o: give the folder"},
        {{"gallery", "census.json", "-o", "h"}, 1, "h.old is in the way"},
    };
    fs::create_directories(File("copied"));
    fs::copy_file(File("g/.vorla3d-gallery"), File("copied/.vorla3d-gallery"));
    ASSERT_TRUE(WriteBytes(File("copied/thesis.tex"), "mine"));
    fs::create_directories(File("h.old"));
    ASSERT_TRUE(WriteBytes(File("h.old/draft.txt"), "mine"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command.back());
        const auto start = std::chrono::steady_clock::now();
        const ProcessResult run = Run(c.command);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.errorOutput;
        EXPECT_NE(run.errorOutput.find(c.says), std::string::npos) << run.errorOutput;
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                  5.0)
            << "refused before the work";
    }
    EXPECT_EQ(ReadBytes(File("g/notes.txt")), "mine");
    std::error_code ignored;
    fs::remove(File("g/notes.txt"), ignored);
    EXPECT_EQ(Tree(File("g")), before);
    EXPECT_EQ(ReadBytes(File("copied/thesis.tex")), "mine");
    EXPECT_EQ(ReadBytes(File("h.old/draft.txt")), "mine");
    EXPECT_FALSE(fs::exists(File("h")));
    for (const char* left : {"g.partial", "copied.partial", "h.partial"})
        EXPECT_FALSE(fs::exists(File(left))) << left;
}

// A stop while the gallery is written removes FOLDER.partial and leaves the
// earlier gallery; a stop that comes as it is moved into place lets it finish.
TEST_F(GalleryCommandTest, AStopRemovesWhatItBegan) {
    ASSERT_EQ(Run({"gallery", "census.json", "-o", "g"}).exitCode, 0);
    const auto before = Tree(File("g"));
    ASSERT_TRUE(WriteBytes(File("census.json"), ReadBytes(File("census.json"))));
    for (const char* signal : {"INT", "TERM"}) {
        SCOPED_TRACE(signal);
        const ProcessResult run =
            RunWithoutDisplay({"/usr/bin/timeout", "--preserve-status", "-s", signal, "0.3",
                               VORLA3D_CLI_PATH, "gallery", "census.json", "-o", "g"},
                              m_folder.path().string());
        EXPECT_FALSE(fs::exists(File("g.partial")));
        EXPECT_FALSE(fs::exists(File("g.old")));
        if (run.exitCode != 0) {
            EXPECT_EQ(run.exitCode, std::string(signal) == "INT" ? 130 : 143) << run.errorOutput;
            EXPECT_NE(run.errorOutput.find("g not written"), std::string::npos) << run.errorOutput;
        }
        EXPECT_EQ(Tree(File("g")), before);
    }
}
