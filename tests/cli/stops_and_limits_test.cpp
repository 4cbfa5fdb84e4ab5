// What a hostile or careless user tries: stops at any moment and inputs at
// the edge of what works. Each run is vorla3d-cli as a separate process with
// no display; the stops are timed, so this runs alone (RUN_SERIAL).
#include "support/jpeg_writer.h"
#include "support/run_process.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

using namespace vorla;

namespace fs = std::filesystem;

namespace {

class StopsAndLimitsTest : public testing::Test {
protected:
    static void NoLeakCheckInStoppedProcesses() {
#ifdef __SANITIZE_ADDRESS__
        // A stopped process ends in the middle of its work, with the
        // libraries' caches (FLINT's, libvpx's) still held: a leak check at
        // that exit reports them, and takes a second of its own. The leaks
        // of the paths that finish are checked by every other test.
        const char* options = std::getenv("ASAN_OPTIONS");
        const std::string noLeakCheck =
            std::string(options ? options : "") + (options ? ":" : "") + "detect_leaks=0";
        setenv("ASAN_OPTIONS", noLeakCheck.c_str(), 1);
#endif
    }

    ProcessResult Run(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), VORLA3D_CLI_PATH);
        return RunWithoutDisplay(arguments, m_folder.path().string());
    }
    std::string File(const std::string& name) const {
        return m_folder.file(name);
    }
    std::set<std::string> Files() const {
        std::set<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(m_folder.path()))
            names.insert(fs::relative(entry.path(), m_folder.path()).string());
        return names;
    }

    TempFolder m_folder;
};

} // namespace

// Inputs at the edge: refused at once, by name and reason, or handled; never
// a blank picture or a long wait before a refusal. Nothing is left on disk.
TEST_F(StopsAndLimitsTest, EdgeInputsAreRefusedAtOnceByNameAndReason) {
    const struct {
        std::vector<std::string> command;
        int exitCode;
        std::string says; // on stdout for knot, on stderr otherwise
    } cases[] = {
        {{"mesh", "--frequency", "2147483647,2,3", "-o", "m.stl"},
         1,
         "no model: a tube within 0.01 mm of the exact one would take more than 20 million "
         "triangles"},
        {{"render", "--amplitude", "1e300,1,1", "-o", "r.png"},
         2,
         "--amplitude 1e300,1,1: 1e+300 is beyond what a picture draws (at most 1e30 in size)"},
        {{"page", "--amplitude", "1,1e300,1", "-o", "p.html"}, 2, "is beyond what"},
        {{"knot", "--frequency", "1e-300,2,3"},
         0,
         "the x frequency 1e-300 is not a whole number, so the curve does not close"},
        {{"mesh", "--size-mm", "80,5", "-o", "m.stl"},
         2,
         "--size-mm: 80,5 is not a number: write a decimal point, not a comma"},
        {{"knot", "--census", "--threads", "2.5"}, 2, "--threads: 2.5 is not a whole number"},
        {{"page", "--tube", "--frequency", "1,1,1", "--phase", "0,180,0", "-o", "p.html"},
         1,
         "p.html: no page: there is no tube to draw: the phases fold the ellipse flat, so the "
         "curve runs back over itself; without --tube the page draws the curve as a line"},
        {{"page", "--tube", "--amplitude", "0,0,0", "-o", "p.html"},
         1,
         "there is no tube to draw: the curve is a single point"},
        // Flags that cannot go together, never one of them ignored.
        {{"knot", "--points", "points.txt", "--census"}, 2, "--points and --census"},
        {{"knot", "--points", "points.txt", "--census-merge", "a"},
         2,
         "--points and --census-merge"},
        {{"knot", "--points", ""}, 2, "--points: give the file of points"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command[0] + " " + c.command[1] + " " + c.command[2]);
        const auto start = std::chrono::steady_clock::now();
        const ProcessResult run = Run(c.command);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.errorOutput;
        const std::string& said =
            c.command[0] == "knot" && c.exitCode == 0 ? run.output : run.errorOutput;
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                  5.0)
            << "a refusal comes before the work";
        EXPECT_TRUE(Files().empty());
    }
}

// Every long command stops within a second of SIGINT or SIGTERM, wherever
// its work is, with the shape and exit code of render's stop. The file it
// writes is as it was before (here an old one) unless the stop came while
// the new one was written and renamed: then the new one is whole and the
// command says so.
TEST_F(StopsAndLimitsTest, LongCommandsStopWithinASecondOfASignal) {
    NoLeakCheckInStoppedProcesses();
    // The exit code and the message's head follow from the signal.
    struct Case {
        std::vector<std::string> command;
        bool term;               // SIGTERM, else SIGINT
        std::string file;        // what it writes, if anything
        std::string onDisk = {}; // empty: "<file> not written"
    };
    const Case cases[] = {
        {{"atlas", "--frequency", "7,11,13", "-o", "a.svg"}, true, "a.svg"},
        {{"mesh", "--frequency", "3,2,7", "--phase", "40.107,11.459,0", "--size-mm", "100000", "-o",
          "s.3mf"},
         false,
         "s.3mf"},
        // The slowest compression, so that the work outlasts the second on a
        // fast machine too.
        {{"render", "--size", "8000x8000", "--png-level", "9", "-o", "r.png"}, false, "r.png"},
        {{"diagram", "--frequency", "3,5,7", "--phase", "40,11,0", "--page-size", "10000", "-o",
          "d.png"},
         true,
         "d.png"},
        {{"render", "--size", "64x48", "--frames", "100000", "-o", "v.webm"}, true, "v.webm"},
        {{"knot", "--census", "--max-frequency", "11"}, false, "", "no census printed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command[0] + " " + c.file);
        const std::string old = "an old file, to be kept";
        if (!c.file.empty()) {
            ASSERT_TRUE(WriteBytes(File(c.file), old));
        }
        std::vector<std::string> words = {
            "/usr/bin/timeout", "--preserve-status", "-s", c.term ? "TERM" : "INT", "1",
            VORLA3D_CLI_PATH};
        words.insert(words.end(), c.command.begin(), c.command.end());
        const auto start = std::chrono::steady_clock::now();
        const ProcessResult run = RunWithoutDisplay(words, m_folder.path().string());
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LT(seconds, 2.0) << "the stop came at 1 s";
        if (run.exitCode == 0 &&
            !c.file.empty()) { // the stop came as the file was written: it is whole
            EXPECT_NE(run.errorOutput.find("was finished before the stop"), std::string::npos)
                << run.errorOutput;
            EXPECT_NE(ReadBytes(File(c.file)), old);
        } else {
            const std::string says =
                std::string(c.term ? "stopped (SIGTERM): " : "interrupted (SIGINT): ") +
                (c.onDisk.empty() ? c.file + " not written" : c.onDisk);
            EXPECT_EQ(run.exitCode, c.term ? 143 : 130) << run.errorOutput;
            EXPECT_NE(run.errorOutput.find(says), std::string::npos) << run.errorOutput;
            if (!c.file.empty()) {
                EXPECT_EQ(ReadBytes(File(c.file)), old);
            }
        }
        for (const std::string& left : Files())
            EXPECT_EQ(left, c.file) << "left behind";
        std::error_code ignored;
        fs::remove(File(c.file), ignored);
    }
}
