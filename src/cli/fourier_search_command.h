#pragma once

#include "cli/cli_error.h"

#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace vorla {

// `vorla3d-cli fourier-search KNOT...`: a smooth curve for each knot, a
// Lissajous curve or one with z terms, found on the Lissajous shadows.
struct FourierSearchFlags {
    std::vector<std::string> knots;
    std::string sceneFile; // the first knot's curve, as a scene
    int threads = 0;       // every core
    // As the smooth table was made: every knot of Rolfsen's table is met.
    long maxPatterns = 1L << 21;
    int candidates = 48;
    int maxZFrequency = 12;
    int moreShadows = 0;
    bool json = false;
};

void AddFourierSearchFlags(CLI::App& command, FourierSearchFlags& flags);

// The answers on stdout; 0 when every knot has one, else kFindNotFound.
int RunFourierSearch(const FourierSearchFlags& flags);

} // namespace vorla
