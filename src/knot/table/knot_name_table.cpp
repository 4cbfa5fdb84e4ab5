/*
 * Embeds the compiled knot table in the program's read-only data and answers lookups on its bytes
 * in place. FromCompiled checks the whole block once and keeps views into it; BuiltIn gives it the
 * embedded bytes, FromText bytes compiled in memory. WithHomfly searches the sorted keys and
 * passes each hit's index to knot(), which builds the TableKnot on first request and returns the
 * same object from then on. Later reads check nothing again, so they depend on what FromCompiled
 * has verified.
 */
#include "knot/table/knot_name_table.h"

#include "knot/table/knot_table_rows.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

// The compiled table, built into the library.
extern "C" const unsigned char vorla_knot_table[];
extern "C" const unsigned char vorla_knot_table_end[];
// The end label follows the included bytes directly, so the distance between the two labels is the
// table's exact size. The popsection puts the assembler back in the section it was in before.
__asm__(".pushsection .rodata\n"
        ".global vorla_knot_table\n"
        ".balign 16\n"
        "vorla_knot_table:\n"
        ".incbin \"" VORLA_KNOT_TABLE_FILE "\"\n"
        ".global vorla_knot_table_end\n"
        "vorla_knot_table_end:\n"
        ".popsection\n");

namespace vorla {

namespace {

// Copies the value out instead of casting the pointer, because the bytes need not be aligned for
// T. The caller makes sure that at + sizeof(T) stays within the span.
template <typename T> T Read(std::span<const std::byte> bytes, std::size_t at) {
    T value;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

} // namespace

std::string TableKnot::Name() const {
    if (!rolfsenName.empty())
        return std::string(rolfsenName);
    return std::string(dtName.empty() ? reginaName : dtName);
}

// The knots made so far: room for all of them, left untouched (so unpaid
// for) until a knot is asked for, and a flag for each made one.
struct KnotNameTable::MadeKnots {
    // The storage is raw memory without any constructed knot, while the trailing () starts every
    // flag as false.
    explicit MadeKnots(std::size_t count)
        : knots(std::allocator<TableKnot>().allocate(count)), count(count),
          made(new std::atomic<bool>[count]()) {}
    ~MadeKnots() { std::allocator<TableKnot>().deallocate(knots, count); }
    TableKnot* const knots; // trivially destructible: nothing to destroy
    const std::size_t count;
    const std::unique_ptr<std::atomic<bool>[]> made;
    std::mutex making;
};
// The destructor of MadeKnots frees the storage without destroying any knot. A member such as
// std::string in TableKnot would stop the build here instead of leaking.
static_assert(std::is_trivially_destructible_v<TableKnot>);

// Defined here because MadeKnots is complete only in this file; the header's unique_ptr needs just
// the deleter's declaration.
void KnotNameTable::MadeKnotsFree::operator()(MadeKnots* made) const {
    delete made;
}

Result<KnotNameTable> KnotNameTable::FromCompiled(std::span<const std::byte> bytes) {
    const auto fail = [](const char* why) {
        return Status::Failure(std::string("compiled knot table: ") + why);
    };
    if (bytes.size() < sizeof(CompiledTableHeader))
        return fail("too short for its header");
    const auto header = Read<CompiledTableHeader>(bytes, 0);
    if (std::memcmp(header.magic, kCompiledTableMagic, sizeof header.magic) != 0)
        return fail("not a compiled knot table");
    const std::size_t count = header.knotCount;
    // With 16-byte headers and keys and 32-byte records, two knots put the records at 16, the keys
    // at 80 and the strings at 112.
    const std::size_t records = sizeof header, keys = records + count * sizeof(CompiledKnotRecord);
    const std::size_t strings = keys + count * sizeof(CompiledKey);
    // The final NUL ends any string that starts inside the block, so checking that an offset is
    // below stringBytes is enough to read it later.
    if (bytes.size() != strings + header.stringBytes || header.stringBytes == 0 ||
        bytes[bytes.size() - 1] != std::byte{0})
        return fail("its size does not match its header");
    KnotNameTable table;
    table.m_count = count;
    table.m_records = bytes.subspan(records, keys - records);
    table.m_keys = bytes.subspan(keys, strings - keys);
    table.m_strings = reinterpret_cast<const char*>(bytes.data() + strings);
    // Every record checked now, so that a knot made later cannot fail.
    for (std::size_t i = 0; i < count; ++i) {
        const auto record =
            Read<CompiledKnotRecord>(table.m_records, i * sizeof(CompiledKnotRecord));
        // Offset 0 is the empty string, so the census name must lie beyond it, while the other
        // three texts may be missing.
        const bool inBlock = record.regina != 0 && record.regina < header.stringBytes &&
                             record.dt < header.stringBytes &&
                             record.rolfsen < header.stringBytes &&
                             record.homfly < header.stringBytes;
        // Written as a negated comparison so that a NaN volume is refused too. The symmetry limit
        // keeps the cast to the enum in knot() within its three values.
        if (!inBlock || record.symmetry > 2 || !(record.volume >= 0.0) || record.crossings < 3)
            return fail("a knot's record is damaged");
        if (record.homfly != 0)
            table.m_keptInFull.push_back(std::uint32_t(i));
        const auto key = Read<CompiledKey>(table.m_keys, i * sizeof(CompiledKey));
        // Equal hashes may follow each other, but a falling one would break the binary search in
        // WithHomfly.
        if (key.knot >= count ||
            (i > 0 &&
             Read<CompiledKey>(table.m_keys, (i - 1) * sizeof(CompiledKey)).hash > key.hash))
            return fail("its keys are damaged");
    }
    table.m_made.reset(new MadeKnots(count));
    return table;
}

// The index must be below size(); it is not checked. Once a knot is made, callers take only the
// atomic load and no lock.
const TableKnot& KnotNameTable::knot(std::size_t index) const {
    TableKnot* const knot = m_made->knots + index;
    if (m_made->made[index].load(std::memory_order_acquire))
        return *knot;
    const std::lock_guard lock(m_made->making);
    // Another thread may have made the knot while this one waited for the mutex. The mutex already
    // orders the two threads, so a relaxed load is enough here.
    if (!m_made->made[index].load(std::memory_order_relaxed)) {
        const auto record = Read<CompiledKnotRecord>(m_records, index * sizeof(CompiledKnotRecord));
        TableKnot* made = new (knot) TableKnot;
        made->crossings = record.crossings;
        made->reginaName = m_strings + record.regina;
        made->dtName = m_strings + record.dt;
        made->rolfsenName = m_strings + record.rolfsen;
        made->homflyText = m_strings + record.homfly;
        if (record.volume > 0.0)
            made->volume = record.volume;
        made->symmetry = TableKnot::Symmetry(record.symmetry);
        // Set last: the release store pairs with the acquire load above, so a thread that sees the
        // flag also sees every field filled in.
        m_made->made[index].store(true, std::memory_order_release);
    }
    return *knot;
}

Result<KnotNameTable> KnotNameTable::FromText(const std::string& text) {
    const Result<std::vector<KnotTableRow>> rows = ParseKnotTableText(text);
    if (!rows)
        return rows.status();
    std::vector<std::byte> bytes = CompileKnotTable(*rows);
    Result<KnotNameTable> table = FromCompiled(bytes);
    if (table)
        table->m_owned = std::move(bytes); // the views point into the moved buffer still
    return table;
}

const KnotNameTable& KnotNameTable::BuiltIn() {
    // The language runs this initialiser once, and threads that arrive meanwhile wait for it.
    static const KnotNameTable table = [] {
        Result<KnotNameTable> read = FromCompiled(std::as_bytes(
            std::span(vorla_knot_table, std::size_t(vorla_knot_table_end - vorla_knot_table))));
        if (!read) {
            // The build made these bytes: a fault here is the build's, not the user's.
            std::fprintf(stderr, "the knot table built into the program is damaged: %s\n",
                         read.error().c_str());
            std::abort();
        }
        return std::move(*read);
    }();
    return table;
}

// Hashes the text exactly as given, so it must be spelled as in the table. Knots stored with a
// hash only are matched by that hash; an unknown polynomial gives an empty list.
std::vector<const TableKnot*> KnotNameTable::WithHomfly(const std::string& homflyText) const {
    const std::uint64_t hash = Fnv1a64(homflyText);
    const std::size_t count = m_keys.size() / sizeof(CompiledKey);
    // The first key with this hash, by binary search.
    std::size_t low = 0, high = count;
    // For hashes 10, 20, 20, 30 and a search for 20, high goes 4, 2, 1, then low becomes 1: the
    // first of the equal keys.
    while (low < high) {
        const std::size_t mid = (low + high) / 2;
        if (Read<CompiledKey>(m_keys, mid * sizeof(CompiledKey)).hash < hash)
            low = mid + 1;
        else
            high = mid;
    }
    std::vector<const TableKnot*> found;
    for (std::size_t i = low; i < count; ++i) {
        const auto key = Read<CompiledKey>(m_keys, i * sizeof(CompiledKey));
        if (key.hash != hash)
            break;
        const TableKnot& knot = this->knot(key.knot);
        // Polynomials kept in full must match in full, not by hash alone.
        if (knot.homflyText.empty() || knot.homflyText == homflyText)
            found.push_back(&knot);
    }
    return found;
}

} // namespace vorla
