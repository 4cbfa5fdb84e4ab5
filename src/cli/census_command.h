#pragma once

#include "cli/cli_error.h"

#include <optional>
#include <string>
#include <vector>

namespace vorla {

// `vorla3d-cli knot --census`: every knot type over the chambers of the
// phase tori of every frequency triple up to a bound; in shards, kept in a
// folder triple by triple, resumed, and merged.
struct CensusFlags {
    bool census = false;
    int maxFrequency = 7;
    int threads = 0;   // 0: every core
    std::string shard; // "I/N"
    std::string outputDir;
    bool resume = false;
    std::vector<std::string> mergeDirs;
    bool json = false;
    bool csv = false;
};

std::optional<CliError> RunCensusCommand(const CensusFlags& flags);

} // namespace vorla
