// Census files (JSON): any text is a census or refused with a reason that
// names the source, never a crash or a census with a value no census has.
#include "knot/census/census_file.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <string>

using namespace vorla;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Result<CensusFile> census = ParseCensusText(text, "c.json");
    if (!census) {
        if (census.error().rfind("c.json: ", 0) != 0)
            std::abort();
        return 0;
    }
    for (const CensusFileType& type : census->types) {
        for (const int n : type.frequency)
            if (n < 1 || n > census->maxFrequency)
                std::abort();
        if (std::gcd(type.frequency[0], type.frequency[1]) != 1 || type.chambers < 1 ||
            !(type.area >= 0) || !std::isfinite(type.margin) || type.name.empty())
            std::abort();
        for (const double phase : type.phase)
            if (!std::isfinite(phase))
                std::abort();
    }
    return 0;
}
