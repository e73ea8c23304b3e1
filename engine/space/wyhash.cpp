// wyhash final version 4 from its published description: 128-bit multiply-mix
// rounds over 48-byte and 16-byte strides, short inputs read as 3/4/8-byte
// little-endian words.
#include "space/wyhash.h"

#include <cstring>

namespace kelvaro::engine::space {
namespace {

constexpr uint64_t kSecret[4] = {0xa0761d6478bd642full, 0xe7037ed1a0b428dbull, 0x8ebc6af09c88c6e3ull,
                                 0x589965cc75374cc3ull};

// Writes the low half of the full 128-bit product into a and the high half into b.
void multiply(uint64_t& a, uint64_t& b) {
    const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    a = static_cast<uint64_t>(product);
    b = static_cast<uint64_t>(product >> 64);
}

uint64_t mix(uint64_t a, uint64_t b) {
    multiply(a, b);
    return a ^ b;
}

// memcpy avoids unaligned access, and the result is in host byte order.
uint64_t read8(const uint8_t* p) {
    uint64_t value;
    std::memcpy(&value, p, 8);
    return value;
}

uint64_t read4(const uint8_t* p) {
    uint32_t value;
    std::memcpy(&value, p, 4);
    return value;
}

// Takes the first, middle and last bytes for lengths 1 to 3. For example, k = 1 uses p[0] three
// times and k = 3 uses p[0], p[1] and p[2].
uint64_t read3(const uint8_t* p, size_t k) { return (uint64_t{p[0]} << 16) | (uint64_t{p[k >> 1]} << 8) | p[k - 1]; }

}  // namespace

uint64_t wyhash(std::string_view bytes, uint64_t seed) {
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
    const size_t length = bytes.size();
    seed ^= mix(seed ^ kSecret[0], kSecret[1]);
    uint64_t a, b;
    if (length <= 16) {
        if (length >= 4) {
            // Four overlapping 4-byte reads. The offset (length >> 3) << 2 is 0 below 8 bytes and
            // 4 from 8 to 16. For example, length 5 reads p, p, p+1 and p+1.
            a = (read4(p) << 32) | read4(p + ((length >> 3) << 2));
            b = (read4(p + length - 4) << 32) | read4(p + length - 4 - ((length >> 3) << 2));
        } else if (length > 0) {
            a = read3(p, length);
            b = 0;
        } else {
            a = b = 0;
        }
    } else {
        size_t i = length;
        if (i >= 48) {
            // Three lanes, each paired with its own secret word, consume 48 bytes per round and
            // are folded together with xor afterwards.
            uint64_t see1 = seed, see2 = seed;
            do {
                seed = mix(read8(p) ^ kSecret[1], read8(p + 8) ^ seed);
                see1 = mix(read8(p + 16) ^ kSecret[2], read8(p + 24) ^ see1);
                see2 = mix(read8(p + 32) ^ kSecret[3], read8(p + 40) ^ see2);
                p += 48;
                i -= 48;
            } while (i >= 48);
            seed ^= see1 ^ see2;
        }
        while (i > 16) {
            seed = mix(read8(p) ^ kSecret[1], read8(p + 8) ^ seed);
            i -= 16;
            p += 16;
        }
        // The last 16 bytes of the input are read and may overlap bytes already mixed. Because
        // length is over 16, p + i - 16 never falls before the start.
        a = read8(p + i - 16);
        b = read8(p + i - 8);
    }
    a ^= kSecret[1];
    b ^= seed;
    multiply(a, b);
    // The length is mixed in here, so inputs that differ only in how they pad out (such as lengths
    // 1 and 3 of equal bytes) still hash apart.
    return mix(a ^ kSecret[0] ^ length, b ^ kSecret[1]);
}

}  // namespace kelvaro::engine::space
