/*
 * Maps, pre-faults and unmaps the page blocks behind FoundFileList: push_back calls addBlock when
 * the last block is full and populateSlice at each slice boundary, while drain and clear give
 * blocks back through unmap, which skips the null slots drain leaves.
 */
#include "walk/found_files.h"

#include "platform/prefault.h"

#include <new>
#include <sys/mman.h>
#include <type_traits>

namespace kelvaro::engine::detail {

static_assert(std::is_trivially_copyable_v<FoundFile>, "blocks are raw pages");
static_assert(std::is_trivially_destructible_v<FoundFile>, "blocks are unmapped without destructors");

void FoundFileList::addBlock() {
    // Reserving first means a failing vector growth throws before mmap, so a mapped block is never
    // lost.
    m_blocks.reserve(m_blocks.size() + 1);
    void* block = ::mmap(nullptr, kBlockBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) throw std::bad_alloc();
    m_blocks.push_back(static_cast<FoundFile*>(block));
    m_lastCount = 0;
}

void FoundFileList::populateSlice() {
    populateForWriting(m_blocks.back() + m_lastCount, kPerSlice * sizeof(FoundFile));
}

void FoundFileList::unmap(FoundFile* block) {
    if (block != nullptr) ::munmap(block, kBlockBytes);
}

void FoundFileList::clear() {
    for (FoundFile* block : m_blocks) unmap(block);
    std::vector<FoundFile*>().swap(m_blocks);
    m_lastCount = 0;
}

}  // namespace kelvaro::engine::detail
