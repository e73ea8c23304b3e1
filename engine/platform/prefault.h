// Memory about to be written in full, mapped in one go instead of one page fault at a time.
//
// A first write to a fresh page traps into the kernel; in a virtual machine
// each trap also exits to the host, which can cost more than filling the page.
// Large arrays that are about to be written end to end (the walk's merged
// file list) are therefore asked for as huge pages where the range allows and
// populated with one call. Nothing changes in the memory's contents; where the
// kernel refuses, the pages simply fault in as before.
#pragma once

#include <cstddef>
#include <vector>

namespace kelvaro::engine {

// Below this size a range is left to fault in page by page.
inline constexpr size_t kPrefaultFromBytes = 256u << 10;

void prefaultForWriting(void* begin, size_t bytes);

// The whole pages inside [begin, begin + bytes) mapped in one call, whatever
// the size (no huge pages): for memory that is filled a piece at a time.
void populateForWriting(void* begin, size_t bytes);

// Room for `n` values in a fresh list that is about to be filled, mapped at once.
template <typename T>
void reserveMapped(std::vector<T>& list, size_t n) {
    list.reserve(n);
    prefaultForWriting(list.data(), n * sizeof(T));
}

// A fresh list of `n` values, its memory mapped at once.
template <typename T>
void resizeMapped(std::vector<T>& list, size_t n) {
    reserveMapped(list, n);
    list.resize(n);
}

}  // namespace kelvaro::engine
