/*
 * Sets up an io_uring with raw system calls, maps its submission ring, completion ring and entry
 * array, and keeps pointers to the shared head and tail words. prepare fills slots past the
 * submission tail, submitAndWait publishes them, enters the kernel and waits for their results,
 * and takeCompletions then consumes them. The destructor unmaps whatever was mapped, so open can
 * return at any failed step.
 */
#include "platform/io_ring.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <new>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace kelvaro::engine {
namespace {

std::atomic<bool> g_allowed{true};

int setup(unsigned entries, io_uring_params& params) { return int(::syscall(__NR_io_uring_setup, entries, &params)); }

int enter(int fd, unsigned submit, unsigned wait, unsigned flags) {
    return int(::syscall(__NR_io_uring_enter, fd, submit, wait, flags, nullptr, 0));
}

void* mapRing(int fd, size_t bytes, off_t offset) {
    void* p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, fd, offset);
    return p == MAP_FAILED ? nullptr : p;
}

template <typename T>
T* at(void* base, uint32_t offset) {
    return reinterpret_cast<T*>(static_cast<char*>(base) + offset);
}

}  // namespace

void setIoRingAllowed(bool allowed) { g_allowed.store(allowed, std::memory_order_relaxed); }
bool ioRingAllowed() { return g_allowed.load(std::memory_order_relaxed); }

std::unique_ptr<IoRing> IoRing::open(unsigned entries) {
    if (!ioRingAllowed() || entries == 0) return nullptr;
    std::unique_ptr<IoRing> ring(new (std::nothrow) IoRing());
    if (!ring) return nullptr;
    // One thread submits and reaps, so the kernel may defer its completion
    // work to our own waits; older kernels refuse these flags and get none.
    io_uring_params params{};
    params.flags = IORING_SETUP_SINGLE_ISSUER | IORING_SETUP_DEFER_TASKRUN;
    int fd = setup(entries, params);
    if (fd < 0 && errno == EINVAL) {
        // Reset to zero so that no flag of the first attempt is passed again.
        params = io_uring_params{};
        fd = setup(entries, params);
    }
    if (fd < 0) return nullptr;
    ring->m_fd = fd;
    // The kernel may round the count up, so the count it granted bounds prepare.
    ring->m_entries = params.sq_entries;

    // Each ring ends with its array (indexes for submissions, entries for completions), so a
    // mapping's length is that array's offset plus its size.
    ring->m_sqMapBytes = params.sq_off.array + params.sq_entries * sizeof(unsigned);
    ring->m_cqMapBytes = params.cq_off.cqes + params.cq_entries * sizeof(io_uring_cqe);
    if (params.features & IORING_FEAT_SINGLE_MMAP) {
        // One region then holds both rings, sized for the larger; the destructor unmaps it once.
        ring->m_sqMapBytes = ring->m_cqMapBytes = std::max(ring->m_sqMapBytes, ring->m_cqMapBytes);
        ring->m_sqMap = mapRing(fd, ring->m_sqMapBytes, IORING_OFF_SQ_RING);
        if (ring->m_sqMap == nullptr) return nullptr;
        ring->m_cqMap = ring->m_sqMap;
    } else {
        ring->m_sqMap = mapRing(fd, ring->m_sqMapBytes, IORING_OFF_SQ_RING);
        if (ring->m_sqMap == nullptr) return nullptr;
        ring->m_cqMap = mapRing(fd, ring->m_cqMapBytes, IORING_OFF_CQ_RING);
        if (ring->m_cqMap == nullptr) return nullptr;
    }
    ring->m_sqesBytes = params.sq_entries * sizeof(io_uring_sqe);
    ring->m_sqes = static_cast<io_uring_sqe*>(mapRing(fd, ring->m_sqesBytes, IORING_OFF_SQES));
    if (ring->m_sqes == nullptr) return nullptr;

    ring->m_sqTail = at<unsigned>(ring->m_sqMap, params.sq_off.tail);
    ring->m_sqArray = at<unsigned>(ring->m_sqMap, params.sq_off.array);
    // Masks never change and are read once; heads and tails stay pointers because the kernel moves
    // them.
    ring->m_sqMask = *at<unsigned>(ring->m_sqMap, params.sq_off.ring_mask);
    ring->m_cqHead = at<unsigned>(ring->m_cqMap, params.cq_off.head);
    ring->m_cqTail = at<unsigned>(ring->m_cqMap, params.cq_off.tail);
    ring->m_cqMask = *at<unsigned>(ring->m_cqMap, params.cq_off.ring_mask);
    ring->m_cqes = at<io_uring_cqe>(ring->m_cqMap, params.cq_off.cqes);
    return ring;
}

IoRing::~IoRing() {
    if (m_sqes != nullptr) ::munmap(m_sqes, m_sqesBytes);
    if (m_cqMap != nullptr && m_cqMap != m_sqMap) ::munmap(m_cqMap, m_cqMapBytes);
    if (m_sqMap != nullptr) ::munmap(m_sqMap, m_sqMapBytes);
    if (m_fd >= 0) ::close(m_fd);
}

bool IoRing::registerFileSlots(unsigned count) {
    std::unique_ptr<int[]> empty(new (std::nothrow) int[count]);
    if (!empty) return false;
    for (unsigned i = 0; i < count; ++i) empty[i] = -1;
    // Every slot registered as -1 starts empty, to be filled by operations that open into it.
    return ::syscall(__NR_io_uring_register, m_fd, IORING_REGISTER_FILES, empty.get(), count) == 0;
}

io_uring_sqe* IoRing::prepare(uint64_t userData) {
    if (m_prepared >= m_entries) return nullptr;
    // Only this thread moves the submission tail; the kernel moves the head,
    // and a submit that waited for its completions has consumed every slot.
    const unsigned tail = std::atomic_ref<unsigned>(*m_sqTail).load(std::memory_order_relaxed) + m_prepared;
    const unsigned index = tail & m_sqMask;
    // Each ring position points at the entry of the same number, so position and entry slot
    // coincide.
    m_sqArray[index] = index;
    io_uring_sqe* sqe = &m_sqes[index];
    std::memset(sqe, 0, sizeof *sqe);
    sqe->user_data = userData;
    ++m_prepared;
    return sqe;
}

unsigned IoRing::submitAndWait() {
    if (m_broken) return 0;
    std::atomic_ref<unsigned> tail(*m_sqTail);
    // Results waiting but not yet taken are counted first. Example: 3 waiting and 5 submitted
    // means waiting until 8 are ready.
    const unsigned before = loadCompletionTail() - loadHead();
    // The release store makes the filled entries visible to the kernel before the tail that covers
    // them.
    tail.store(tail.load(std::memory_order_relaxed) + m_prepared, std::memory_order_release);
    unsigned toSubmit = m_prepared;
    unsigned submitted = 0;
    m_prepared = 0;
    while (toSubmit > 0) {
        const int n = enter(m_fd, toSubmit, 0, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // The kernel took none of the rest (out of memory, say). Without a
            // submission thread nothing else reads the queue, so the slots can
            // be taken back.
            tail.store(tail.load(std::memory_order_relaxed) - toSubmit, std::memory_order_release);
            break;
        }
        submitted += unsigned(n);
        toSubmit -= std::min(toSubmit, unsigned(n));
    }
    const unsigned wanted = before + submitted;
    for (;;) {
        const unsigned ready = loadCompletionTail() - loadHead();
        if (ready >= wanted) return submitted;
        // Returns once the missing number of results are ready; interrupted or busy waits go round
        // the loop again.
        const int n = enter(m_fd, 0, wanted - ready, IORING_ENTER_GETEVENTS);
        if (n < 0 && errno != EINTR && errno != EAGAIN && errno != EBUSY) {
            m_broken = true;
            return submitted;
        }
    }
}

// Only this thread writes the completion head, so a relaxed load of its own value suffices.
unsigned IoRing::loadHead() const { return std::atomic_ref<unsigned>(*m_cqHead).load(std::memory_order_relaxed); }

unsigned IoRing::loadCompletionTail() const {
    // Acquire pairs with the kernel's tail update, so entries below the tail are read complete.
    return std::atomic_ref<unsigned>(*m_cqTail).load(std::memory_order_acquire);
}

// Release tells the kernel that the entries before `head` are read and their places may be reused.
void IoRing::storeHead(unsigned head) { std::atomic_ref<unsigned>(*m_cqHead).store(head, std::memory_order_release); }

}  // namespace kelvaro::engine
