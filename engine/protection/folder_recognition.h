// Recognising folders whose contents tools regenerate (dependency folders,
// build output, caches): on disk, with a per-call verdict cache, and on the
// recorded tree of a disk-space scan.
#pragma once

#include "space/space_section.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace kelvaro::engine::space {

// Folder verdicts: 0 not a folder or not examinable, 1 a folder (not
// recognised, or recognition not asked), 2 recognised as build output or cache.
struct FolderVerdictCache {
    struct Entry {
        uint8_t verdict = 0;
        bool recognitionAsked = false;
    };
    std::unordered_map<std::string, Entry> entries;
    void clear() { entries.clear(); }
};

enum class ChildStatus : uint8_t { Absent, Folder, RegularFile, Other };

// Status of folder + "/" + name without following a link in the last name;
// absent when the joined path with its NUL passes 4,096 bytes or on any error.
ChildStatus statChild(std::string_view folder, std::string_view name);

// Whether "CACHEDIR.TAG" in the open folder is a regular file that starts with
// the Cache Directory Tagging signature line. The descriptor stays open.
bool hasCacheDirTag(int folderFd);

// Recognition of a path already known to be a folder.
bool recognizeBuildFolder(std::string_view path);
// The path (at most 4,095 bytes) examined without following links; a folder
// goes through recognizeBuildFolder.
bool recognizeFolderOnDisk(std::string_view path);

// The verdict of `path`, remembered in `cache` (may be null) for one call.
uint8_t cachedFolderVerdict(FolderVerdictCache* cache, std::string_view path, bool wantRecognition);

// The classifier protection settings carry: `memory` is a FolderVerdictCache
// or null; `path` need not be NUL-terminated.
uint8_t classifyFolder(void* memory, const char* path, size_t length, bool wantMark);

enum class RecordedKind : uint8_t { None, BuildOutput, CacheRoot };

// Recognition of folder node `node` on the recorded tree; only a folder that
// holds a recorded "CACHEDIR.TAG" is looked at on disk. Throws
// SpaceQueryFailure for records outside their tables.
RecordedKind recognizeRecordedFolder(const SpaceView& view, uint64_t node);

}  // namespace kelvaro::engine::space
