#pragma once

#include "cli/cli_error.h"

#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace vorla {

// `vorla3d-cli find KNOT`: a smooth curve for a knot of the table at once
// (a Lissajous curve, or one with z terms), or the smallest frequencies and
// phases of a Lissajous curve that give a knot, or why theory rules it out.
struct FindFlags {
    std::string knot;
    std::optional<int> maxFrequency; // 10 when searching; a census file's own bound
    static constexpr int kDefaultMaxFrequency = 10;
    std::string censusFile;
    std::string sceneFile; // the curve found, as a scene
    bool json = false;
    bool all = false;
};

void AddFindFlags(CLI::App& command, FindFlags& flags);

// Exit codes beside CliError's: nothing up to the bound, and a knot that no
// Lissajous curve gives.
inline constexpr int kFindNotFound = 3;
inline constexpr int kFindRuledOut = 4;

// The answer on stdout; the exit code when it is not a place found.
int RunFind(const FindFlags& flags);

} // namespace vorla
