#pragma once

#include "scene/z_terms.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vorla {

// A scene's z terms, in a block after its 1176-byte record, which readers of
// the record alone never look at (they see the Lissajous curve the terms
// are added to). Little-endian:
//     8 bytes  "VORLA-ZT"
//     u16      version, 1
//     u16      number of terms, 1 to kMaxZTerms
//     f64 x 3  amplitude (percent), frequency (whole, from 1), phase (degrees), a term each
//     u32      CRC-32 of every byte before it
// A scene without terms has no block.
inline constexpr std::size_t kZTermsBlockMost = 16 + 24 * kMaxZTerms;

std::vector<std::uint8_t> EncodeZTermsBlock(const ZTerms& terms);

// The terms of the bytes after a record: none when there are no bytes.
// `problem` says why the bytes were not read as terms (then there are none).
struct ZTermsRead {
    ZTerms terms;
    std::string problem;
};
ZTermsRead DecodeZTermsBlock(std::span<const std::uint8_t> afterRecord);

} // namespace vorla
