// The small-file ring: a round of one folder's small files opened, read and closed in one submit, then hashed together.
#include "hash/small_file_ring.h"

#include "hash/batched_digests.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <new>

namespace kelvaro::engine {
namespace {

enum Op : uint64_t { OpOpen = 0, OpRead = 1, OpClose = 2 };

constexpr uint64_t tag(unsigned file, Op op) { return (uint64_t(file) << 2) | op; }

// Results not yet delivered (an operation the kernel did not take).
constexpr int kNoResult = 1 << 30;

constexpr unsigned kRingEntries = 4 * kRingFiles;

}  // namespace

struct SmallFileRing::Slot {
    char name[256];
    int opened = kNoResult;
    int read = kNoResult;
    uint64_t offset = 0;
    uint64_t capacity = 0;
};

std::unique_ptr<SmallFileRing> SmallFileRing::open() {
    std::unique_ptr<IoRing> ring = IoRing::open(kRingEntries);
    if (!ring || !ring->registerFileSlots(kRingFiles)) return nullptr;
    std::unique_ptr<SmallFileRing> self(new (std::nothrow) SmallFileRing());
    if (!self) return nullptr;
    self->m_buffer.reset(new (std::nothrow) uint8_t[kRingBufferBytes]);
    self->m_slots.reset(new (std::nothrow) Slot[kRingFiles]);
    if (!self->m_buffer || !self->m_slots) return nullptr;
    self->m_ring = std::move(ring);
    return self;
}

SmallFileRing::~SmallFileRing() {
    if (m_ring && m_ring->broken()) {
        // Reads may still land in these: they outlive the ring on purpose.
        (void)m_ring.release();
        (void)m_buffer.release();
        (void)m_slots.release();
    }
}

uint64_t SmallFileRing::bufferFor(uint64_t size) { return (size + 1 + 63) & ~uint64_t(63); }

bool SmallFileRing::fits(unsigned files, uint64_t bufferBytes, uint64_t size) {
    return files < kRingFiles && takes(size) && bufferBytes + bufferFor(size) <= kRingBufferBytes;
}

void SmallFileRing::hashRound(ContentHasher& scratch, int dirFd, std::span<const RingFile> files,
                              std::span<RingOutcome> out) {
    const unsigned n = unsigned(std::min<size_t>({files.size(), out.size(), kRingFiles}));
    for (unsigned i = 0; i < n; ++i) out[i] = RingOutcome{};
    if (!usable()) return;
    // Three operations per file; files past the ring's room are left over.
    const unsigned room = m_ring->capacity() / 3;

    // File i is opened into the ring's slot i, read from there and closed,
    // one chain per file: a failed open cancels its read and close, and the
    // close runs whatever the read did. The open is non-blocking as on the
    // plain path, so a file swapped for a pipe cannot block it.
    uint64_t offset = 0;
    unsigned prepared = 0;
    for (unsigned i = 0; i < n; ++i) {
        Slot& s = m_slots[i];
        s = Slot{};
        if (prepared == room) continue;
        const std::string_view name = files[i].name;
        const uint64_t need = bufferFor(files[i].size);
        if (name.empty() || name.size() >= sizeof s.name || std::memchr(name.data(), 0, name.size()) != nullptr ||
            offset + need > kRingBufferBytes) {
            continue;
        }
        std::memcpy(s.name, name.data(), name.size());
        s.name[name.size()] = '\0';
        s.offset = offset;
        s.capacity = need;
        offset += need;
        io_uring_sqe* open = m_ring->prepare(tag(i, OpOpen));
        open->opcode = IORING_OP_OPENAT;
        open->fd = dirFd;
        open->addr = reinterpret_cast<uint64_t>(s.name);
        open->open_flags = O_RDONLY | O_NONBLOCK;
        open->file_index = i + 1;
        open->flags = IOSQE_IO_LINK;
        io_uring_sqe* read = m_ring->prepare(tag(i, OpRead));
        read->opcode = IORING_OP_READ;
        read->fd = int(i);
        read->addr = reinterpret_cast<uint64_t>(m_buffer.get() + s.offset);
        read->len = uint32_t(s.capacity);
        read->off = 0;
        read->flags = IOSQE_FIXED_FILE | IOSQE_IO_HARDLINK;
        io_uring_sqe* close = m_ring->prepare(tag(i, OpClose));
        close->opcode = IORING_OP_CLOSE;
        close->file_index = i + 1;
        ++prepared;
    }
    if (prepared == 0) return;
    m_ring->submitAndWait();
    m_ring->takeCompletions([&](uint64_t data, int result) {
        Slot& s = m_slots[data >> 2];
        if ((data & 3) == OpOpen) s.opened = result;
        if ((data & 3) == OpRead) s.read = result;
    });
    if (m_ring->broken()) return;

    std::span<const uint8_t> read[kRingFiles];
    Digest digests[kRingFiles];
    unsigned settled[kRingFiles];
    unsigned count = 0;
    for (unsigned i = 0; i < n; ++i) {
        const Slot& s = m_slots[i];
        if (s.opened != 0 || s.read == kNoResult || s.read < 0) continue;
        const uint64_t got = uint64_t(s.read);
        // Short of the buffer, and exactly the size the walk saw: a regular
        // file read to its end, the bytes the plain path would have read. A
        // file that grew fills the buffer; one that shrank, or anything else
        // (a folder fails its read, a pipe gives what it holds), ends
        // elsewhere, and the plain path decides.
        if (got >= s.capacity || got != files[i].size) continue;
        read[count] = std::span<const uint8_t>(m_buffer.get() + s.offset, size_t(got));
        settled[count++] = i;
    }
    if (scratch.algorithm() == DigestAlgorithm::Blake3) {
        blake3Batch(std::span(read, count), std::span(digests, count));
    } else {
        for (unsigned j = 0; j < count; ++j) {
            scratch.reset();
            scratch.update(read[j].data(), read[j].size());
            digests[j] = scratch.finish();
        }
    }
    for (unsigned j = 0; j < count; ++j) {
        out[settled[j]].digest = digests[j];
        out[settled[j]].settled = true;
    }
}

}  // namespace kelvaro::engine
