#include "platform/prefault.h"

#include <cstdint>
#include <sys/mman.h>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

namespace kelvaro::engine {

void prefaultForWriting(void* begin, size_t bytes) {
    if (begin == nullptr || bytes < kPrefaultFromBytes) return;
    constexpr uintptr_t kPage = 4096;
    constexpr uintptr_t kHuge = uintptr_t(2) << 20;
    const uintptr_t start = reinterpret_cast<uintptr_t>(begin);
    const uintptr_t end = start + bytes;
    // Only whole pages inside the range: the pages at its edges may hold
    // other data of the allocator's, which must not be touched.
    const uintptr_t hugeStart = (start + kHuge - 1) & ~(kHuge - 1);
    const uintptr_t hugeEnd = end & ~(kHuge - 1);
    if (hugeEnd > hugeStart) {
        ::madvise(reinterpret_cast<void*>(hugeStart), hugeEnd - hugeStart, MADV_HUGEPAGE);
    }
    const uintptr_t pageStart = (start + kPage - 1) & ~(kPage - 1);
    const uintptr_t pageEnd = end & ~(kPage - 1);
    if (pageEnd > pageStart) {
        ::madvise(reinterpret_cast<void*>(pageStart), pageEnd - pageStart, MADV_POPULATE_WRITE);
    }
}

}  // namespace kelvaro::engine
