#include "hash/small_file_ring.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvaro::engine {
namespace {

enum Op : uint64_t { OpOpen = 0, OpStatus = 1, OpRead = 2, OpClose = 3 };

constexpr uint64_t tag(unsigned file, Op op) { return (uint64_t(file) << 2) | op; }

// Results not yet delivered (an operation the kernel did not take).
constexpr int kNoResult = 1 << 30;

constexpr unsigned kRingEntries = 4 * kRingFiles;

}  // namespace

struct SmallFileRing::Slot {
    char name[256];
    int fd = -1;
    int opened = kNoResult;
    int status = kNoResult;
    int read = kNoResult;
    int closed = kNoResult;
    uint64_t offset = 0;
    uint64_t capacity = 0;
    struct statx facts {};
};

std::unique_ptr<SmallFileRing> SmallFileRing::open() {
    std::unique_ptr<IoRing> ring = IoRing::open(kRingEntries);
    if (!ring) return nullptr;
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
    return files < kRingFiles && size <= kRingFileBytes && bufferBytes + bufferFor(size) <= kRingBufferBytes;
}

void SmallFileRing::hashRound(ContentHasher& scratch, int dirFd, std::span<const RingFile> files,
                              std::span<RingOutcome> out) {
    const unsigned n = unsigned(std::min<size_t>({files.size(), out.size(), kRingFiles}));
    for (unsigned i = 0; i < n; ++i) out[i] = RingOutcome{};
    if (!usable()) return;

    // Opens, with the plain path's flags: a file swapped for a pipe must not
    // block the open.
    uint64_t offset = 0;
    unsigned prepared = 0;
    for (unsigned i = 0; i < n; ++i) {
        Slot& s = m_slots[i];
        s = Slot{};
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
        io_uring_sqe* sqe = m_ring->prepare(tag(i, OpOpen));
        sqe->opcode = IORING_OP_OPENAT;
        sqe->fd = dirFd;
        sqe->addr = reinterpret_cast<uint64_t>(s.name);
        sqe->open_flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
        ++prepared;
    }
    if (prepared == 0) return;
    m_ring->submitAndWait();
    m_ring->takeCompletions([&](uint64_t data, int result) {
        if ((data & 3) == OpOpen) m_slots[data >> 2].opened = result;
    });
    if (m_ring->broken()) return;

    // Each open file: its status, its read and its close, linked so that the
    // close runs whatever the two before it did.
    unsigned expected = 0;
    for (unsigned i = 0; i < n; ++i) {
        Slot& s = m_slots[i];
        if (s.opened == kNoResult || s.opened < 0) continue;
        s.fd = s.opened;
        io_uring_sqe* status = m_ring->prepare(tag(i, OpStatus));
        status->opcode = IORING_OP_STATX;
        status->fd = s.fd;
        status->addr = reinterpret_cast<uint64_t>("");
        status->statx_flags = AT_EMPTY_PATH;
        status->len = STATX_TYPE | STATX_SIZE;
        status->off = reinterpret_cast<uint64_t>(&s.facts);
        status->flags = IOSQE_IO_HARDLINK;
        io_uring_sqe* read = m_ring->prepare(tag(i, OpRead));
        read->opcode = IORING_OP_READ;
        read->fd = s.fd;
        read->addr = reinterpret_cast<uint64_t>(m_buffer.get() + s.offset);
        read->len = uint32_t(s.capacity);
        read->off = 0;
        read->flags = IOSQE_IO_HARDLINK;
        io_uring_sqe* close = m_ring->prepare(tag(i, OpClose));
        close->opcode = IORING_OP_CLOSE;
        close->fd = s.fd;
        expected += 3;
    }
    if (expected == 0) return;
    m_ring->submitAndWait();
    m_ring->takeCompletions([&](uint64_t data, int result) {
        Slot& s = m_slots[data >> 2];
        switch (data & 3) {
            case OpStatus: s.status = result; break;
            case OpRead: s.read = result; break;
            case OpClose: s.closed = result; break;
            default: break;
        }
    });
    if (m_ring->broken()) return;  // descriptors may still be in use: left open

    for (unsigned i = 0; i < n; ++i) {
        Slot& s = m_slots[i];
        if (s.fd < 0) continue;
        // A close the kernel never took: the descriptor is still ours.
        if (s.closed == kNoResult) ::close(s.fd);
        const bool regular = s.status == 0 && (s.facts.stx_mask & STATX_TYPE) != 0 && S_ISREG(s.facts.stx_mode) &&
                             (s.facts.stx_mask & STATX_SIZE) != 0;
        if (!regular || s.read == kNoResult || s.read < 0) continue;
        const uint64_t got = uint64_t(s.read);
        // Short of the buffer, and exactly at the size the descriptor
        // reported: the whole file, as the plain path would have read it.
        if (got >= s.capacity || got != s.facts.stx_size) continue;
        scratch.reset();
        scratch.update(m_buffer.get() + s.offset, size_t(got));
        out[i].digest = scratch.finish();
        out[i].settled = true;
    }
}

}  // namespace kelvaro::engine
