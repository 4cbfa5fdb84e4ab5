#include "mesh/web_page.h"

#include "io/atomic_file.h"
#include "knot/words/knot_explanation.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vorla {

extern const char* const kWebPageTemplate;

namespace {

// The text with every byte sequence that is not UTF-8 replaced by U+FFFD: a
// file's name may hold any bytes, a page declares UTF-8.
std::string ValidUtf8(const std::string& text) {
    std::string out;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = byte(i);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xe  ? 3
                                   : (lead >> 3) == 0x1e ? 4
                                                         : 0;
        bool valid = length > 0 && i + length <= text.size();
        std::uint32_t code = length == 1 ? lead : lead & (0x7f >> length);
        for (std::size_t k = 1; valid && k < length; ++k) {
            valid = (byte(i + k) & 0xc0) == 0x80;
            code = code << 6 | (byte(i + k) & 0x3f);
        }
        // Overlong forms, surrogates and code points beyond U+10FFFF are not UTF-8.
        const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        valid = valid && code >= least[length] && code <= 0x10ffff &&
                !(code >= 0xd800 && code <= 0xdfff);
        if (valid) {
            out.append(text, i, length);
            i += length;
        } else {
            out += "\xef\xbf\xbd";
            ++i;
        }
    }
    return out;
}

std::string Base64(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kDigits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::uint32_t a = bytes[i];
        const std::uint32_t b = i + 1 < bytes.size() ? bytes[i + 1] : 0;
        const std::uint32_t c = i + 2 < bytes.size() ? bytes[i + 2] : 0;
        const std::uint32_t group = a << 16 | b << 8 | c;
        text += kDigits[group >> 18 & 63];
        text += kDigits[group >> 12 & 63];
        text += i + 1 < bytes.size() ? kDigits[group >> 6 & 63] : '=';
        text += i + 2 < bytes.size() ? kDigits[group & 63] : '=';
    }
    return text;
}

// Little-endian, as typed arrays read on every browser's machine.
template <typename T> void Append(std::vector<std::uint8_t>& out, T value) {
    std::uint8_t raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    out.insert(out.end(), raw, raw + sizeof(T));
}

void Replace(std::string& text, const std::string& placeholder, const std::string& value) {
    const std::size_t at = text.find(placeholder);
    if (at != std::string::npos)
        text.replace(at, placeholder.size(), value);
}

bool Finite(const std::array<float, 3>& v) {
    return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]);
}

const char* DrawingName(PageDrawing drawing) {
    switch (drawing) {
    case PageDrawing::Ribbon:
        return "ribbon";
    case PageDrawing::Tube:
        return "tube";
    case PageDrawing::Line:
        break;
    }
    return "line";
}

} // namespace

Status CheckWebPageContent(const WebPageContent& c) {
    if (c.positions.empty())
        return Status::Failure(c.whyNoDrawing.empty() ? "there is no curve to draw"
                                                      : c.whyNoDrawing);
    if (c.colours.size() != c.positions.size())
        return Status::Failure("the colours do not match the vertices");
    if (c.drawing == PageDrawing::Tube &&
        (c.normals.size() != c.positions.size() || c.triangles.empty() || c.triangles.size() % 3))
        return Status::Failure("the tube has no normals or triangles to match its vertices");
    for (std::size_t i = 0; i < c.positions.size(); ++i)
        if (!Finite(c.positions[i]) || !Finite(c.colours[i]) ||
            (i < c.normals.size() && !Finite(c.normals[i])))
            return Status::Failure("vertex " + std::to_string(i) + " is not a number");
    for (const std::uint32_t index : c.triangles)
        if (index >= c.positions.size())
            return Status::Failure("a triangle names vertex " + std::to_string(index) + " of " +
                                   std::to_string(c.positions.size()));
    if (!std::isfinite(c.distance) || !std::isfinite(c.rotationDegrees[0]) ||
        !std::isfinite(c.rotationDegrees[1]) || !std::isfinite(c.rotationDegrees[2]))
        return Status::Failure("the view is not a number");
    return {};
}

std::string WebPageHtml(const WebPageContent& c) {
    std::array<double, 3> low = {INFINITY, INFINITY, INFINITY};
    std::array<double, 3> high = {-INFINITY, -INFINITY, -INFINITY};
    for (const auto& p : c.positions)
        for (std::size_t a = 0; a < 3; ++a) {
            low[a] = std::min(low[a], double(p[a]));
            high[a] = std::max(high[a], double(p[a]));
        }
    std::array<double, 3> centre{};
    double halfSide = 0.0;
    for (std::size_t a = 0; a < 3; ++a) {
        centre[a] = 0.5 * (low[a] + high[a]);
        halfSide = std::max(halfSide, 0.5 * (high[a] - low[a]));
    }
    if (!(halfSide > 0.0))
        halfSide = 1.0;

    std::vector<std::uint8_t> positions, colours, normals, triangles;
    for (const auto& p : c.positions)
        for (std::size_t a = 0; a < 3; ++a)
            Append(positions, std::int16_t(std::lround((p[a] - centre[a]) / halfSide * 32767.0)));
    for (const auto& colour : c.colours)
        for (const float component : colour)
            colours.push_back(
                std::uint8_t(std::lround(std::clamp(component, 0.0f, 1.0f) * 255.0f)));
    for (const auto& n : c.normals)
        for (const float component : n)
            normals.push_back(std::uint8_t(
                std::int8_t(std::lround(std::clamp(component, -1.0f, 1.0f) * 127.0f))));
    const bool wide = c.positions.size() > 65535;
    for (const std::uint32_t index : c.triangles) {
        if (wide)
            Append(triangles, index);
        else
            Append(triangles, std::uint16_t(index));
    }

    nlohmann::json data = {
        {"caption",
         [&] {
             std::vector<std::string> lines;
             for (const std::string& line : c.caption)
                 lines.push_back(ValidUtf8(line));
             return lines;
         }()},
        {"drawing", DrawingName(c.drawing)},
        {"centre", centre},
        {"halfSide", halfSide},
        {"positions", Base64(positions)},
        {"colours", Base64(colours)},
        {"background", c.background},
        {"lineWidth", c.lineWidth},
        {"rotation", c.rotationDegrees},
        {"distance", c.distance},
    };
    if (c.drawing == PageDrawing::Tube) {
        data["normals"] = Base64(normals);
        data["triangles"] = Base64(triangles);
    }
    // Inside a script element nothing may close it: "</" becomes "<\/".
    std::string json = data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    for (std::size_t at = 0; (at = json.find("</", at)) != std::string::npos; at += 3)
        json.replace(at, 2, "<\\/");

    std::string page = kWebPageTemplate;
    Replace(page, "{{TITLE}}", HtmlEscaped(ValidUtf8(c.title)));
    Replace(page, "{{DATA}}", json);
    return page;
}

Status WriteWebPage(const std::string& path, const WebPageContent& content) {
    if (const Status checked = CheckWebPageContent(content); !checked)
        return Status::Failure("no page: " + checked.error);
    const std::string page = WebPageHtml(content);
    return WriteFileAtomically(path,
                               {{reinterpret_cast<const std::uint8_t*>(page.data()), page.size()}});
}

} // namespace vorla
