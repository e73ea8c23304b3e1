// The size sort of the duplicate scan: (size, record) keys in size order, a record's place kept among equal sizes.
#pragma once

#include <cstdint>
#include <vector>

namespace kelvaro::engine {

// A file's size and record index, for laying out the size groups.
struct SizeKey {
    uint64_t size;
    uint64_t index;
};

// Sorts keys by size, keys of equal size keeping their order (made in index
// order, they end sorted by size, then index): a least-significant-byte-first
// radix sort that skips the bytes every size shares (most sizes fit in four
// bytes), so a few linear passes instead of a comparison sort.
void sortBySize(std::vector<SizeKey>& keys);

}  // namespace kelvaro::engine
