// Building the disk-space tree: folder order and shape, skipped records,
// types, roll-ups and the largest files; and the bounded largest-items heap.
#include "space/space_tree.h"

#include "core/byte_paths.h"
#include "space/file_types.h"
#include "space/space_tree_build.h"
#include "space/volume.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace kelvaro::engine::space {
namespace {

// Weaker: fewer bytes, or equal bytes and the larger id.
bool weaker(const LargestItem& a, const LargestItem& b) {
    // Ties make the larger id weaker, so among equal sizes the lower ids are the ones kept.
    return a.bytes < b.bytes || (a.bytes == b.bytes && a.id > b.id);
}

}  // namespace

// Keeps up to `capacity` items in a min-heap whose root is the weakest kept item; a capacity of 0
// ignores every offer.
void offerLargest(LargestHeap& heap, uint64_t bytes, uint64_t id) {
    if (heap.capacity == 0) return;
    LargestItem* items = heap.items.data();
    if (heap.count < heap.capacity) {
        uint64_t i = heap.count++;
        items[i] = {bytes, id};
        while (i > 0) {
            uint64_t parent = (i - 1) / 2;
            const LargestItem& p = items[parent];
            // Sifts up while the new item is weaker than its parent, keeping the weakest item at
            // the root.
            if (bytes > p.bytes || (bytes == p.bytes && id <= p.id)) break;
            std::swap(items[i], items[parent]);
            i = parent;
        }
        return;
    }
    const LargestItem& root = items[0];
    // Once the heap is full, an item no stronger than the root is dropped. Holding {5 bytes, id 1}
    // and {9, id 0}, an offer of {5, id 3} is dropped and {5, id 0} replaces the root.
    if (bytes < root.bytes || (bytes == root.bytes && id >= root.id)) return;
    items[0] = {bytes, id};
    uint64_t i = 0;
    for (;;) {
        uint64_t left = 2 * i + 1;
        uint64_t right = left + 1;
        if (left >= heap.count) break;
        uint64_t child = left;
        // Sifts down toward the weaker child, so the weakest of the three moves up.
        if (right < heap.count && weaker(items[right], items[left])) child = right;
        if (!weaker(items[child], items[i])) break;
        std::swap(items[i], items[child]);
        i = child;
    }
}

void sortLargest(std::span<LargestItem> items) {
    std::sort(items.begin(), items.end(), [](const LargestItem& a, const LargestItem& b) {
        // Strongest first: the reverse of `weaker`, so ties list lower ids first.
        return a.bytes > b.bytes || (a.bytes == b.bytes && a.id < b.id);
    });
}

namespace detail {

std::optional<std::string_view> parentPathOf(std::string_view path) { return parentFolder(path); }

// Byte order, except that "/" sorts before every other byte, which puts each folder's descendants
// right after it. "/a/b" sorts before "/a-b" even though "-" is the smaller byte, giving "/a",
// "/a/b", "/a-b".
bool folderPathLess(std::string_view a, std::string_view b) {
    const size_t common = std::min(a.size(), b.size());
    // Sibling paths share a long head: skip it eight bytes at a time.
    size_t i = 0;
    for (; i + 8 <= common; i += 8) {
        uint64_t x;
        uint64_t y;
        std::memcpy(&x, a.data() + i, 8);
        std::memcpy(&y, b.data() + i, 8);
        // Words are only tested for equality, so byte order inside them does not matter; the byte
        // loop below finds the first differing byte.
        if (x != y) break;
    }
    for (; i < common; ++i) {
        const unsigned char x = static_cast<unsigned char>(a[i]);
        const unsigned char y = static_cast<unsigned char>(b[i]);
        if (x == y) continue;
        if (x == '/') return true;
        if (y == '/') return false;
        return x < y;
    }
    // A path that is a prefix of the other sorts first, such as "/a" before "/a/b".
    return a.size() < b.size();
}

SpaceBuildStatus buildFolders(SpaceTree& tree, std::vector<FolderInput>& folders, FolderIndex& index) {
    // Folder positions are stored as u32 below the root marker, matching the count limit in
    // SpaceView::open.
    if (folders.size() > 4294967294ull) return SpaceBuildStatus::TooManyFolders;
    std::vector<uint32_t> order(folders.size());
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(),
              [&](uint32_t a, uint32_t b) { return folderPathLess(folders[a].path, folders[b].path); });

    const uint32_t count = static_cast<uint32_t>(folders.size());
    index.reserve(count);
    for (uint32_t i = 0; i < count; ++i) index[folders[order[i]].path] = i;

    tree.folders.resize(count);
    for (uint32_t i = 0; i < count; ++i) {
        const FolderInput& input = folders[order[i]];
        SpaceFolder& folder = tree.folders[i];
        folder.path = input.path;
        if (auto parentPath = parentPathOf(input.path)) {
            // A parent is used only if its path is itself a listed folder; otherwise the folder
            // becomes a root named by its full path.
            if (auto found = index.find(*parentPath); found != index.end() && found->second < i)
                folder.parent = found->second;
        }
        if (folder.parent == kNoParent) {
            folder.name = input.path;
        } else {
            folder.name = input.path.substr(input.path.rfind('/') + 1);
        }
        // A non-zero category passes down from the parent; otherwise folderCategory computes one
        // from the path and names.
        if (folder.parent != kNoParent && tree.folders[folder.parent].category != 0) {
            folder.category = tree.folders[folder.parent].category;
        } else {
            std::string_view parentName = folder.parent == kNoParent ? std::string_view{}
                                                                     : tree.folders[folder.parent].name;
            folder.category = folderCategory(input.path, folder.name, parentName);
        }
        // Every subtree starts as just the folder itself; the backward pass below widens it.
        folder.subtreeEnd = i + 1;
        folder.skipped = input.skipped;
        folder.incomplete = input.incomplete;
        folder.incompleteBelow = input.incomplete;
        if (input.incomplete) tree.totals.incompleteDirs += 1;
    }
    // Walking backward handles every child before its parent, so a parent's end becomes its
    // furthest descendant's end. For "/a", "/a/b", "/a/b/c" the ends become 3, 3, 3, and "/a" gets
    // one child folder.
    for (uint32_t i = count; i-- > 0;) {
        const uint32_t parent = tree.folders[i].parent;
        if (parent == kNoParent) continue;
        tree.folders[parent].subtreeEnd = std::max(tree.folders[parent].subtreeEnd, tree.folders[i].subtreeEnd);
        tree.folders[parent].childFolders += 1;
    }
    return SpaceBuildStatus::Ok;
}

void buildSkipped(SpaceTree& tree, const std::vector<SkipInput>& skips, const FolderIndex& index) {
    constexpr uint8_t kPartial = 3;
    constexpr uint8_t kOtherVolume = 4;
    constexpr uint8_t kAppLibrary = 5;
    std::vector<SpaceSkipped> records;
    for (const SkipInput& skip : skips) {
        SpaceSkipped record;
        record.reason = skip.reason;
        // A reason-3 skip names a listed folder itself and carries no name; other skips attach to
        // their parent folder under their last path component, and skips with no listed folder are
        // dropped.
        if (skip.reason == kPartial) {
            auto found = index.find(skip.path);
            if (found == index.end()) continue;
            record.folder = found->second;
            record.dir = 1;
        } else {
            auto parent = parentPathOf(skip.path);
            if (!parent) continue;
            auto found = index.find(*parent);
            if (found == index.end()) continue;
            record.folder = found->second;
            record.name = skip.path.substr(skip.path.rfind('/') + 1);
            record.dir = skip.isFolder ? 1 : 0;
        }
        // Reasons 4 and 5 mark the folder as protected below; finishSpaceTree carries that up to
        // its ancestors.
        if (record.reason == kOtherVolume || record.reason == kAppLibrary)
            tree.folders[record.folder].protectedBelow = true;
        records.push_back(record);
    }
    // Sorted by folder first, which is the order SpaceView::open requires of the skipped table.
    std::sort(records.begin(), records.end(), [](const SpaceSkipped& a, const SpaceSkipped& b) {
        if (a.folder != b.folder) return a.folder < b.folder;
        if (a.reason != b.reason) return a.reason < b.reason;
        return a.name < b.name;
    });
    for (const SpaceSkipped& record : records) {
        // Reasons above 7 come only from a damaged walk; they are counted as 0.
        const uint8_t reason = record.reason < kReasonCount ? record.reason : 0;
        // Every record is counted for its reason, but only the first kSkippedPerReason of each
        // reason are stored, so counts can exceed stored records.
        if (tree.skippedByReason[reason]++ < kSkippedPerReason) tree.skipped.push_back(record);
    }
}

void finishSpaceTree(SpaceTree& tree, std::optional<std::string_view> firstRoot) {
    // Each folder's files: bytes descending, then path ascending.
    for (const SpaceFolder& folder : tree.folders) {
        // Assumes firstFile and directFiles already describe each folder's contiguous run of
        // files.
        auto begin = tree.files.begin() + static_cast<ptrdiff_t>(folder.firstFile);
        std::sort(begin, begin + folder.directFiles, [](const SpaceFile& a, const SpaceFile& b) {
            return a.bytes > b.bytes || (a.bytes == b.bytes && a.path < b.path);
        });
    }
    // Totals here cover only direct files, and saturatingAdd clamps byte sums instead of letting
    // them wrap.
    for (SpaceFile& file : tree.files) {
        SpaceFolder& folder = tree.folders[file.folder];
        file.type = fileTypeInCategory(folder.category, file.name());
        folder.files += 1;
        folder.bytes = saturatingAdd(folder.bytes, file.bytes);
        folder.logical = saturatingAdd(folder.logical, file.logical);
        folder.typeBytes[file.type] = saturatingAdd(folder.typeBytes[file.type], file.bytes);
        if (file.flags & kFileDataless) {
            folder.datalessFiles += 1;
            tree.totals.datalessLogical = saturatingAdd(tree.totals.datalessLogical, file.logical);
        }
        tree.typeFiles[file.type] += 1;
    }
    // Children have larger indexes than their parents, so walking backward completes each folder
    // before it is added to its parent. The +1 counts the child folder itself, and roots feed the
    // tree totals.
    for (size_t i = tree.folders.size(); i-- > 0;) {
        const SpaceFolder& folder = tree.folders[i];
        if (folder.parent != kNoParent) {
            SpaceFolder& parent = tree.folders[folder.parent];
            parent.files += folder.files;
            parent.dirs += folder.dirs + 1;
            parent.bytes = saturatingAdd(parent.bytes, folder.bytes);
            parent.logical = saturatingAdd(parent.logical, folder.logical);
            parent.datalessFiles = saturatingAdd(parent.datalessFiles, folder.datalessFiles);
            for (size_t t = 0; t < kTypeCount; ++t)
                parent.typeBytes[t] = saturatingAdd(parent.typeBytes[t], folder.typeBytes[t]);
            if (folder.incompleteBelow) parent.incompleteBelow = true;
            // A folder that is protected below, or whose path isSteamLibraryPath accepts, marks
            // its parent as protected below.
            if (folder.protectedBelow || isSteamLibraryPath(folder.path)) parent.protectedBelow = true;
        } else {
            tree.totals.files += folder.files;
            tree.totals.dirs += folder.dirs + 1;
            tree.totals.bytes = saturatingAdd(tree.totals.bytes, folder.bytes);
            tree.totals.logical = saturatingAdd(tree.totals.logical, folder.logical);
            tree.totals.datalessFiles += folder.datalessFiles;
        }
    }

    LargestList largest(std::min<uint64_t>(tree.files.size(), kLargestCapacity));
    // The id is the file's index, so files of equal size keep the lower indexes and the result
    // lists them first.
    for (size_t i = 0; i < tree.files.size(); ++i) largest.offer(tree.files[i].bytes, i);
    for (const LargestItem& item : largest.sorted()) tree.largest.push_back(static_cast<uint32_t>(item.id));

    // Volume figures come only from the first root and only for paths of at most 4095 bytes;
    // otherwise mount and volume fields keep their defaults.
    if (firstRoot && firstRoot->size() <= 4095) {
        if (auto volume = queryVolume(*firstRoot)) {
            tree.mount = std::move(volume->mount);
            tree.volumeTotal = volume->total;
            tree.volumeFree = volume->free;
            tree.volumeAvailable = volume->available;
        }
    }
}

}  // namespace detail
}  // namespace kelvaro::engine::space
