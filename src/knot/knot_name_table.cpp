#include "knot/knot_name_table.h"

#include <zlib.h>

#include <cstdint>
#include <charconv>
#include <cstdio>
#include <sstream>
#include <stdexcept>

// The generated table, gzip-compressed, built into the library.
extern "C" const unsigned char vorla_knot_table_gz[];
extern "C" const unsigned char vorla_knot_table_gz_end[];
__asm__(".pushsection .rodata\n"
        ".global vorla_knot_table_gz\n"
        ".balign 16\n"
        "vorla_knot_table_gz:\n"
        ".incbin \"" VORLA_KNOT_TABLE_FILE "\"\n"
        ".global vorla_knot_table_gz_end\n"
        "vorla_knot_table_gz_end:\n"
        ".popsection\n");

namespace vorla {

namespace {

std::string Gunzip(const unsigned char* data, std::size_t size) {
    z_stream stream{};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        throw std::runtime_error("the knot table could not be unpacked");
    stream.next_in = const_cast<unsigned char*>(data);
    stream.avail_in = unsigned(size);
    std::string text;
    unsigned char buffer[1 << 16];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = buffer;
        stream.avail_out = sizeof buffer;
        status = inflate(&stream, Z_NO_FLUSH);
        text.append(reinterpret_cast<const char*>(buffer), sizeof buffer - stream.avail_out);
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        throw std::runtime_error("the knot table built into the program is damaged");
    return text;
}

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    return fields;
}

} // namespace

const std::string& TableKnot::Name() const {
    if (!rolfsenName.empty())
        return rolfsenName;
    return dtName.empty() ? reginaName : dtName;
}

std::string HomflyHashKey(const std::string& homflyText) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const unsigned char byte : homflyText) {
        hash ^= byte;
        hash *= 0x100000001b3u;
    }
    char text[20];
    std::snprintf(text, sizeof text, "h%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::optional<KnotNameTable> KnotNameTable::FromText(const std::string& text, std::string& error) {
    KnotNameTable table;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::vector<std::string> fields = SplitTabs(line);
        const auto fail = [&](const std::string& why) {
            error = "knot table line " + std::to_string(number) + ": " + why;
            return std::nullopt;
        };
        if (fields.size() != 7)
            return fail("expected 7 fields, found " + std::to_string(fields.size()));
        TableKnot knot;
        knot.crossings = std::atoi(fields[0].c_str());
        knot.reginaName = fields[1];
        if (knot.crossings < 3 || knot.reginaName.empty())
            return fail("no crossing count or census name");
        knot.dtName = fields[2];
        knot.rolfsenName = fields[3];
        std::string key = fields[4];
        if (!key.starts_with('h')) {
            knot.homfly = HomflyPolynomial::Parse(key);
            if (!knot.homfly)
                return fail("not a polynomial: " + key);
        }
        if (fields[5] != "-") {
            double volume = 0.0;
            const char* const last = fields[5].data() + fields[5].size();
            const auto [end, status] = std::from_chars(fields[5].data(), last, volume);
            if (status != std::errc() || end != last || !(volume > 0.0))
                return fail("not a volume: " + fields[5]);
            knot.volume = volume;
        }
        if (fields[6] == "amphichiral")
            knot.symmetry = TableKnot::Symmetry::Amphichiral;
        else if (fields[6] == "chiral")
            knot.symmetry = TableKnot::Symmetry::Chiral;
        else if (fields[6] != "-")
            return fail("not a symmetry: " + fields[6]);
        table.m_byKey[key].push_back(table.m_knots.size());
        table.m_knots.push_back(std::move(knot));
    }
    return table;
}

const KnotNameTable& KnotNameTable::BuiltIn() {
    static const KnotNameTable table = [] {
        std::string error;
        std::optional<KnotNameTable> read = FromText(
            Gunzip(vorla_knot_table_gz, std::size_t(vorla_knot_table_gz_end - vorla_knot_table_gz)),
            error);
        if (!read)
            throw std::runtime_error("the knot table built into the program: " + error);
        return std::move(*read);
    }();
    return table;
}

std::vector<const TableKnot*> KnotNameTable::WithHomfly(const std::string& homflyText) const {
    std::vector<const TableKnot*> found;
    for (const std::string& key : {homflyText, HomflyHashKey(homflyText)})
        if (const auto it = m_byKey.find(key); it != m_byKey.end())
            for (const std::size_t index : it->second)
                found.push_back(&m_knots[index]);
    return found;
}

} // namespace vorla
