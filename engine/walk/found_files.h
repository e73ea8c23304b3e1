// A walker worker's list of file records: fixed blocks of pages mapped straight
// from the system, so that the list never copies itself to grow, holds no
// growth slack in memory (pages not yet written are not resident), and gives
// each block back the moment it has been merged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kelvaro::engine::detail {

// A worker's compact file record; it becomes a WalkFile when the worker is merged.
struct FoundFile {
    std::string_view path;
    uint64_t size = 0;
    uint64_t inode = 0;
    uint64_t device = 0;
    int64_t mtime = 0;
    uint64_t allocated = 0;
    uint32_t linkCount = 0;
};

class FoundFileList {
public:
    FoundFileList() = default;
    FoundFileList(const FoundFileList&) = delete;
    FoundFileList& operator=(const FoundFileList&) = delete;
    ~FoundFileList() { clear(); }

    // Throws std::bad_alloc when no block can be mapped.
    void push_back(const FoundFile& file) {
        if (m_blocks.empty() || m_lastCount == kPerBlock) addBlock();
        if (m_lastCount % kPerSlice == 0) populateSlice();
        m_blocks.back()[m_lastCount++] = file;
    }
    size_t size() const { return m_blocks.empty() ? 0 : (m_blocks.size() - 1) * kPerBlock + m_lastCount; }

    // Calls `take` with every record in order, unmapping each block once it
    // has been read; the list is empty afterwards, also when `take` throws.
    template <typename Take>
    void drain(Take&& take) {
        struct ClearOnExit {
            FoundFileList& list;
            ~ClearOnExit() { list.clear(); }
        } clearOnExit{*this};
        for (size_t b = 0; b < m_blocks.size(); ++b) {
            const size_t count = b + 1 == m_blocks.size() ? m_lastCount : kPerBlock;
            for (size_t i = 0; i < count; ++i) take(m_blocks[b][i]);
            unmap(m_blocks[b]);
            m_blocks[b] = nullptr;
        }
    }

    void clear();

private:
    static constexpr size_t kBlockBytes = 256 * 1024;
    static constexpr size_t kPerBlock = kBlockBytes / sizeof(FoundFile);
    // A block's pages are mapped a slice ahead, in one call per slice.
    static constexpr size_t kPerSlice = kPerBlock / 4;

    void addBlock();
    void populateSlice();
    static void unmap(FoundFile* block);

    std::vector<FoundFile*> m_blocks;
    size_t m_lastCount = 0;  // records in the last block
};

}  // namespace kelvaro::engine::detail
