// The options handle: one run's settings, roots, Never Scan rules and progress block.
#pragma once

#include "core/progress.h"
#include "kelvaro/engine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kelvaro::engine {

class FolderOpener;

// A list of owned byte strings, in the order they were added.
using ByteStringList = std::vector<std::string>;

enum class ScanMode : uint32_t { Duplicates = 0, FolderCompare = 1, DiskSpace = 2 };

struct Options {
    uint64_t minSize = 1;
    uint64_t maxSize = 0;  // 0 = no upper limit
    uint64_t quickHashBytes = 4096;
    uint32_t threads = 0;  // 0 = automatic
    bool includeHidden = true;
    bool followSymlinks = false;
    bool useSha256 = false;
    bool stayOnVolume = true;
    bool skipPhotoLibraries = true;
    bool analyzeDirs = false;
    ByteStringList roots;
    std::string reportText;
    bool hasReportText = false;
    ByteStringList excludeNames;
    ByteStringList excludePaths;
    ProgressBlock progress;
    uint32_t mode = 0;
    bool ignoreBuildOutput = false;
    bool skipCredentials = false;
    // How the walks of this handle's runs open folders; null: the real open.
    // Tests set it to hold a run inside its walk.
    std::shared_ptr<FolderOpener> folderOpener;
};

// The 27 credential names, in their published order.
extern const char* const kCredentialNames[27];

}  // namespace kelvaro::engine

// The opaque C handle is the options block itself.
struct kv_options : kelvaro::engine::Options {};
