// Small helpers shared by the hashing tests: hex text of a digest, the
// one-pass BLAKE3 of bytes in memory, and patterned test data.
#pragma once

#include "hash/digest.h"
#include "support/temp_tree.h"

#include <string>

namespace kelvaro::test {

inline std::string hex(const engine::Digest& d) { return toHex(d.data(), d.size()); }

inline std::string blake3Hex(const std::string& bytes) {
    blake3_hasher h;
    blake3_hasher_init(&h);
    blake3_hasher_update(&h, bytes.data(), bytes.size());
    engine::Digest d;
    blake3_hasher_finalize(&h, d.data(), d.size());
    return hex(d);
}

// Non-zero bytes that differ with `seed`.
inline std::string pattern(size_t length, uint8_t seed) {
    std::string s(length, '\0');
    for (size_t i = 0; i < length; ++i) s[i] = char(uint8_t(i * 7 + seed) % 251 + 1);
    return s;
}

}  // namespace kelvaro::test
