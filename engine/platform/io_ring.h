// A small io_uring ring: many file operations handed to the kernel in one system call.
//
// The hash stage opens, inspects, reads and closes dozens of small files per
// folder. One call per operation costs more than the work itself on many
// machines (a virtual machine pays for every entry into the kernel), so the
// operations are written into the ring's shared queue and submitted together.
// A ring belongs to one thread. Where the kernel has no io_uring or refuses
// it (an old kernel, a sandbox), `IoRing::open` gives none and callers keep to
// plain calls.
#pragma once

#include <cstdint>
#include <linux/io_uring.h>
#include <memory>

namespace kelvaro::engine {

class IoRing {
public:
    // A ring of at least `entries` submission slots (a power of two is best),
    // or none.
    static std::unique_ptr<IoRing> open(unsigned entries);
    ~IoRing();
    IoRing(const IoRing&) = delete;
    IoRing& operator=(const IoRing&) = delete;

    // Gives the ring `count` empty slots of its own for descriptors that
    // operations open into and close from (IOSQE_FIXED_FILE), so that they
    // never enter the process's descriptor table. False where refused.
    bool registerFileSlots(unsigned count);

    // Slots that can be prepared before a submit.
    unsigned capacity() const { return m_entries; }

    // The next submission slot, zeroed, with `userData` set; none when every
    // slot is prepared and not yet submitted.
    io_uring_sqe* prepare(uint64_t userData);

    // Submits every prepared slot and waits until each one the kernel took
    // has its result ready. Returns how many it took: fewer than prepared
    // only when it refused the rest, which are dropped and never complete.
    // When the wait itself fails, the ring is `broken()`: operations may still
    // be in flight, so their owner keeps their buffers alive for good and stops
    // using the ring.
    unsigned submitAndWait();
    bool broken() const { return m_broken; }

    // Hands every ready result to `take(userData, result)` and frees its place.
    template <typename Take>
    unsigned takeCompletions(Take&& take) {
        unsigned taken = 0;
        unsigned head = loadHead();
        const unsigned tail = loadCompletionTail();
        while (head != tail) {
            const io_uring_cqe& c = m_cqes[head & m_cqMask];
            take(c.user_data, c.res);
            ++head;
            ++taken;
        }
        storeHead(head);
        return taken;
    }

private:
    IoRing() = default;
    unsigned loadHead() const;
    unsigned loadCompletionTail() const;
    void storeHead(unsigned head);

    int m_fd = -1;
    unsigned m_entries = 0;
    unsigned m_prepared = 0;  // prepared since the last submit
    bool m_broken = false;
    void* m_sqMap = nullptr;
    size_t m_sqMapBytes = 0;
    void* m_cqMap = nullptr;  // the same mapping as m_sqMap on current kernels
    size_t m_cqMapBytes = 0;
    io_uring_sqe* m_sqes = nullptr;
    size_t m_sqesBytes = 0;
    unsigned* m_sqTail = nullptr;
    unsigned* m_sqArray = nullptr;
    unsigned m_sqMask = 0;
    unsigned* m_cqHead = nullptr;
    unsigned* m_cqTail = nullptr;
    unsigned m_cqMask = 0;
    io_uring_cqe* m_cqes = nullptr;
};

// Tests switch the ring off for this process to run the plain path.
void setIoRingAllowed(bool allowed);
bool ioRingAllowed();

}  // namespace kelvaro::engine
