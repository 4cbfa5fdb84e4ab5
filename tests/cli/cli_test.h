#pragma once

// The command line as a user runs it, with no display, in a folder of its
// own: for the tests of find and of the Fourier commands.
#include "support/run_process.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace vorla {

class CliTest : public testing::Test {
protected:
    ProcessResult Run(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), VORLA3D_CLI_PATH);
        return RunWithoutDisplay(arguments, m_folder.path().string());
    }
    std::string File(const std::string& name) const { return m_folder.file(name); }

    TempFolder m_folder;
};

// A JSON array as a flag takes it: [3, 2, 7] is "3,2,7".
inline std::string Joined(const nlohmann::json& values) {
    std::string text;
    for (const auto& value : values)
        text += (text.empty() ? "" : ",") + value.dump();
    return text;
}

} // namespace vorla
