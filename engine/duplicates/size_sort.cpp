// The size sort: a stable radix sort of (size, record) keys on the bytes in which the sizes differ.
#include "duplicates/size_sort.h"

#include "platform/prefault.h"

#include <cstddef>

namespace kelvaro::engine {

void sortBySize(std::vector<SizeKey>& keys) {
    const size_t n = keys.size();
    if (n < 2) return;
    std::vector<SizeKey> other;
    resizeMapped(other, n);
    uint64_t differing = 0;
    for (const SizeKey& k : keys) differing |= k.size ^ keys[0].size;
    for (unsigned shift = 0; shift < 64 && (differing >> shift) != 0; shift += 8) {
        if (((differing >> shift) & 0xff) == 0) continue;
        size_t start[257] = {};
        for (const SizeKey& k : keys) ++start[((k.size >> shift) & 0xff) + 1];
        for (size_t d = 1; d < 257; ++d) start[d] += start[d - 1];
        for (const SizeKey& k : keys) other[start[(k.size >> shift) & 0xff]++] = k;
        keys.swap(other);
    }
}

}  // namespace kelvaro::engine
