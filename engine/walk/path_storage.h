// Path memory of one walker worker: an arena of byte blocks whose strings never move.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace kelvaro::engine {

// Paths are appended once and referred to by string_view until the storage is
// destroyed; blocks are never reallocated, so a view stays valid when the
// storage object itself is moved. Allocation failure throws std::bad_alloc.
class PathStorage {
public:
    PathStorage() = default;
    PathStorage(PathStorage&&) noexcept = default;
    PathStorage& operator=(PathStorage&&) noexcept = default;
    PathStorage(const PathStorage&) = delete;
    PathStorage& operator=(const PathStorage&) = delete;

    // A stable copy of `bytes`.
    std::string_view copy(std::string_view bytes);
    // `folder` without one trailing "/", then "/", then `name`.
    std::string_view joinChild(std::string_view folder, std::string_view name);

    size_t bytesUsed() const { return m_total; }

private:
    char* reserve(size_t n);

    static constexpr size_t kBlockBytes = 64 * 1024;
    std::vector<std::unique_ptr<char[]>> m_blocks;
    size_t m_used = 0;      // bytes taken in the last block
    size_t m_capacity = 0;  // size of the last block
    size_t m_total = 0;
};

}  // namespace kelvaro::engine
