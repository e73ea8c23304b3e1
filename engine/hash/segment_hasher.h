// BLAKE3 by 64 MiB segments: a hasher that starts at a segment's first chunk,
// the chaining value of a complete segment, and the standard file digest put
// together from segment values, so one file can be hashed on many threads.
#pragma once

#include "hash/digest.h"

#include <cstdint>
#include <span>

namespace kelvaro::engine {

inline constexpr uint64_t kSegmentBytes = 64ull << 20;
inline constexpr uint64_t kSegmentChunks = kSegmentBytes / BLAKE3_CHUNK_LEN;

// Segments of a file of `size` bytes: ceiling(size / 64 MiB), at least 1.
uint64_t segmentCount(uint64_t size);

// First byte of segment `segment` and the end of its range in a file of `size`.
inline uint64_t segmentStart(uint64_t segment) { return segment * kSegmentBytes; }
uint64_t segmentEnd(uint64_t segment, uint64_t size);

// A fresh default-key hasher whose chunk counter starts at segment × 65,536.
// Feed it exactly the segment's bytes with blake3_hasher_update (directly or
// through hashRangeSparse).
void startSegmentHasher(blake3_hasher& hasher, uint64_t segment);

// The non-root chaining value of a complete 64 MiB segment `segment` (any
// segment but a file's last).
Digest segmentChainingValue(const blake3_hasher& hasher, uint64_t segment);

// The last segment finalised as a root on its own: only for comparing files
// of one size segment by segment, never a file's digest.
Digest segmentRootValue(const blake3_hasher& hasher, uint64_t segment);

// The file's BLAKE3 digest from the chaining values of segments 0 to
// count - 2 (`earlier`, in order) and the hasher of the last segment
// (segment number earlier.size()).
Digest combineSegments(std::span<const Digest> earlier, const blake3_hasher& last);

}  // namespace kelvaro::engine
