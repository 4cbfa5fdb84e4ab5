#include "io/scene_terms_block.h"

#include <zlib.h>

#include <bit>
#include <cmath>
#include <cstring>

namespace vorla {

namespace {

constexpr char kTag[8] = {'V', 'O', 'R', 'L', 'A', '-', 'Z', 'T'};
constexpr std::uint16_t kVersion = 1;

void PutU16(std::vector<std::uint8_t>& b, std::uint16_t v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}

void PutU32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(std::uint8_t(v >> (8 * i)));
}

void PutF64(std::vector<std::uint8_t>& b, double v) {
    const auto bits = std::bit_cast<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i)
        b.push_back(std::uint8_t(bits >> (8 * i)));
}

std::uint64_t GetU(const std::uint8_t* at, int bytes) {
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= std::uint64_t(at[i]) << (8 * i);
    return v;
}

std::uint32_t Crc(std::span<const std::uint8_t> bytes) {
    return std::uint32_t(crc32(0L, bytes.data(), uInt(bytes.size())));
}

ZTermsRead Problem(std::string why) {
    return {{}, std::move(why)};
}

} // namespace

std::vector<std::uint8_t> EncodeZTermsBlock(const ZTerms& terms) {
    std::vector<std::uint8_t> b;
    if (terms.empty())
        return b;
    b.reserve(16 + 24 * terms.size());
    for (const char c : kTag)
        b.push_back(std::uint8_t(c));
    PutU16(b, kVersion);
    PutU16(b, std::uint16_t(terms.size()));
    for (const ZTerm& t : terms) {
        PutF64(b, t.amplitude);
        PutF64(b, t.frequency);
        PutF64(b, t.phase);
    }
    PutU32(b, Crc(b));
    return b;
}

ZTermsRead DecodeZTermsBlock(std::span<const std::uint8_t> b) {
    if (b.empty())
        return {};
    if (b.size() < 12 || std::memcmp(b.data(), kTag, sizeof kTag) != 0)
        return Problem("the bytes after the scene are not a block of z terms");
    const auto version = std::uint16_t(GetU(b.data() + 8, 2));
    if (version != kVersion)
        return Problem("its block of z terms has version " + std::to_string(version) +
                       ", which this version does not read");
    const std::size_t count = std::size_t(GetU(b.data() + 10, 2));
    if (count < 1 || count > kMaxZTerms)
        return Problem("its block of z terms holds " + std::to_string(count) + " terms, not 1 to " +
                       std::to_string(kMaxZTerms));
    const std::size_t size = 16 + 24 * count;
    if (b.size() < size)
        return Problem("its block of z terms is cut short");
    if (Crc(b.first(size - 4)) != std::uint32_t(GetU(b.data() + size - 4, 4)))
        return Problem("its block of z terms is damaged (the checksum does not match)");
    ZTermsRead read;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* at = b.data() + 12 + 24 * i;
        const ZTerm t{std::bit_cast<double>(GetU(at, 8)), std::bit_cast<double>(GetU(at + 8, 8)),
                      std::bit_cast<double>(GetU(at + 16, 8))};
        if (!std::isfinite(t.amplitude) || !std::isfinite(t.phase) ||
            !(t.frequency >= 1 && t.frequency <= 1e9 && t.frequency == std::floor(t.frequency)))
            return Problem("z term " + std::to_string(i + 1) +
                           " of its block is not three finite numbers with a whole frequency "
                           "from 1");
        read.terms.Add(t);
    }
    return read;
}

} // namespace vorla
