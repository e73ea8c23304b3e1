// Small files of one folder read through the ring: open, read and close of each, a round of files in one submit.
//
// A full digest of a file of up to kRingFileBytes is one open, one status,
// one read and one close. Done one call at a time that is four entries into
// the kernel per file, more than the hashing costs; through the ring it is one
// per round of up to kRingFiles files, and the descriptors live in the ring's
// own slots. The ring settles only a file that reads cleanly to its end: a
// read that stopped short of the buffer exactly at the size the walk saw,
// which for a regular file is its whole content. Everything else (an open or
// read that failed, a file that grew or shrank, a folder or a pipe in its
// place) is left to the plain path, which then gives the answer it always
// gave. Empty files never come here.
#pragma once

#include "hash/digest.h"
#include "platform/io_ring.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace kelvaro::engine {

class ContentHasher;

inline constexpr uint64_t kRingFileBytes = 64ull << 10;
inline constexpr unsigned kRingFiles = 64;
inline constexpr uint64_t kRingBufferBytes = 128ull << 10;

// One file for a round: its name in the folder and the size the walk saw.
struct RingFile {
    std::string_view name;
    uint64_t size = 0;
};

// What a round made of one file: settled with its digest, or left for the
// plain path.
struct RingOutcome {
    bool settled = false;
    Digest digest{};
};

class SmallFileRing {
public:
    // A ring with its buffers for one worker, or none where the kernel gives
    // no ring (the worker then reads every file the plain way).
    static std::unique_ptr<SmallFileRing> open();
    // Whether a file of the walk's `size` is for the ring.
    static bool takes(uint64_t size) { return size > 0 && size <= kRingFileBytes; }
    ~SmallFileRing();
    SmallFileRing(const SmallFileRing&) = delete;
    SmallFileRing& operator=(const SmallFileRing&) = delete;

    // Whether a round can still take a file of `size` after `files` files of
    // `bufferBytes` of buffer (see bufferFor).
    static bool fits(unsigned files, uint64_t bufferBytes, uint64_t size);
    // Buffer bytes a file of `size` takes: one byte past the size, to see a
    // file that grew, rounded to a cache line.
    static uint64_t bufferFor(uint64_t size);

    // Reads and hashes `files` (at most kRingFiles, their buffers within
    // kRingBufferBytes) in the folder `dirFd`; outcome i belongs to file i.
    void hashRound(ContentHasher& scratch, int dirFd, std::span<const RingFile> files, std::span<RingOutcome> out);

    // False once the ring failed in a way that leaves reads in flight: its
    // memory is then kept for good and the worker stops using it.
    bool usable() const { return m_ring && !m_ring->broken(); }

private:
    SmallFileRing() = default;
    struct Slot;

    std::unique_ptr<IoRing> m_ring;
    std::unique_ptr<uint8_t[]> m_buffer;
    std::unique_ptr<Slot[]> m_slots;
};

}  // namespace kelvaro::engine
