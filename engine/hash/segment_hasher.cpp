// How a segment hasher stays exact.
//
// The library's hasher keeps a stack of subtree chaining values and merges
// it lazily: before a new value is pushed at chunk counter c, it merges the
// stack down to popcount(c) entries. A segment hasher must use the absolute
// chunk counter (it enters every chunk compression), but its own stack only
// holds the segment's subtrees, so merging down to popcount(c) would leave
// popcount(s) entries too many unmerged and build the wrong tree. The stack
// is therefore started with popcount(s) placeholder entries, one for each
// complete subtree the segments before s form (s × 65,536 chunks is exactly
// popcount(s) power-of-two subtrees). Inside the segment c = s × 65,536 + k
// with k < 65,536, so popcount(c) = popcount(s) + popcount(k): the library
// merges the segment's own entries relative to its first chunk and never
// touches the placeholders, because no merge inside the segment needs a
// subtree that reaches back before it.
//
//   stack:  [ placeholders (popcount(s)) | the segment's own subtrees ] + chunk state
//
// A complete non-last segment is then one aligned 2^16-chunk subtree: its
// value is the roll-up of its own entries and chunk state without the ROOT
// flag. For the file digest the placeholders are replaced by the real
// subtrees of segments 0 .. count - 2, merged by BLAKE3's rule for complete
// subtrees, and the library's finalisation does the root roll-up.
#include "hash/segment_hasher.h"

#include "hash/digest_library.h"

#include <algorithm>
#include <cstring>

namespace kelvaro::engine {
namespace {

size_t placeholderCount(uint64_t segment) { return size_t(__builtin_popcountll(segment)); }

size_t chunkStateLength(const blake3_chunk_state& chunk) {
    return size_t(BLAKE3_BLOCK_LEN) * chunk.blocks_compressed + chunk.buf_len;
}

// One compression whose output is a chaining value (never ROOT).
struct Node {
    uint32_t cv[8];
    uint8_t block[BLAKE3_BLOCK_LEN];
    uint8_t blockLength;
    uint64_t counter;
    uint8_t flags;

    Digest chainingValue() const {
        uint32_t words[8];
        std::memcpy(words, cv, sizeof words);
        blake3_compress_in_place(words, block, blockLength, counter, flags);
        Digest out;
        store_cv_words(out.data(), words);
        return out;
    }
};

Node chunkNode(const blake3_chunk_state& chunk) {
    Node n{};
    std::memcpy(n.cv, chunk.cv, sizeof n.cv);
    std::memcpy(n.block, chunk.buf, BLAKE3_BLOCK_LEN);
    n.blockLength = chunk.buf_len;
    n.counter = chunk.chunk_counter;
    n.flags = uint8_t(chunk.flags | (chunk.blocks_compressed == 0 ? CHUNK_START : 0) | CHUNK_END);
    return n;
}

Node parentNode(const uint32_t key[8], uint8_t flags, const uint8_t* left, const uint8_t* right) {
    Node n{};
    std::memcpy(n.cv, key, sizeof n.cv);
    std::memcpy(n.block, left, BLAKE3_OUT_LEN);
    std::memcpy(n.block + BLAKE3_OUT_LEN, right, BLAKE3_OUT_LEN);
    n.blockLength = BLAKE3_BLOCK_LEN;
    n.counter = 0;
    n.flags = uint8_t(flags | PARENT);
    return n;
}

const uint8_t* stackEntry(const blake3_hasher& h, size_t i) { return &h.cv_stack[i * BLAKE3_OUT_LEN]; }

// A copy of `h` with its first `placeholders` stack entries removed: the
// segment's own part as if it were a whole input.
blake3_hasher ownPart(const blake3_hasher& h, size_t placeholders) {
    blake3_hasher copy = h;
    // A hasher not started for this segment would have fewer entries.
    const size_t own = h.cv_stack_len >= placeholders ? h.cv_stack_len - placeholders : 0;
    placeholders = std::min<size_t>(placeholders, h.cv_stack_len);
    std::memmove(copy.cv_stack, stackEntry(h, placeholders), own * BLAKE3_OUT_LEN);
    copy.cv_stack_len = uint8_t(own);
    return copy;
}

}  // namespace

uint64_t segmentCount(uint64_t size) {
    const uint64_t n = size / kSegmentBytes + (size % kSegmentBytes != 0 ? 1 : 0);
    return n == 0 ? 1 : n;
}

uint64_t segmentEnd(uint64_t segment, uint64_t size) {
    const uint64_t end = segmentStart(segment) + kSegmentBytes;
    return end < size ? end : size;
}

void startSegmentHasher(blake3_hasher& hasher, uint64_t segment) {
    blake3_hasher_init(&hasher);
    hasher.chunk.chunk_counter = segment * kSegmentChunks;
    const size_t placeholders = placeholderCount(segment);
    std::memset(hasher.cv_stack, 0, placeholders * BLAKE3_OUT_LEN);
    hasher.cv_stack_len = uint8_t(placeholders);
}

Digest segmentChainingValue(const blake3_hasher& hasher, uint64_t segment) {
    const blake3_hasher own = ownPart(hasher, placeholderCount(segment));
    // The roll-up of the library's finalisation, ending in a chaining value.
    size_t remaining = own.cv_stack_len;
    Node node{};
    if (chunkStateLength(own.chunk) > 0) {
        node = chunkNode(own.chunk);
    } else if (remaining >= 2) {
        remaining -= 2;
        node = parentNode(own.key, own.chunk.flags, stackEntry(own, remaining), stackEntry(own, remaining + 1));
    } else if (remaining == 1) {
        Digest only;
        std::memcpy(only.data(), stackEntry(own, 0), BLAKE3_OUT_LEN);
        return only;
    } else {
        return chunkNode(own.chunk).chainingValue();
    }
    while (remaining > 0) {
        --remaining;
        const Digest right = node.chainingValue();
        node = parentNode(own.key, own.chunk.flags, stackEntry(own, remaining), right.data());
    }
    return node.chainingValue();
}

Digest segmentRootValue(const blake3_hasher& hasher, uint64_t segment) {
    const blake3_hasher own = ownPart(hasher, placeholderCount(segment));
    Digest out;
    blake3_hasher_finalize(&own, out.data(), out.size());
    return out;
}

Digest combineSegments(std::span<const Digest> earlier, const blake3_hasher& last) {
    blake3_hasher whole = last;
    // Push the segment values as 2^16-chunk subtrees: after value i the
    // number of subtrees so far is i + 1, and each trailing zero bit of it is
    // one merge of the two topmost entries.
    uint8_t stack[(BLAKE3_MAX_DEPTH + 1) * BLAKE3_OUT_LEN];
    size_t depth = 0;
    for (size_t i = 0; i < earlier.size(); ++i) {
        std::memcpy(&stack[depth * BLAKE3_OUT_LEN], earlier[i].data(), BLAKE3_OUT_LEN);
        ++depth;
        for (uint64_t total = uint64_t(i) + 1; (total & 1) == 0; total >>= 1) {
            const Node parent = parentNode(last.key, last.chunk.flags, &stack[(depth - 2) * BLAKE3_OUT_LEN],
                                           &stack[(depth - 1) * BLAKE3_OUT_LEN]);
            const Digest cv = parent.chainingValue();
            --depth;
            std::memcpy(&stack[(depth - 1) * BLAKE3_OUT_LEN], cv.data(), BLAKE3_OUT_LEN);
        }
    }
    // depth == popcount(earlier.size()): exactly the last hasher's placeholders.
    std::memcpy(whole.cv_stack, stack, depth * BLAKE3_OUT_LEN);
    Digest out;
    blake3_hasher_finalize(&whole, out.data(), out.size());
    return out;
}

}  // namespace kelvaro::engine
