/*
 * Hands out path bytes from fixed blocks that are never moved or resized. Both `copy` and
 * `joinChild` take their space from `reserve`. When the last block lacks room, `reserve` opens a
 * new block; otherwise it advances the offset within the last block.
 */
#include "walk/path_storage.h"

#include "platform/prefault.h"

#include <algorithm>
#include <cstring>

namespace kelvaro::engine {

char* PathStorage::reserve(size_t n) {
    // A request that does not fit abandons the rest of the current block. For example, with 100
    // bytes left and n = 200, a fresh block is opened.
    if (m_blocks.empty() || m_capacity - m_used < n) {
        // A request larger than kBlockBytes gets a block of exactly its size, so a long path is
        // never split across blocks.
        const size_t size = std::max(n, kBlockBytes);
        m_blocks.reserve(m_blocks.size() + 1);
        m_blocks.push_back(std::make_unique_for_overwrite<char[]>(size));
        // Filled from end to end: its pages are mapped in one call.
        populateForWriting(m_blocks.back().get(), size);
        m_capacity = size;
        m_used = 0;
    }
    char* out = m_blocks.back().get() + m_used;
    m_used += n;
    m_total += n;
    return out;
}

std::string_view PathStorage::copy(std::string_view bytes) {
    // Empty input takes no space and returns an empty view.
    if (bytes.empty()) return {};
    char* out = reserve(bytes.size());
    std::memcpy(out, bytes.data(), bytes.size());
    return {out, bytes.size()};
}

std::string_view PathStorage::joinChild(std::string_view folder, std::string_view name) {
    // Only one trailing slash is dropped, so the folder "/" becomes "" and the result is "/name".
    if (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
    const size_t n = folder.size() + 1 + name.size();
    char* out = reserve(n);
    std::memcpy(out, folder.data(), folder.size());
    out[folder.size()] = '/';
    std::memcpy(out + folder.size() + 1, name.data(), name.size());
    return {out, n};
}

}  // namespace kelvaro::engine
