// BLAKE3 of many short inputs at once: the whole chunks of all of them compressed side by side.
//
// The library compresses the chunks of one input in parallel lanes, but a
// file of a few KiB has only a few chunks, so most lanes stay empty and small
// files hash at a fraction of the speed of large ones. Here chunk k of every
// input that has one (before its last chunk) goes through one many-lane
// compression, since those chunks share their counter; each input's stack of
// chaining values is then built as the library builds it, and its last chunk
// and the root are left to the library. The digests are the library's, byte
// for byte.
#pragma once

#include "hash/digest.h"

#include <cstdint>
#include <span>

namespace kelvaro::engine {

// Inputs of at most this many bytes (64 chunks) are batched; longer ones are
// hashed one by one.
inline constexpr uint64_t kBatchedBlake3Bytes = 64ull << 10;

// out[i] = BLAKE3 of inputs[i], for any number of inputs of any length.
void blake3Batch(std::span<const std::span<const uint8_t>> inputs, std::span<Digest> out);

}  // namespace kelvaro::engine
