/*
 * Asks the kernel to map a range's pages before they are written: whole 4 KiB pages inside the
 * range are populated, and prefaultForWriting first asks for huge pages over the whole 2 MiB
 * blocks inside it. madvise results are not checked.
 */
#include "platform/prefault.h"

#include <cstdint>
#include <sys/mman.h>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

namespace kelvaro::engine {

void populateForWriting(void* begin, size_t bytes) {
    constexpr uintptr_t kPage = 4096;
    const uintptr_t start = reinterpret_cast<uintptr_t>(begin);
    // Start rounds up and end rounds down, so only pages wholly inside are touched. Example:
    // 0x1010 with 0x3000 bytes gives the one span 0x2000 to 0x4000.
    const uintptr_t pageStart = (start + kPage - 1) & ~(kPage - 1);
    const uintptr_t pageEnd = (start + bytes) & ~(kPage - 1);
    if (begin != nullptr && pageEnd > pageStart) {
        ::madvise(reinterpret_cast<void*>(pageStart), pageEnd - pageStart, MADV_POPULATE_WRITE);
    }
}

void prefaultForWriting(void* begin, size_t bytes) {
    if (begin == nullptr || bytes < kPrefaultFromBytes) return;
    constexpr uintptr_t kHuge = uintptr_t(2) << 20;
    const uintptr_t start = reinterpret_cast<uintptr_t>(begin);
    const uintptr_t end = start + bytes;
    // Huge pages only where one fits whole inside the range: the memory
    // around it belongs to other allocations.
    const uintptr_t hugeStart = (start + kHuge - 1) & ~(kHuge - 1);
    const uintptr_t hugeEnd = end & ~(kHuge - 1);
    if (hugeEnd > hugeStart) {
        ::madvise(reinterpret_cast<void*>(hugeStart), hugeEnd - hugeStart, MADV_HUGEPAGE);
    }
    populateForWriting(begin, bytes);
}

}  // namespace kelvaro::engine
