// The disk-space tree of one finished walk: folders in pre-order with subtree
// totals, files grouped by folder, the largest files, skipped entries and the
// volume's figures, ready to be written as the disk-space section.
#pragma once

#include <array>
#include "core/saturating.h"

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro::engine::space {

inline constexpr uint32_t kNoParent = 0xFFFFFFFFu;
inline constexpr size_t kTypeCount = 7;
inline constexpr size_t kReasonCount = 8;
inline constexpr uint64_t kLargestCapacity = 1000;
inline constexpr uint64_t kSkippedPerReason = 1000;

enum FileType : uint8_t { Media = 0, Documents, Code, Archives, Applications, System, Other };

// Folder flag bits as stored in the section.
inline constexpr uint32_t kFolderIncomplete = 1u << 0;
inline constexpr uint32_t kFolderIncompleteBelow = 1u << 1;
inline constexpr uint32_t kFolderProtectedBelow = 1u << 2;
// File flag bits as stored in the section.
inline constexpr uint8_t kFileDataless = 1u << 0;
inline constexpr uint8_t kFileHardLinked = 1u << 1;

struct SpaceFolder {
    std::string_view path;  // borrowed from the walk
    std::string_view name;  // the whole path for a root, else the last component
    uint64_t firstFile = 0;
    uint64_t files = 0;
    uint64_t dirs = 0;
    uint64_t bytes = 0;
    uint64_t logical = 0;
    uint64_t datalessFiles = 0;
    std::array<uint64_t, kTypeCount> typeBytes{};
    uint32_t parent = kNoParent;
    uint32_t subtreeEnd = 0;
    uint32_t childFolders = 0;
    uint32_t directFiles = 0;
    uint32_t skipped = 0;
    uint8_t category = 0;  // 0 none, 1 applications, 2 code, 3 system
    bool incomplete = false;
    bool incompleteBelow = false;
    bool protectedBelow = false;

    uint32_t flags() const {
        return (incomplete ? kFolderIncomplete : 0) | (incompleteBelow ? kFolderIncompleteBelow : 0) |
               (protectedBelow ? kFolderProtectedBelow : 0);
    }
};

struct SpaceFile {
    std::string_view path;  // borrowed from the walk
    uint64_t bytes = 0;
    uint64_t logical = 0;
    int64_t mtime = 0;
    uint32_t folder = 0;
    uint8_t type = Other;
    uint8_t flags = 0;

    std::string_view name() const {
        const void* slash = path.empty() ? nullptr : ::memrchr(path.data(), '/', path.size());
        if (slash == nullptr) return path;
        return path.substr(static_cast<size_t>(static_cast<const char*>(slash) - path.data()) + 1);
    }
};

struct SpaceSkipped {
    std::string_view name;  // empty for reason partial
    uint32_t folder = 0;
    uint8_t reason = 0;
    uint8_t dir = 0;
};

struct SpaceTotals {
    uint64_t files = 0;
    uint64_t dirs = 0;
    uint64_t bytes = 0;
    uint64_t logical = 0;
    uint64_t datalessFiles = 0;
    uint64_t datalessLogical = 0;
    uint64_t hardLinks = 0;
    uint64_t excluded = 0;
    uint64_t errors = 0;
    uint64_t incompleteDirs = 0;
};

struct SpaceTree {
    std::vector<SpaceFolder> folders;   // pre-order
    std::vector<SpaceFile> files;       // file-table order
    std::vector<uint32_t> largest;      // file-table positions, largest first
    std::vector<SpaceSkipped> skipped;  // ordered and capped per reason
    std::array<uint64_t, kReasonCount> skippedByReason{};
    SpaceTotals totals;
    std::array<uint64_t, kTypeCount> typeFiles{};
    std::string mount;  // empty when the volume could not be queried
    uint64_t volumeTotal = 0;
    uint64_t volumeFree = 0;
    uint64_t volumeAvailable = 0;
};

// The bounded heap that keeps the N strongest (bytes, id) pairs: more bytes is
// stronger, equal bytes go to the smaller id. The items stay in heap order.
struct LargestItem {
    uint64_t bytes;
    uint64_t id;
};

struct LargestHeap {
    std::span<LargestItem> items;  // room for `capacity` items, owned by the caller
    uint64_t capacity = 0;
    uint64_t count = 0;
};

void offerLargest(LargestHeap& heap, uint64_t bytes, uint64_t id);

// Sorts kept items strongest first (bytes descending, id ascending).
void sortLargest(std::span<LargestItem> items);

// A bounded list that owns its storage.
class LargestList {
public:
    explicit LargestList(uint64_t capacity) : m_items(capacity) {
        m_heap.items = m_items;
        m_heap.capacity = capacity;
    }
    LargestList(const LargestList&) = delete;
    LargestList& operator=(const LargestList&) = delete;
    void offer(uint64_t bytes, uint64_t id) { offerLargest(m_heap, bytes, id); }
    // The kept items, strongest first.
    std::span<LargestItem> sorted() {
        std::span<LargestItem> kept(m_items.data(), m_heap.count);
        sortLargest(kept);
        return kept;
    }
    uint64_t count() const { return m_heap.count; }

private:
    std::vector<LargestItem> m_items;
    LargestHeap m_heap;
};

}  // namespace kelvaro::engine::space
