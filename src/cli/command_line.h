#pragma once

#include "cli/cli_error.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <system_error>

namespace vorla {

// Number flags refuse what is no number before CLI11 tries to convert it,
// so that the message names the flag and says what to write ("--size-mm
// 80,5": a decimal point, not a comma) instead of "Could not convert".
inline void CheckNumberFlags(CLI::App& app) {
    for (CLI::Option* option : app.get_options()) {
        const std::string type = option->get_type_name();
        const bool whole = type == "INT" || type == "UINT";
        if (!whole && type != "FLOAT")
            continue;
        option->check(CLI::Validator(
            [whole](std::string& text) -> std::string {
                // Locale-free, as every number the program reads; a range
                // error is left to the conversion, as before.
                const char* first = text.data() + (text.starts_with('+') ? 1 : 0);
                const char* last = text.data() + text.size();
                long long integer = 0;
                double real = 0.0;
                const std::from_chars_result read = whole ? std::from_chars(first, last, integer)
                                                          : std::from_chars(first, last, real);
                if (first != last && read.ptr == last && read.ec != std::errc::invalid_argument)
                    return {};
                if (!whole && text.find(',') != std::string::npos)
                    return text + " is not a number: write a decimal point, not a comma";
                return text + (whole ? " is not a whole number" : " is not a number");
            },
            "", "number"));
    }
    for (CLI::App* command : app.get_subcommands([](CLI::App*) { return true; }))
        CheckNumberFlags(*command);
}

// Parses the command line; an exit code when the program should end here:
// 0 after --help or --version, 2 (with a one-line message) for a usage error.
inline std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv) {
    CheckNumberFlags(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "vorla3d-cli: %s\n", e.what());
        return CliError::Usage;
    }
    return std::nullopt;
}

// Reports a command's failure and gives its exit code.
inline int Finish(const std::optional<CliError>& error) {
    if (!error)
        return 0;
    std::fprintf(stderr, "vorla3d-cli: %s\n", error->message.c_str());
    return error->code;
}

} // namespace vorla
