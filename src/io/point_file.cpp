#include "io/point_file.h"

#include "io/regular_file.h"

#include <charconv>

namespace vorla {

Result<std::vector<std::array<double, 3>>> ParsePoints(const std::string& text,
                                                       const std::string& name) {
    std::vector<std::array<double, 3>> points;
    std::size_t lineStart = 0;
    for (long line = 1; lineStart < text.size(); ++line) {
        std::size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string::npos)
            lineEnd = text.size();
        const char* at = text.data() + lineStart;
        const char* const end = text.data() + lineEnd;
        lineStart = lineEnd + 1;
        const auto skipSpace = [&] {
            while (at < end && (*at == ' ' || *at == '\t' || *at == '\r'))
                ++at;
        };
        skipSpace();
        if (at == end || *at == '#')
            continue;
        const auto refuse = [&](const std::string& why) {
            return Status::Failure(name + " line " + std::to_string(line) + ": " + why);
        };
        std::array<double, 3> point{};
        for (std::size_t axis = 0; axis < 3; ++axis) {
            if (axis > 0) {
                skipSpace();
                if (at < end && *at == ',')
                    ++at;
                skipSpace();
            }
            if (at < end && *at == '+') // from_chars takes no sign of +
                ++at;
            const auto [next, error] = std::from_chars(at, end, point[axis]);
            if (error != std::errc() || next == at)
                return refuse("expected 3 numbers (x y z), and number " + std::to_string(axis + 1) +
                              " is " + (at == end ? "missing" : "not a number"));
            at = next;
        }
        skipSpace();
        if (at != end)
            return refuse("expected 3 numbers (x y z), and there is more after them");
        points.push_back(point);
    }
    return points;
}

Result<std::vector<std::array<double, 3>>> ReadPointFile(const std::string& path) {
    const Result<std::string> text = ReadRegularFile(path);
    if (!text)
        return text.status();
    return ParsePoints(*text, path);
}

} // namespace vorla
