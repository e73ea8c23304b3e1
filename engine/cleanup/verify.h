// Re-verification of delete targets against the scan, and the parallel
// pre-hash that feeds it for permanent deletes of BLAKE3 results.
#pragma once

#include "hash/digest.h"

#include <atomic>

#include <cstdint>
#include <span>
#include <string_view>
#include <sys/stat.h>
#include <unordered_map>
#include <vector>

namespace kelvaro::engine {

struct VerifyMode {
    bool rehash = false;  // permanent removal: content hashed again
    bool sha256 = false;  // the results' digests are SHA-256
};

// What one status read says of a file: enough to tell, at a later read of
// the same name, that it is still the very file and that nothing was written
// to it, renamed onto it or linked to it in between (each of those moves the
// change time).
struct FileState {
    uint64_t device = 0;
    uint64_t inode = 0;
    uint64_t size = 0;
    uint32_t mode = 0;
    int64_t mtimeSec = 0;
    int64_t mtimeNsec = 0;
    int64_t ctimeSec = 0;
    int64_t ctimeNsec = 0;

    static FileState of(const struct stat& st);
    bool operator==(const FileState&) const = default;
};

struct PrehashItem {
    std::string_view path;  // bytes in the mapped results file
    uint64_t size = 0;
    // The file every segment was read from, as it was before and after each
    // read.
    FileState state;
    Digest digest{};
    bool valid = false;
};

using PrehashCache = std::unordered_map<std::string_view, PrehashItem>;

// True when the file at `path` may be treated as the file the scan saw:
// a regular file (never through a final link) of `size` bytes, with the scan's
// modification second (no rehash) or the expected digest (rehash). `seen`,
// when given, receives the state of the file that was checked: with a
// rehash, the state it had both before and after its content was read (a
// file that changed while it was read fails), so that comparing it with a
// later read (`stillUnchanged`) tells whether the checked content is still
// what the file holds.
bool verifyUntouched(std::string_view path, uint64_t size, int64_t scanMtime, const Digest& digest, VerifyMode mode,
                     const PrehashCache* cache, FileState* seen = nullptr);

// True when `path` (a final link not followed) still names the file of
// `state`, unchanged.
bool stillUnchanged(std::string_view path, const FileState& state);

namespace detail {
// Called with a file's path right after its content was read for a check,
// before the read is compared with anything: the moment a change on disk
// would be hardest to see. Tests change files there; null in the program.
using ContentReadHook = void (*)(std::string_view path, void* context);
void setContentReadHook(ContentReadHook hook, void* context);
void contentRead(std::string_view path);
}  // namespace detail

// Hashes `items` (each a path that must be a regular file of its size) in
// 64 MiB segments on a pool of threads, filling in mtime, digest and valid.
// Workers stop before their next segment once `cancel` is set.
void prehashItems(std::vector<PrehashItem>& items, const std::atomic<uint8_t>& cancel);

}  // namespace kelvaro::engine
