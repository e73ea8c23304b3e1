// Batched BLAKE3 gives the library's digest for every length, alone and in
// batches that mix lengths (uneven chunk counts share one compression).
#include "hash/batched_digests.h"
#include "hash_test_support.h"

#include <blake3.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace kelvaro::engine;
using kelvaro::test::hex;
using kelvaro::test::pattern;

namespace {

// Hashes the whole string in one call to the BLAKE3 library and returns the hex digest, which is
// the value every batched result is checked against.
std::string reference(const std::string& bytes) {
    blake3_hasher h;
    blake3_hasher_init(&h);
    blake3_hasher_update(&h, bytes.data(), bytes.size());
    Digest d;
    blake3_hasher_finalize(&h, d.data(), d.size());
    return hex(d);
}

// The byte views borrow the strings' storage, so `inputs` must stay alive until `blake3Batch`
// returns; `out` is sized to give one digest slot per input, and each failure message includes the
// input's length.
void expectLibraryDigests(const std::vector<std::string>& inputs) {
    std::vector<std::span<const uint8_t>> views;
    for (const std::string& s : inputs) views.emplace_back(reinterpret_cast<const uint8_t*>(s.data()), s.size());
    std::vector<Digest> out(inputs.size());
    blake3Batch(views, out);
    for (size_t i = 0; i < inputs.size(); ++i) EXPECT_EQ(hex(out[i]), reference(inputs[i])) << inputs[i].size();
}

}  // namespace

TEST(Blake3Batch, EveryChunkBoundaryAloneAndTogether) {
    // Lengths sit on both sides of multiples of the 1024-byte BLAKE3 chunk and of larger powers of
    // two, so single-chunk, partial-chunk and multi-level tree inputs are all covered.
    const size_t lengths[] = {0,     1,     64,    1023,  1024,  1025,  2047,  2048,  2049,
                              3000,  3072,  4095,  4096,  4097,  5120,  7168,  8192,  10000,
                              16384, 16385, 32767, 32768, 40000, 65535, 65536, 65537, 100000};
    std::vector<std::string> all;
    for (size_t n : lengths) {
        // The seed is the length cut to a byte, so 0 and 1024 share a seed but differ in length.
        all.push_back(pattern(n, uint8_t(n)));
        expectLibraryDigests({all.back()});
    }
    // All lengths in one batch, so inputs with uneven chunk counts are hashed together.
    expectLibraryDigests(all);
}

TEST(Blake3Batch, ManyMixedLengths) {
    // A fixed seed keeps the random lengths the same on every run, so failures reproduce.
    std::mt19937 random(7);
    for (size_t count : {2u, 16u, 17u, 64u}) {
        SCOPED_TRACE(count);
        std::vector<std::string> inputs;
        for (size_t i = 0; i < count; ++i) {
            // Each length is below 70 KiB (71680 bytes), so it can be zero or span up to about 70
            // chunks.
            const size_t n = random() % (70u << 10);
            inputs.push_back(pattern(n, uint8_t(i)));
        }
        expectLibraryDigests(inputs);
    }
}
