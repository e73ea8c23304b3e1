// The folder tree the folder analysis builds and the overlap search reads:
// folders with their totals and digests, each file's folder and content id,
// and the identical-folder groups.
#pragma once

#include "duplicates/folder_analysis.h"
#include "hash/digest.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kelvaro::engine::detail {

inline constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();

// X is an ancestor of Y: Y continues below X after a "/". The root "/" is the
// ancestor of every other absolute path.
inline bool isAncestor(std::string_view x, std::string_view y) {
    if (x == "/") return y.size() > 1 && y.front() == '/';
    return y.size() > x.size() + 1 && y[x.size()] == '/' && y.substr(0, x.size()) == x;
}

// Keys are digests (or hold one): eight bytes at a time is spread enough.
struct BytesHash {
    template <size_t N>
    size_t operator()(const std::array<uint8_t, N>& bytes) const noexcept {
        uint64_t h = 0xcbf29ce484222325ull;
        size_t i = 0;
        for (; i + 8 <= N; i += 8) {
            uint64_t word;
            std::memcpy(&word, bytes.data() + i, 8);
            h = (h ^ word) * 0x9E3779B97F4A7C15ull;
            h ^= h >> 29;
        }
        for (; i < N; ++i) h = (h ^ bytes[i]) * 0x100000001b3ull;
        return static_cast<size_t>(h ^ (h >> 32));
    }
};

struct FolderNode {
    std::string_view path;
    std::vector<uint32_t> children;
    std::vector<uint32_t> files;
    std::vector<uint32_t> links;
    uint64_t skippedEntries = 0;
    uint64_t fileCount = 0;
    uint64_t bytes = 0;
    int64_t newestMtime = std::numeric_limits<int64_t>::min();
    uint32_t parent = kNone;
    uint32_t ownSkipped = 0;
    uint32_t firstFile = 0;
    bool incomplete = false;
    bool inVcs = false;
    bool complete = true;
    Digest digest{};
};

struct SetGroup {
    uint64_t count = 0;
    uint32_t representative = kNone;
};

// What the analysis knows of the walked tree once its folders are totalled.
struct FolderTree {
    std::span<const WalkFile> files;
    std::vector<FolderNode> nodes;
    std::vector<uint32_t> fileFolder;    // per file: its folder, or kNone
    std::vector<uint32_t> subtreeFiles;  // file indices in pre-order of their folders
    std::vector<uint32_t> contentId;     // per file
    // Per file: one of several paths of one file (hard links); empty when the
    // walk met no such file. Sizes count such a file once per folder.
    std::vector<bool> linked;
    uint32_t sharedIds = 0;  // ids below this come from content keys
    uint32_t idCount = 0;
    std::unordered_map<Digest, SetGroup, BytesHash> groups;  // every digest shared by 2+ folders

    // The identical-folder group of a complete folder with files, if any.
    const SetGroup* groupOf(uint32_t folder) const {
        const FolderNode& node = nodes[folder];
        if (!node.complete || node.fileCount == 0) return nullptr;
        const auto it = groups.find(node.digest);
        return it == groups.end() ? nullptr : &it->second;
    }

    // The record the walk kept for a file: itself, or the first path of a
    // hard-linked file.
    uint32_t fileRecord(uint32_t file) const {
        const WalkFile& f = files[file];
        return f.isRepeat && f.repeatOf < files.size() ? static_cast<uint32_t>(f.repeatOf) : file;
    }

    bool isLinked(uint32_t file) const { return !linked.empty() && linked[file]; }

    // The files of a folder's subtree.
    std::span<const uint32_t> subtreeFilesOf(uint32_t folder) const {
        const FolderNode& node = nodes[folder];
        return std::span<const uint32_t>(subtreeFiles).subspan(node.firstFile, node.fileCount);
    }
};

}  // namespace kelvaro::engine::detail
