// After the last root: folding further paths of one file, the incomplete notes,
// the totals; releasing a walk; the folder compare's index of one tree.
#include "walk/walker.h"
#include "core/saturating.h"
#include "walk/left_out.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace kelvaro::engine {
namespace {

// Paths compared as unsigned bytes, a prefix before the longer path.
bool pathLess(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    const int c = n == 0 ? 0 : std::memcmp(a.data(), b.data(), n);
    if (c != 0) return c < 0;
    return a.size() < b.size();
}

// Every path to one (device, inode) after the first is a repeat, whatever the
// file's link count: a bind mount or a root given twice reaches one file by two
// paths with a link count of 1, and it must never be counted (or grouped) twice.
void foldRepeats(WalkState& state) {
    std::vector<WalkFile>& files = state.files;
    if (files.empty()) return;
    // First record of each (device, inode) in an open-addressing table of
    // record indexes (half full at most); later records of a file are noted
    // as (record, first record of its file).
    struct Repeat {
        size_t index;
        size_t kept;
    };
    std::vector<Repeat> repeats;
    {
        size_t capacity = 16;
        int shift = 60;  // the slot is the top bits of a multiplicative hash
        while (capacity < files.size() * 2) {
            capacity *= 2;
            --shift;
        }
        constexpr size_t kEmpty = SIZE_MAX;
        std::vector<size_t> table(capacity, kEmpty);
        const DeviceInodeHash hash;
        for (size_t i = 0; i < files.size(); ++i) {
            const DeviceInode key{files[i].device, files[i].inode};
            size_t slot = size_t((uint64_t(hash(key)) * 0x9E3779B97F4A7C15ull) >> shift);
            for (;; slot = (slot + 1) & (capacity - 1)) {
                const size_t held = table[slot];
                if (held == kEmpty) {
                    table[slot] = i;
                    break;
                }
                if (files[held].device == key.device && files[held].inode == key.inode) {
                    repeats.push_back({i, held});
                    break;
                }
            }
        }
    }
    // The kept record of a file is the one with the least path.
    std::sort(repeats.begin(), repeats.end(),
              [](const Repeat& a, const Repeat& b) { return a.kept != b.kept ? a.kept < b.kept : a.index < b.index; });
    for (size_t begin = 0; begin < repeats.size();) {
        size_t end = begin + 1;
        while (end < repeats.size() && repeats[end].kept == repeats[begin].kept) ++end;
        const size_t first = repeats[begin].kept;
        size_t kept = first;
        for (size_t k = begin; k < end; ++k)
            if (pathLess(files[repeats[k].index].path, files[kept].path)) kept = repeats[k].index;
        if (kept != first) {
            for (size_t k = begin; k < end; ++k)
                if (repeats[k].index == kept) repeats[k].index = first;
        }
        for (size_t k = begin; k < end; ++k) repeats[k].kept = kept;
        begin = end;
    }
    if (repeats.empty()) return;
    std::sort(repeats.begin(), repeats.end(), [](const Repeat& a, const Repeat& b) { return a.index < b.index; });
    state.repeatLinks += repeats.size();

    if (state.folderTree) {
        for (const Repeat& r : repeats) {
            files[r.index].isRepeat = true;
            files[r.index].repeatOf = r.kept;
            WalkFile& kept = files[r.kept];
            if (kept.linkCount < 2) kept.linkCount = 2;
        }
        return;
    }
    size_t out = 0;
    size_t next = 0;  // the next repeat to drop
    for (size_t i = 0; i < files.size(); ++i) {
        if (next < repeats.size() && repeats[next].index == i) {
            ++next;
            continue;
        }
        if (out != i) files[out] = files[i];
        ++out;
    }
    files.resize(out);
}

void applyNotes(WalkState& state) {
    if (!state.incompleteNotes.empty() && !state.folders.empty()) {
        std::unordered_map<std::string_view, size_t> byPath;
        byPath.reserve(state.folders.size());
        for (size_t i = 0; i < state.folders.size(); ++i) byPath[state.folders[i].path] = i;
        for (const IncompleteNote& note : state.incompleteNotes) {
            const auto it = byPath.find(note.parent);
            if (it == byPath.end()) continue;
            WalkFolder& folder = state.folders[it->second];
            if (note.byRule) {
                ++folder.skipped;
            } else {
                folder.incomplete = true;
            }
        }
    }
    std::vector<IncompleteNote>().swap(state.incompleteNotes);
}

}  // namespace

const char* skipReasonName(uint8_t code) {
    static constexpr const char* kNames[] = {
        "unreadable", "denied", "privacy", "partial", "other_volume", "app_library", "credentials", "excluded",
    };
    return code < std::size(kNames) ? kNames[code] : "unknown";
}

EngineError finishWalk(WalkState& state) {
    if (state.finished) return EngineError::None;
    try {
        if (state.foldHardLinks) foldRepeats(state);
        applyNotes(state);
    } catch (const std::bad_alloc&) {
        return EngineError::OutOfMemory;
    }
    uint64_t count = 0;
    uint64_t bytes = 0;
    for (const WalkFile& file : state.files) {
        if (file.isRepeat) continue;
        ++count;
        bytes = saturatingAdd(bytes, file.size);
    }
    state.filesTotal = count;
    state.bytesTotal = bytes;
    state.finished = true;
    return EngineError::None;
}

void freeWalk(WalkState& state) {
    std::vector<WalkFile>().swap(state.files);
    std::vector<WalkFolder>().swap(state.folders);
    std::vector<WalkSkip>().swap(state.skips);
    std::vector<WalkLink>().swap(state.links);
    std::vector<IncompleteNote>().swap(state.incompleteNotes);
    std::vector<std::string_view>().swap(state.roots);
    std::vector<uint64_t>().swap(state.rootDevices);
    std::vector<std::string_view>().swap(state.privacyDenied);
    {
        std::lock_guard lock(state.visitedLock);
        std::unordered_set<DeviceInode, DeviceInodeHash>().swap(state.visited);
    }
    if (!state.storageHandedOver) std::vector<PathStorage>().swap(state.storage);
}

namespace {

// `path` without the root's bytes and the separator after them.
std::string_view relativeTo(std::string_view root, std::string_view path) {
    if (path.size() >= root.size() && path.substr(0, root.size()) == root) {
        path.remove_prefix(root.size());
        if (!path.empty() && (path.front() == '/' || path.front() == '\\')) path.remove_prefix(1);
    }
    return path;
}

}  // namespace

EngineError collectRelativeFiles(RelativeFileIndex& index, const WalkSettings& settings, std::string_view root,
                                 std::vector<LeftOutEntry>* leftOut) {
    WalkState state(settings);

    EngineError e = walkTrees(state, root);
    if (e == EngineError::None) e = finishWalk(state);
    if (e != EngineError::None) {
        index.clear();
        return e;
    }
    if (root.size() > 1 && root.back() == '/') root.remove_suffix(1);
    const size_t leftOutBefore = leftOut != nullptr ? leftOut->size() : 0;
    try {
        for (const WalkFile& file : state.files) {
            const auto [slot, inserted] = index.try_emplace(std::string(relativeTo(root, file.path)));
            if (inserted) slot->second = RelativeFile{std::string(file.path), file.size};
        }
        if (leftOut != nullptr) {
            for (const WalkSkip& skip : state.skips) {
                if (const std::optional<LeftOutReason> reason = leftOutReason(skip))
                    leftOut->push_back(LeftOutEntry{std::string(relativeTo(root, skip.path)), *reason, skip.isFolder});
            }
        }
    } catch (const std::bad_alloc&) {
        index.clear();
        if (leftOut != nullptr) leftOut->resize(leftOutBefore);
        return EngineError::OutOfMemory;
    }
    return EngineError::None;
}

void freeRelativeFiles(RelativeFileIndex& index) { RelativeFileIndex().swap(index); }

}  // namespace kelvaro::engine
