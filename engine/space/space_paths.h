// Addressing inside a disk-space section: full paths of folders and files,
// finding a path, and the errors the disk-space queries report.
#pragma once

#include "space/space_section.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvaro::engine::space {

// Why a disk-space query stops. Exhausted memory is std::bad_alloc.
enum class SpaceFault : uint8_t {
    NotFound,   // "that folder is not in these results (or was removed)"
    Corrupted,  // a record or name outside its table or pool
    Invalid,    // a parent chain longer than the node count
};

struct SpaceQueryFailure {
    SpaceFault fault;
};

[[noreturn]] inline void fail(SpaceFault fault) { throw SpaceQueryFailure{fault}; }

// Node `index` (checked against the node count).
NodeRecord nodeAt(const SpaceView& view, uint64_t index);
// File `index` (checked against the file count).
FileRecord fileAt(const SpaceView& view, uint64_t index);
// The name of a node or file, checked against the pool.
std::string_view nodeName(const SpaceView& view, const NodeRecord& node);
std::string_view fileName(const SpaceView& view, const FileRecord& file);

// Appends "/" unless the path is empty or ends with "/", then the name.
void appendPathPart(std::string& path, std::string_view name);

// The full path of a folder (its root's name, then each name below it).
std::string spaceDirPath(const SpaceView& view, uint64_t node);
// The full path of a file: its folder's path and its name.
std::string spaceFilePath(const SpaceView& view, uint64_t file);

struct FoundPath {
    uint64_t index;
    bool isFile;
};
// Exact, byte-for-byte lookup of a folder or file path.
std::optional<FoundPath> findSpacePath(const SpaceView& view, std::string_view path);

// The top-level folders in order: node 0, then each at the previous one's end.
// Like every walk over stored records, it advances or stops: a record whose
// end does not lie past itself (a page that reads as zeros once the file was
// cut) is a corrupted file.
template <typename F>
void forEachTopLevel(const SpaceView& view, F&& visit) {
    uint64_t index = 0;
    while (index < view.nodeCount()) {
        const NodeRecord node = view.node(index);
        visit(index, node);
        if (node.subtreeEnd <= index) fail(SpaceFault::Corrupted);
        index = node.subtreeEnd;
    }
}

// The direct child folders of `parent` (the whole scan when nothing) in order.
template <typename F>
void forEachChildFolder(const SpaceView& view, std::optional<uint64_t> parent, F&& visit) {
    uint64_t index = parent ? *parent + 1 : 0;
    const uint64_t end = parent ? view.node(*parent).subtreeEnd : view.nodeCount();
    while (index < end) {
        const NodeRecord node = view.node(index);
        visit(index, node);
        if (node.subtreeEnd <= index) fail(SpaceFault::Corrupted);
        index = node.subtreeEnd;
    }
}

}  // namespace kelvaro::engine::space
