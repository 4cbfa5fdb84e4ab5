/*
 * Turns the knot table's text into rows, and rows into the compact bytes that KnotNameTable reads.
 * ParseKnotTableText checks each line and stops at the first bad one, naming its number.
 * CompileKnotTable then gathers the texts in one string block, refers to them by offset, and
 * writes header, records, sorted keys and strings in that order. The reader computes its positions
 * from the same order and struct sizes, so both sides must change together.
 */
#include "knot/table/knot_table_rows.h"

#include "knot/invariants/homfly_polynomial.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <sstream>

namespace vorla {

namespace {

// Keeps empty fields, since a missing name still holds its column: two tabs in a row give an empty
// string between them, and n tabs give n + 1 fields.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    return fields;
}

// Succeeds only if the number takes up the whole text, so "12x" fails. The base counts for
// integers alone.
template <typename Number> bool ReadNumber(const std::string& text, Number& value, int base = 10) {
    const char* const last = text.data() + text.size();
    std::from_chars_result read{};
    if constexpr (std::is_floating_point_v<Number>)
        read = std::from_chars(text.data(), last, value);
    else
        read = std::from_chars(text.data(), last, value, base);
    return read.ec == std::errc() && read.ptr == last && !text.empty();
}

// Writes the object's bytes as they lie in memory, so the result has this machine's byte order and
// struct layout.
template <typename T> void Append(std::vector<std::byte>& out, const T& value) {
    const auto* bytes = reinterpret_cast<const std::byte*>(&value);
    out.insert(out.end(), bytes, bytes + sizeof value);
}

} // namespace

// The product wraps modulo 2 to the 64th, as FNV-1a requires. Reading bytes as unsigned char keeps
// values above 127 from being sign-extended.
std::uint64_t Fnv1a64(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const unsigned char byte : text) {
        hash ^= byte;
        hash *= 0x100000001b3u;
    }
    return hash;
}

Result<std::vector<KnotTableRow>> ParseKnotTableText(const std::string& text) {
    std::vector<KnotTableRow> rows;
    std::istringstream lines(text);
    std::string line;
    // Empty text gives no rows and succeeds, but a blank line between others counts as one field
    // and is refused.
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::vector<std::string> fields = SplitTabs(line);
        const auto fail = [number](const std::string& why) {
            return Status::Failure("knot table line " + std::to_string(number) + ": " + why);
        };
        if (fields.size() != 7)
            return fail("expected 7 fields, found " + std::to_string(fields.size()));
        KnotTableRow row;
        // The upper limit is what the record's one-byte crossing count can hold; the lower one is
        // what FromCompiled accepts.
        if (!ReadNumber(fields[0], row.crossings) || row.crossings < 3 || row.crossings > 255 ||
            fields[1].empty())
            return fail("no crossing count or census name");
        row.reginaName = fields[1];
        row.dtName = fields[2];
        row.rolfsenName = fields[3];
        const std::string& key = fields[4];
        if (key.starts_with('h')) {
            // 17 characters are the "h" and 16 hex digits, the full 64 bits. The length is tested
            // because a shorter number would parse as well.
            if (key.size() != 17 || !ReadNumber(key.substr(1), row.homflyHash, 16))
                return fail("not a polynomial hash: " + key);
        } else {
            // The parse is only a check. The text is stored and hashed as written, so that lookups
            // by the same spelling find it.
            if (!HomflyPolynomial::Parse(key))
                return fail("not a polynomial: " + key);
            row.homflyText = key;
            row.homflyHash = Fnv1a64(key);
        }
        if (fields[5] != "-") {
            double volume = 0.0;
            // Zero is refused because the compiled record uses it for "no volume"; the negated
            // test also refuses NaN.
            if (!ReadNumber(fields[5], volume) || !(volume > 0.0))
                return fail("not a volume: " + fields[5]);
            row.volume = volume;
        }
        if (fields[6] == "amphichiral")
            row.symmetry = 1;
        else if (fields[6] == "chiral")
            row.symmetry = 2;
        else if (fields[6] != "-")
            return fail("not a symmetry: " + fields[6]);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::byte> CompileKnotTable(std::span<const KnotTableRow> rows) {
    std::string strings(1, '\0'); // offset 0: the empty string
    // Returns where the text starts: a first "3_1" gets offset 1 and the next text offset 5, after
    // three characters and a NUL.
    const auto add = [&](const std::string& text) -> std::uint32_t {
        if (text.empty())
            return 0;
        const auto offset = std::uint32_t(strings.size());
        strings += text;
        strings += '\0';
        return offset;
    };
    std::vector<CompiledKnotRecord> records;
    std::vector<CompiledKey> keys;
    for (const KnotTableRow& row : rows) {
        CompiledKnotRecord record{};
        record.regina = add(row.reginaName);
        record.dt = add(row.dtName);
        record.rolfsen = add(row.rolfsenName);
        record.homfly = add(row.homflyText);
        record.volume = row.volume.value_or(0.0);
        record.crossings = std::uint8_t(row.crossings);
        record.symmetry = row.symmetry;
        // Taken before the record is pushed, so the size is this row's own index.
        keys.push_back({row.homflyHash, std::uint32_t(records.size()), 0});
        records.push_back(record);
    }
    // Ties are ordered by knot index, so knots sharing a hash come out of a lookup in table order
    // and the same rows give the same bytes.
    std::sort(keys.begin(), keys.end(), [](const CompiledKey& a, const CompiledKey& b) {
        return a.hash != b.hash ? a.hash < b.hash : a.knot < b.knot;
    });
    std::vector<std::byte> out;
    CompiledTableHeader header{};
    std::memcpy(header.magic, kCompiledTableMagic, sizeof header.magic);
    header.knotCount = std::uint32_t(records.size());
    header.stringBytes = std::uint32_t(strings.size());
    Append(out, header);
    for (const CompiledKnotRecord& record : records)
        Append(out, record);
    for (const CompiledKey& key : keys)
        Append(out, key);
    const auto* bytes = reinterpret_cast<const std::byte*>(strings.data());
    out.insert(out.end(), bytes, bytes + strings.size());
    return out;
}

} // namespace vorla
