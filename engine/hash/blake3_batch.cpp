// Batched BLAKE3: the whole chunks of many short inputs compressed side by side, each input's tree then finished by the
// library.
#include "hash/batched_digests.h"

#include "hash/digest_library.h"

#include <algorithm>
#include <blake3.h>
#include <cstring>
#include <vector>

namespace kelvaro::engine {
namespace {

// Lanes of one many-input compression: the widest the library has.
constexpr size_t kLanes = 16;
constexpr size_t kChunkBlocks = BLAKE3_CHUNK_LEN / BLAKE3_BLOCK_LEN;

size_t chunkCount(size_t length) { return length == 0 ? 1 : (length + BLAKE3_CHUNK_LEN - 1) / BLAKE3_CHUNK_LEN; }

// The library's push of a chunk's chaining value: first merge the stack down
// to as many entries as `counter` has one bits, then push.
void pushChunkValue(blake3_hasher& h, const uint8_t* cv, uint64_t counter) {
    const size_t keep = size_t(__builtin_popcountll(counter));
    while (h.cv_stack_len > keep) {
        uint8_t* left = &h.cv_stack[(h.cv_stack_len - 2) * BLAKE3_OUT_LEN];
        uint32_t words[8];
        std::memcpy(words, h.key, sizeof words);
        // The parent block is the left and right values side by side, which
        // is exactly where they lie on the stack.
        blake3_compress_in_place(words, left, BLAKE3_BLOCK_LEN, 0, uint8_t(h.chunk.flags | PARENT));
        store_cv_words(left, words);
        h.cv_stack_len -= 1;
    }
    std::memcpy(&h.cv_stack[h.cv_stack_len * BLAKE3_OUT_LEN], cv, BLAKE3_OUT_LEN);
    h.cv_stack_len += 1;
}

void hashOne(std::span<const uint8_t> input, Digest& out) {
    blake3_hasher h;
    blake3_hasher_init(&h);
    blake3_hasher_update(&h, input.data(), input.size());
    blake3_hasher_finalize(&h, out.data(), out.size());
}

// Up to kLanes inputs of two chunks or more, longest first.
void hashGroup(std::span<const std::span<const uint8_t>> inputs, std::span<const size_t> group, std::span<Digest> out) {
    blake3_hasher hashers[kLanes];
    size_t whole[kLanes] = {};  // chunks before the last
    for (size_t g = 0; g < group.size(); ++g) {
        blake3_hasher_init(&hashers[g]);
        whole[g] = chunkCount(inputs[group[g]].size()) - 1;
    }
    const uint8_t* lanes[kLanes];
    size_t lane[kLanes];
    uint8_t values[kLanes * BLAKE3_OUT_LEN];
    for (size_t k = 0; k < whole[0]; ++k) {
        size_t n = 0;
        for (size_t g = 0; g < group.size() && whole[g] > k; ++g) {
            lanes[n] = inputs[group[g]].data() + k * BLAKE3_CHUNK_LEN;
            lane[n++] = g;
        }
        blake3_hash_many(lanes, n, kChunkBlocks, hashers[0].key, k, false, hashers[0].chunk.flags, CHUNK_START,
                         CHUNK_END, values);
        for (size_t i = 0; i < n; ++i) pushChunkValue(hashers[lane[i]], &values[i * BLAKE3_OUT_LEN], k);
    }
    for (size_t g = 0; g < group.size(); ++g) {
        blake3_hasher& h = hashers[g];
        const std::span<const uint8_t> input = inputs[group[g]];
        // The last chunk goes through the library's own chunk state, which
        // also merges the stack as its update would have.
        h.chunk.chunk_counter = whole[g];
        const size_t done = whole[g] * BLAKE3_CHUNK_LEN;
        blake3_hasher_update(&h, input.data() + done, input.size() - done);
        blake3_hasher_finalize(&h, out[group[g]].data(), out[group[g]].size());
    }
}

}  // namespace

void blake3Batch(std::span<const std::span<const uint8_t>> inputs, std::span<Digest> out) {
    std::vector<size_t> batched;
    batched.reserve(inputs.size());
    for (size_t i = 0; i < inputs.size() && i < out.size(); ++i) {
        if (inputs[i].size() > BLAKE3_CHUNK_LEN && inputs[i].size() <= kBatchedBlake3Bytes) {
            batched.push_back(i);
        } else {
            hashOne(inputs[i], out[i]);
        }
    }
    // Longest first, so that the lanes of a group run out together.
    std::stable_sort(batched.begin(), batched.end(),
                     [&](size_t a, size_t b) { return inputs[a].size() > inputs[b].size(); });
    for (size_t first = 0; first < batched.size(); first += kLanes) {
        const size_t n = std::min(kLanes, batched.size() - first);
        hashGroup(inputs, std::span(batched).subspan(first, n), out);
    }
}

}  // namespace kelvaro::engine
