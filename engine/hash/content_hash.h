// Content hashing of one file: whole-file, byte-range, quick and full digests,
// holes fed as zeros, cancel polled and planned bytes counted.
#pragma once

#include "core/error.h"
#include "hash/digest.h"
#include "platform/unique_fd.h"

#include <cstdint>
#include <string_view>

namespace kelvaro::engine {

struct ProgressBlock;

inline constexpr uint64_t kHashReadBytes = 65536;
// hashFileAtPath reads BLAKE3 files of this size or more on a second thread.
inline constexpr uint64_t kReadAheadFromBytes = 8ull << 20;
inline constexpr uint64_t kSampleBytes = 4096;
// Files of this size or more take the sampled quick digest and, with a second
// hashed copy, the window or segment stage.
inline constexpr uint64_t kLargeFileBytes = 64ull << 20;
// Paths of this length or more are never opened.
inline constexpr size_t kMaxPathBytes = 4096;

// An error code and a digest that means something only when the code is None.
struct DigestResult {
    EngineError error = EngineError::None;
    Digest digest{};

    bool ok() const { return error == EngineError::None; }
};

// Planned-byte accounting owned by a caller and lowered in place: every byte
// read takes from `remaining` (and adds to the block's bytes_done) until it is
// used up. Starting at UINT64_MAX without a block measures the bytes read.
struct ByteAccount {
    ProgressBlock* progress = nullptr;
    uint64_t remaining = 0;

    // Counts n bytes read: min(n, remaining) leaves `remaining` for bytes_done.
    void count(uint64_t n);
    // Adds whatever remains to bytes_done and zeroes it.
    void settle();
};

// What a byte range yielded: an error, and whether every byte of it was fed.
struct RangeResult {
    EngineError error = EngineError::None;
    bool complete = false;
};

// Sample positions of the quick digest of a file of 64 MiB or more.
struct QuickSamples {
    uint64_t n = 0;  // samples are 0..n, so n + 1 of them
    uint64_t stride = 0;

    explicit QuickSamples(uint64_t size);
    uint64_t offset(uint64_t i) const { return (i * stride) & ~(kSampleBytes - 1); }
};

// Bytes a quick digest of a file of recorded `size` adds to bytes_done.
uint64_t plannedQuickBytes(uint64_t size);
// Bytes a full digest adds: min(size, allocated) when allocated is known.
uint64_t plannedFullBytes(uint64_t size, uint64_t allocated);

// What opening a file learnt of it: its current size (negative as 0) and the
// bytes allocated for it.
struct OpenedFile {
    uint64_t size = 0;
    uint64_t allocated = 0;
    uint64_t device = 0;
    uint64_t inode = 0;
};

// Opens `name` relative to `dirFd` (AT_FDCWD for a path) without blocking
// and checks that it is a regular file. PathTooLong, CannotOpenFile or
// NotRegularFile.
EngineError openRegularFile(int dirFd, std::string_view name, UniqueFd& out, OpenedFile* facts = nullptr);

// Feeds `count` zero bytes, polling the cancel flag before each 64 KiB step.
EngineError hashZeroRun(ContentHasher& hasher, uint64_t count, ProgressBlock* progress);
EngineError hashZeroRun(blake3_hasher& hasher, uint64_t count, ProgressBlock* progress);

// Digest of an open file from its start. Not sequential: the whole file,
// holes skipped and fed as zeros (falls back to reading in order where data
// and hole seeks fail); `limit` is ignored. Sequential: at most `limit` bytes
// read in order. Exactly `planned` bytes reach the block's bytes_done.
DigestResult hashOpenFile(DigestAlgorithm algorithm, int fd, uint64_t limit, bool sequential, ProgressBlock* progress,
                          uint64_t planned);
// The same, starting over `scratch` (so a worker reuses one hasher).
DigestResult hashOpenFile(ContentHasher& scratch, int fd, uint64_t limit, bool sequential, ProgressBlock* progress,
                          uint64_t planned);

// Full digest of the regular file at `path` (absolute or relative to the
// current folder). No planned bytes; the block only brings the cancel flag.
// `opened`, when given, receives the facts of the file that was read, so a
// caller can tell it is the file it examined before.
DigestResult hashFileAtPath(ProgressBlock* progress, bool useSha256, std::string_view path,
                            OpenedFile* opened = nullptr);

// Feeds bytes [start, end) of an open file into `hasher`, holes as zeros.
// Complete is false when the file ended first. Bytes read are counted through
// `account`; the block (when given) is used only for its cancel flag. On an
// error the hasher holds a partial feed that the caller discards.
RangeResult hashRangeSparse(blake3_hasher& hasher, int fd, uint64_t start, uint64_t end, ProgressBlock* progress,
                            ByteAccount& account);
RangeResult hashRangeSparse(ContentHasher& hasher, int fd, uint64_t start, uint64_t end, ProgressBlock* progress,
                            ByteAccount& account);

// Quick (`quick`) or full digest of one duplicate candidate, opened by `name`
// relative to `dirFd` (AT_FDCWD for a path). `size` is the size the walk
// recorded; `planned` bytes reach bytes_done however it ends.
DigestResult hashCandidateFile(ProgressBlock* progress, bool useSha256, int dirFd, std::string_view name, bool quick,
                               uint64_t size, uint64_t planned);
DigestResult hashCandidateFile(ContentHasher& scratch, ProgressBlock* progress, int dirFd, std::string_view name,
                               bool quick, uint64_t size, uint64_t planned);

}  // namespace kelvaro::engine
