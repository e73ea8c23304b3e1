// buildSpaceTree: turns the lists of one finished folder-tree walk into the
// disk-space tree. Generic over the walker's record types, which only need the
// fields named below (`path` convertible to std::string_view).
#pragma once

#include "space/space_tree.h"

#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kelvaro::engine::space {

enum class SpaceBuildStatus { Ok, TooManyFolders, TooManyFiles };

namespace detail {

struct FolderInput {
    std::string_view path;
    uint32_t skipped;
    bool incomplete;
};

struct SkipInput {
    std::string_view path;
    uint8_t reason;
    bool isFolder;
};

using FolderIndex = std::unordered_map<std::string_view, uint32_t>;

// The parent folder path of a path, or nothing for "", "/" and paths without "/".
std::optional<std::string_view> parentPathOf(std::string_view path);

// Folder-path order: bytewise with "/" below every other byte, a prefix first.
bool folderPathLess(std::string_view a, std::string_view b);

// Steps that need no walk record types: folder order, parents, categories,
// flags and subtree ends; then the skipped records. Fills `index`.
SpaceBuildStatus buildFolders(SpaceTree& tree, std::vector<FolderInput>& folders, FolderIndex& index);
void buildSkipped(SpaceTree& tree, const std::vector<SkipInput>& skips, const FolderIndex& index);

// After the files are placed: sorts each folder's files, assigns types and
// totals, rolls them up, picks the largest files and queries the volume.
void finishSpaceTree(SpaceTree& tree, std::optional<std::string_view> firstRoot);

}  // namespace detail

// `files` records: path, size, allocated, mtime, linkCount, isRepeat, dataless.
// `folders` records: path, skipped, incomplete. `skips` records: path, reason,
// isFolder. The tree borrows the path bytes, which must outlive it. Throws
// std::bad_alloc when memory runs out; `tree` is then left empty.
template <class Files, class Folders, class Skips>
SpaceBuildStatus buildSpaceTree(const Files& files, const Folders& folders, const Skips& skips, uint64_t excluded,
                                uint64_t errors, std::optional<std::string_view> firstRoot, SpaceTree& tree) {
    tree = SpaceTree{};
    if (static_cast<uint64_t>(std::size(folders)) > 4294967294ull) return SpaceBuildStatus::TooManyFolders;
    try {
        std::vector<detail::FolderInput> folderInput;
        folderInput.reserve(std::size(folders));
        for (const auto& folder : folders)
            folderInput.push_back({std::string_view(folder.path), static_cast<uint32_t>(folder.skipped),
                                   static_cast<bool>(folder.incomplete)});
        detail::FolderIndex index;
        if (auto status = detail::buildFolders(tree, folderInput, index); status != SpaceBuildStatus::Ok) {
            tree = SpaceTree{};
            return status;
        }
        folderInput = {};
        if (!tree.folders.empty()) {
            std::vector<detail::SkipInput> skipInput;
            skipInput.reserve(std::size(skips));
            for (const auto& skip : skips)
                skipInput.push_back(
                    {std::string_view(skip.path), static_cast<uint8_t>(skip.reason), static_cast<bool>(skip.isFolder)});
            detail::buildSkipped(tree, skipInput, index);
        }
        tree.totals.excluded = excluded;
        tree.totals.errors = errors;

        // Counting pass: which folder holds each file, and how many each holds.
        constexpr uint32_t kDropped = 0xFFFFFFFFu;
        std::vector<uint32_t> holder;
        holder.reserve(std::size(files));
        uint64_t placed = 0;
        // A walk records the files of one folder one after another: the last
        // parent looked up usually answers the next file too.
        std::string_view lastParent;
        uint32_t lastFolder = kDropped;
        for (const auto& file : files) {
            uint32_t folder = kDropped;
            if (file.isRepeat) {
                tree.totals.hardLinks += 1;
            } else if (auto parent = detail::parentPathOf(std::string_view(file.path))) {
                if (lastFolder == kDropped || *parent != lastParent) {
                    auto found = index.find(*parent);
                    lastFolder = found == index.end() ? kDropped : found->second;
                    lastParent = *parent;
                }
                if (lastFolder != kDropped) {
                    folder = lastFolder;
                    tree.folders[folder].directFiles += 1;
                    if (++placed >= 4294967295ull) {
                        tree = SpaceTree{};
                        return SpaceBuildStatus::TooManyFiles;
                    }
                }
            }
            holder.push_back(folder);
        }
        index = {};

        // Each folder's range starts at the running sum of the counts before it.
        std::vector<uint64_t> cursor(tree.folders.size());
        uint64_t running = 0;
        for (size_t i = 0; i < tree.folders.size(); ++i) {
            tree.folders[i].firstFile = running;
            cursor[i] = running;
            running += tree.folders[i].directFiles;
        }
        tree.files.resize(placed);
        size_t position = 0;
        for (const auto& file : files) {
            uint32_t folder = holder[position++];
            if (folder == kDropped) continue;
            SpaceFile& slot = tree.files[cursor[folder]++];
            slot.path = std::string_view(file.path);
            const uint64_t size = static_cast<uint64_t>(file.size);
            const uint64_t allocated = static_cast<uint64_t>(file.allocated);
            slot.bytes = allocated != 0 ? allocated : (file.dataless ? 0 : size);
            slot.logical = size;
            slot.mtime = static_cast<int64_t>(file.mtime);
            slot.folder = folder;
            slot.flags = static_cast<uint8_t>((file.dataless ? kFileDataless : 0) |
                                              (file.linkCount >= 2 ? kFileHardLinked : 0));
        }
        holder = {};
        cursor = {};
        detail::finishSpaceTree(tree, firstRoot);
        return SpaceBuildStatus::Ok;
    } catch (...) {
        tree = SpaceTree{};
        throw;
    }
}

}  // namespace kelvaro::engine::space
