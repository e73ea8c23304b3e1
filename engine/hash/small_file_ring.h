// Small files of one folder read through the ring: their opens in one submit, then each one's status, read and close in a second.
//
// A full digest of a file of up to kRingFileBytes is one open, one status,
// one read and one close. Done one call at a time that is four entries into
// the kernel per file, more than the hashing costs; through the ring it is two
// per round of up to kRingFiles files. The ring settles only a file that reads
// cleanly to its end: a regular file whose read stopped short exactly at the
// size its descriptor reported. Everything else (an open or read that failed,
// a file that grew, changed its kind or ended early) is left to the plain path,
// which then gives the same answer it always gave.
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
