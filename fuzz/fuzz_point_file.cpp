// Point files: any text is points or refused with a reason that names the
// file and the line (a point that is not finite is the analysis's to name).
#include "io/point_file.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace vorla;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto points = ParsePoints(text, "points.txt");
    if (!points && points.error().rfind("points.txt line ", 0) != 0)
        std::abort();
    return 0;
}
