/*
 * Hashes a whole file while a second thread reads it ahead: readInto fills four fixed buffers in
 * rotation, and hashReadingAhead hashes them in the same rotation. Each slot passes between the
 * two threads through its `full` flag, guarded by one mutex and condition variable, so neither
 * thread touches a slot's bytes while the other owns it. A slot marked `last` (end of file or a
 * failed read) ends the reader, and the hasher stops at that slot and then joins the thread.
 */
#include "hash/read_ahead.h"

#include "platform/thread.h"

#include <array>
#include <cerrno>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <new>
#include <unistd.h>

namespace kelvaro::engine {
namespace {

// Four slots of 256 KiB: the reader fills them in turn while the hasher
// empties them in the same turn.
constexpr size_t kSlots = 4;
// Four slots of 256 KiB make one 1 MiB buffer per call, allocated once with the Ring.
constexpr size_t kSlotBytes = 256 * 1024;

struct Slot {
    size_t length = 0;
    bool full = false;  // filled by the reader, not yet hashed
    bool last = false;  // nothing follows: end of file or a failed read
    bool failed = false;
};

struct Ring {
    std::mutex mutex;
    std::condition_variable changed;
    std::array<Slot, kSlots> slots;
    bool stop = false;  // the hasher has left
    // Left uninitialised: the reader writes each byte before the hasher sees it.
    std::unique_ptr<uint8_t[]> bytes = std::make_unique_for_overwrite<uint8_t[]>(kSlots * kSlotBytes);

    uint8_t* data(size_t slot) { return bytes.get() + slot * kSlotBytes; }
};

void readInto(Ring& ring, int fd) {
    for (size_t i = 0;; i = (i + 1) % kSlots) {
        {
            std::unique_lock lock(ring.mutex);
            // Slot i is free again only once the hasher has cleared `full` on it.
            ring.changed.wait(lock, [&] { return ring.stop || !ring.slots[i].full; });
            if (ring.stop) return;
        }
        // The slot is the reader's until it is marked full.
        size_t got = 0;
        bool end = false;
        bool failed = false;
        // Short reads are retried so that every slot but the last holds exactly 256 KiB; EINTR is
        // not a failure.
        while (got < kSlotBytes) {
            const ssize_t n = ::read(fd, ring.data(i) + got, kSlotBytes - got);
            if (n < 0) {
                if (errno == EINTR) continue;
                failed = true;
                break;
            }
            if (n == 0) {
                end = true;
                break;
            }
            got += size_t(n);
        }
        {
            std::lock_guard lock(ring.mutex);
            // A failed read also sets `last`, so the hasher never waits for a slot that will not
            // come.
            ring.slots[i] = Slot{got, true, end || failed, failed};
        }
        ring.changed.notify_all();
        if (end || failed) return;
    }
}

}  // namespace

EngineError hashReadingAhead(ContentHasher& hasher, int fd, bool& started) {
    started = false;
    std::unique_ptr<Ring> made;
    try {
        made = std::make_unique<Ring>();
    } catch (const std::bad_alloc&) {
        // With `started` still false the caller knows nothing was read and can hash another way.
        return EngineError::None;
    }
    Ring& ring = *made;
    Thread reader;
    started = reader.start([&ring, fd] { readInto(ring, fd); });
    if (!started) return EngineError::None;
    EngineError result = EngineError::None;
    for (size_t i = 0;; i = (i + 1) % kSlots) {
        Slot slot;
        {
            std::unique_lock lock(ring.mutex);
            ring.changed.wait(lock, [&] { return ring.slots[i].full; });
            slot = ring.slots[i];
        }
        if (slot.failed) {
            result = EngineError::ReadFailed;
            break;
        }
        hasher.update(ring.data(i), slot.length);
        if (slot.last) break;
        {
            std::lock_guard lock(ring.mutex);
            ring.slots[i].full = false;
        }
        ring.changed.notify_all();
    }
    {
        std::lock_guard lock(ring.mutex);
        ring.stop = true;
    }
    ring.changed.notify_all();
    reader.join();
    return result;
}

}  // namespace kelvaro::engine
