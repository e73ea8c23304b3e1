// Building and finding paths in a disk-space section.
#include "space/space_paths.h"

#include <vector>

namespace kelvaro::engine::space {

// Throws Corrupted for an index at or past the node count; view.node itself does no range check,
// so stored indexes such as a parent are read through here.
NodeRecord nodeAt(const SpaceView& view, uint64_t index) {
    if (index >= view.nodeCount()) fail(SpaceFault::Corrupted);
    return view.node(index);
}

FileRecord fileAt(const SpaceView& view, uint64_t index) {
    if (index >= view.fileCount()) fail(SpaceFault::Corrupted);
    return view.file(index);
}

// The pool bounds check lives in view.name; a name reaching past the pool throws Corrupted instead
// of returning a view past the section.
std::string_view nodeName(const SpaceView& view, const NodeRecord& node) {
    auto name = view.name(node.nameOffset, node.nameLength);
    if (!name) fail(SpaceFault::Corrupted);
    return *name;
}

std::string_view fileName(const SpaceView& view, const FileRecord& file) {
    auto name = view.name(file.nameOffset, file.nameLength);
    if (!name) fail(SpaceFault::Corrupted);
    return *name;
}

// For example, "" and "usr" give "usr", "/" and "usr" give "/usr", and "/home" and "a" give
// "/home/a".
void appendPathPart(std::string& path, std::string_view name) {
    if (!path.empty() && path.back() != '/') path.push_back('/');
    path.append(name);
}

std::string spaceDirPath(const SpaceView& view, uint64_t index) {
    std::vector<std::string_view> names;
    uint64_t current = index;
    for (;;) {
        // Each step adds one name, so a chain that has gathered more names than there are nodes
        // must revisit a node; stopping with Invalid keeps a cycle from looping forever.
        if (names.size() > view.nodeCount()) fail(SpaceFault::Invalid);
        const NodeRecord node = nodeAt(view, current);
        names.push_back(nodeName(view, node));
        if (node.parent == kNoParent) break;
        current = node.parent;
    }
    std::string path;
    // Names were gathered leaf to root. For folders "/" > "home" > "a" the vector is
    // ["a","home","/"], and reversing builds "/", then "/home", then "/home/a".
    for (auto name = names.rbegin(); name != names.rend(); ++name) appendPathPart(path, *name);
    return path;
}

std::string spaceFilePath(const SpaceView& view, uint64_t index) {
    const FileRecord file = fileAt(view, index);
    if (file.folder >= view.nodeCount()) fail(SpaceFault::Corrupted);
    std::string path = spaceDirPath(view, file.folder);
    appendPathPart(path, fileName(view, file));
    return path;
}

// Picks a root by scanning the top-level folders, then matches the rest of the path one component
// at a time against child folders, and at the last step against the folder's own files.
std::optional<FoundPath> findSpacePath(const SpaceView& view, std::string_view path) {
    if (view.nodeCount() == 0) return std::nullopt;
    std::optional<uint64_t> top;
    std::string_view topName;
    uint64_t index = 0;
    while (index < view.nodeCount()) {
        const NodeRecord node = view.node(index);
        std::string_view name = nodeName(view, node);
        // A root stored as "/Volumes/X/" compares as "/Volumes/X"; a root of just "/" keeps its
        // slash.
        if (name.size() > 1 && name.back() == '/') name.remove_suffix(1);
        // The name must end at a component boundary: root "/data" matches "/data" and "/data/x"
        // but not "/database", while root "/" matches any path that begins with "/".
        const bool matches = name == "/"
                                 ? path.starts_with("/")
                                 : path.starts_with(name) && (path.size() == name.size() || path[name.size()] == '/');
        if (matches) {
            top = index;
            topName = name;
            break;
        }
        // A subtree end that does not lie past its own index would stall or rewind the scan.
        if (node.subtreeEnd <= index) fail(SpaceFault::Corrupted);
        index = node.subtreeEnd;
    }
    if (!top) return std::nullopt;
    if (path == topName) return FoundPath{*top, false};
    std::string_view rest = path.substr(topName.size());
    // A damaged section may hold an empty root name: it is followed by a "/" like any other.
    if ((topName.empty() || topName.back() != '/') && !rest.empty() && rest.front() == '/') rest.remove_prefix(1);

    uint64_t current = *top;
    for (;;) {
        const size_t slash = rest.find('/');
        const bool last = slash == std::string_view::npos;
        const std::string_view component = last ? rest : rest.substr(0, slash);
        std::optional<uint64_t> match;
        // An empty component, as in "a//b" or a trailing "/", matches no folder.
        if (!component.empty()) {
            forEachChildFolder(view, current, [&](uint64_t child, const NodeRecord& node) {
                if (!match && nodeName(view, node) == component) match = child;
            });
        }
        if (match && !last) {
            current = *match;
            rest = rest.substr(slash + 1);
            continue;
        }
        if (match) return FoundPath{*match, false};
        // Only the last component may name a file; an intermediate miss or a path ending in "/"
        // finds nothing.
        if (!last || component.empty()) return std::nullopt;
        const NodeRecord folder = view.node(current);
        // A folder's direct files are contiguous from firstFile, and fileAt still range-checks
        // each one.
        for (uint64_t file = folder.firstFile; file < folder.firstFile + folder.directFiles; ++file) {
            if (fileName(view, fileAt(view, file)) == component) return FoundPath{file, true};
        }
        return std::nullopt;
    }
}

}  // namespace kelvaro::engine::space
