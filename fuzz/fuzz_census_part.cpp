// Census parts (JSON Lines): any text is a whole part or refused with a
// reason; a part read back from its own text is the same part.
#include "knot/census/census_part.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace vorla;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Result<CensusPart> part = ParseCensusPart(text);
    if (!part) {
        if (part.error().empty())
            std::abort();
        return 0;
    }
    const std::string written = CensusPartText(*part);
    const Result<CensusPart> again = ParseCensusPart(written);
    if (!again || CensusPartText(*again) != written)
        std::abort();
    return 0;
}
