// Build-output and cache folder recognition on disk and on the recorded tree.
#include "protection/folder_recognition.h"

#include "space/space_paths.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvaro::engine::space {
namespace {

// Longest path accepted, counting its terminating NUL; a path of 4,096 bytes or more is treated as
// unexaminable everywhere below.
constexpr size_t kPathCapacity = 4096;

// Folder names recognised by name alone, on disk and on the recorded tree, whatever the folder
// holds; matching is exact, so case counts.
constexpr std::array<std::string_view, 16> kBuildDirNames = {
    "node_modules", "bower_components", ".zig-cache",    "zig-cache",
    "zig-out",      "DerivedData",      "__pycache__",   ".next",
    ".nuxt",        ".svelte-kit",      ".turbo",        ".parcel-cache",
    ".tox",         ".mypy_cache",      ".pytest_cache", ".ruff_cache"};

// A folder name that is recognised only when its parent holds a regular file with one of the first
// markerCount names; slots past markerCount are never read.
struct MarkerRule {
    std::string_view folder;
    std::array<std::string_view, 2> markers;
    size_t markerCount;
};
// For example "/src/app/target" is recognised when "/src/app/Cargo.toml" or "/src/app/pom.xml" is
// a regular file; ".build" has one marker, so its empty second slot is ignored.
constexpr std::array<MarkerRule, 2> kMarkerRules = {{
    {"target", {"Cargo.toml", "pom.xml"}, 2},
    {".build", {"Package.swift", ""}, 1},
}};

// The bytes a CACHEDIR.TAG must begin with; hasCacheDirTag compares exactly this many leading
// bytes, so text after them is allowed.
constexpr std::string_view kCacheTagSignature = "Signature: 8a477f597d28d172789f06886806bc55";

// Layout names, in the order of their bits.
constexpr std::array<std::string_view, 9> kLayoutNames = {
    "h", "o", "tmp", "z", "Build", "Logs", "info.plist", "Index.noindex", "ModuleCache.noindex"};
// Bit i stands for kLayoutNames[i], so the masks below depend on that order. The first layout
// needs all four folders h, o, tmp and z; the second needs folders Build and Logs, the file
// info.plist and at least one of the two .noindex folders, the same pair recognizeBuildFolder
// checks on disk.
constexpr uint32_t bit(size_t i) { return 1u << i; }
constexpr uint32_t kLayout1Folders = bit(0) | bit(1) | bit(2) | bit(3);
constexpr uint32_t kLayout2Folders = bit(4) | bit(5);
constexpr uint32_t kLayout2Files = bit(6);
constexpr uint32_t kLayout2AnyFolder = bit(7) | bit(8);

bool isBuildDirName(std::string_view name) {
    for (std::string_view n : kBuildDirNames)
        if (n == name) return true;
    return false;
}

const MarkerRule* markerRuleFor(std::string_view name) {
    for (const MarkerRule& rule : kMarkerRules)
        if (rule.folder == name) return &rule;
    return nullptr;
}

std::string_view baseName(std::string_view path) {
    size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

uint32_t layoutBit(std::string_view name) {
    for (size_t i = 0; i < kLayoutNames.size(); ++i)
        if (kLayoutNames[i] == name) return bit(i);
    return 0;
}

bool layoutMatches(uint32_t folders, uint32_t files) {
    if ((folders & kLayout1Folders) == kLayout1Folders) return true;
    return (folders & kLayout2Folders) == kLayout2Folders && (files & kLayout2Files) == kLayout2Files &&
           (folders & kLayout2AnyFolder) != 0;
}

// Returns the FolderVerdictCache codes. A path too long, one that cannot be stat'ed, or anything
// not a folder gives 0; a link to a folder also gives 0, since links are not followed. A folder
// gives 1, or 2 when recognition is asked and succeeds.
uint8_t computeVerdict(std::string_view path, bool wantRecognition) {
    if (path.size() + 1 > kPathCapacity) return 0;
    // fstatat needs a NUL-terminated string, which a string_view does not promise.
    const std::string terminated(path);
    struct stat status {};
    if (::fstatat(AT_FDCWD, terminated.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return 0;
    if (!S_ISDIR(status.st_mode)) return 0;
    if (!wantRecognition) return 1;
    return recognizeBuildFolder(path) ? 2 : 1;
}

}  // namespace

// Joins with a single "/", so folder "/a" and name "b" give "/a/b". A link as the last name
// reports Other, whatever it points to.
ChildStatus statChild(std::string_view folder, std::string_view name) {
    std::string joined;
    joined.reserve(folder.size() + 1 + name.size());
    joined.append(folder).push_back('/');
    joined.append(name);
    if (joined.size() + 1 > kPathCapacity) return ChildStatus::Absent;
    struct stat status {};
    if (::fstatat(AT_FDCWD, joined.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return ChildStatus::Absent;
    if (S_ISDIR(status.st_mode)) return ChildStatus::Folder;
    if (S_ISREG(status.st_mode)) return ChildStatus::RegularFile;
    return ChildStatus::Other;
}

// O_NOFOLLOW refuses a linked tag, and O_NONBLOCK keeps the open from waiting on a FIFO of that
// name; fstat then requires a regular file. Reads retry on EINTR and stop at end of file or an
// error, so a file shorter than the signature is not a tag. Only the tag's own descriptor is
// closed.
bool hasCacheDirTag(int folderFd) {
    const int fd = ::openat(folderFd, "CACHEDIR.TAG", O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    bool tagged = false;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        char buffer[kCacheTagSignature.size()];
        size_t have = 0;
        while (have < sizeof buffer) {
            const ssize_t got = ::read(fd, buffer + have, sizeof buffer - have);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            have += static_cast<size_t>(got);
        }
        tagged = have == sizeof buffer && std::string_view(buffer, have) == kCacheTagSignature;
    }
    ::close(fd);
    return tagged;
}

// Checks, cheapest first: the name list, a marker rule on the parent, the first layout, the second
// layout, then a cache tag. The checks look only at the path's name, its parent and its children,
// so the caller must already know the path is a folder.
bool recognizeBuildFolder(std::string_view path) {
    const std::string_view name = baseName(path);
    if (isBuildDirName(name)) return true;
    if (const MarkerRule* rule = markerRuleFor(name)) {
        const size_t slash = path.rfind('/');
        // A bare name has no parent to look in, so its marker rule is skipped; "/target" has its
        // slash at 0 and looks in "/".
        if (slash != std::string_view::npos) {
            const std::string_view parent = slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
            for (size_t i = 0; i < rule->markerCount; ++i)
                if (statChild(parent, rule->markers[i]) == ChildStatus::RegularFile) return true;
        }
    }
    bool layout1 = true;
    for (std::string_view child : {"h", "o", "tmp", "z"})
        if (statChild(path, child) != ChildStatus::Folder) {
            layout1 = false;
            break;
        }
    if (layout1) return true;
    if (statChild(path, "Build") == ChildStatus::Folder && statChild(path, "Logs") == ChildStatus::Folder &&
        statChild(path, "info.plist") == ChildStatus::RegularFile &&
        (statChild(path, "Index.noindex") == ChildStatus::Folder ||
         statChild(path, "ModuleCache.noindex") == ChildStatus::Folder))
        return true;
    // A stat comes before any open, so a folder without a tag costs no open or read.
    if (statChild(path, "CACHEDIR.TAG") != ChildStatus::RegularFile) return false;
    // A pyvenv.cfg of any kind, even one that is not a regular file, vetoes the tag.
    if (statChild(path, "pyvenv.cfg") != ChildStatus::Absent) return false;
    if (path.size() + 1 > kPathCapacity) return false;
    const std::string terminated(path);
    // Opening the folder itself with O_DIRECTORY and O_NOFOLLOW refuses a path that is a link or
    // no longer a folder, and hasCacheDirTag then reads relative to this descriptor.
    const int fd = ::open(terminated.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    const bool tagged = hasCacheDirTag(fd);
    ::close(fd);
    return tagged;
}

bool recognizeFolderOnDisk(std::string_view path) { return computeVerdict(path, true) == 2; }

// With no cache, each call examines the disk. Entries are keyed by the exact path text, so "/a"
// and "/a/" are separate. An existing entry is reused when it already answered recognition, when
// only folderness is wanted, or when it says 0; the only case recomputed is a folder first seen
// without recognition and now asked with it. Running out of memory for the entry falls back to an
// uncached answer.
uint8_t cachedFolderVerdict(FolderVerdictCache* cache, std::string_view path, bool wantRecognition) {
    if (cache == nullptr) return computeVerdict(path, wantRecognition);
    FolderVerdictCache::Entry* entry = nullptr;
    bool inserted = false;
    try {
        auto [position, added] = cache->entries.try_emplace(std::string(path));
        entry = &position->second;
        inserted = added;
    } catch (const std::bad_alloc&) {
        return computeVerdict(path, wantRecognition);
    }
    if (!inserted) {
        if (entry->recognitionAsked || !wantRecognition || entry->verdict == 0) return entry->verdict;
    }
    entry->verdict = computeVerdict(path, wantRecognition);
    // An entry computed with recognition keeps the flag, so later calls without recognition get
    // the stored 2 or 1.
    entry->recognitionAsked = wantRecognition;
    return entry->verdict;
}

// Matches ClassifyFolderFn. A null or over-long path gives 0 before the cache is touched, and
// wantMark is passed on as wantRecognition.
uint8_t classifyFolder(void* memory, const char* path, size_t length, bool wantMark) {
    if (path == nullptr || length + 1 > kPathCapacity) return 0;
    return cachedFolderVerdict(static_cast<FolderVerdictCache*>(memory), std::string_view(path, length), wantMark);
}

// Works from recorded names and file ranges; the record lookups throw for records outside their
// tables, and the exception reaches the caller.
RecordedKind recognizeRecordedFolder(const SpaceView& view, uint64_t index) {
    const NodeRecord node = nodeAt(view, index);
    const std::string_view name = nodeName(view, node);
    if (isBuildDirName(name)) return RecordedKind::BuildOutput;
    // These names are cache roots on the recorded tree only; recognizeBuildFolder has no such
    // rule.
    if (name == ".cache" || name == ".npm" || name == ".pnpm-store") return RecordedKind::CacheRoot;
    std::string_view parentName;
    std::optional<NodeRecord> parent;
    if (node.parent != kNoParent) {
        parent = nodeAt(view, node.parent);
        parentName = nodeName(view, *parent);
        // A scanned root is recorded under its full path; the pair rules
        // look at its folder name, whichever folder the user chose to scan.
        if (parent->parent == kNoParent) parentName = baseName(parentName);
    }
    // A node's direct files occupy firstFile up to firstFile + directFiles, so the marker test
    // scans the parent's range; a node without a parent never matches a marker rule.
    if (const MarkerRule* rule = markerRuleFor(name); rule && parent) {
        for (uint64_t file = parent->firstFile; file < parent->firstFile + parent->directFiles; ++file) {
            const std::string_view fileName_ = fileName(view, fileAt(view, file));
            for (size_t i = 0; i < rule->markerCount; ++i)
                if (fileName_ == rule->markers[i]) return RecordedKind::BuildOutput;
        }
    }
    // Pair rules test the folder's name together with its parent's name, e.g. "Library/Caches" or
    // ".cargo/registry".
    if ((name == "Caches" && parentName == "Library") || (name == "registry" && parentName == ".cargo") ||
        (name == "caches" && parentName == ".gradle"))
        return RecordedKind::CacheRoot;

    // Child folder names set bits; file names are looked at for layout bits only when some folder
    // bit is set, since no layout holds without one.
    uint32_t folderBits = 0;
    forEachChildFolder(view, index,
                       [&](uint64_t, const NodeRecord& child) { folderBits |= layoutBit(nodeName(view, child)); });
    uint32_t fileBits = 0;
    std::optional<uint64_t> cacheTag;
    for (uint64_t file = node.firstFile; file < node.firstFile + node.directFiles; ++file) {
        const std::string_view fileName_ = fileName(view, fileAt(view, file));
        if (folderBits != 0) fileBits |= layoutBit(fileName_);
        // Only the first CACHEDIR.TAG is kept; a recorded tag is the only reason to touch the
        // disk.
        if (!cacheTag && fileName_ == "CACHEDIR.TAG") cacheTag = file;
    }
    if (folderBits != 0 && layoutMatches(folderBits, fileBits)) return RecordedKind::BuildOutput;
    // The disk check runs the full recognizeBuildFolder on the rebuilt path, so the tag's bytes,
    // the pyvenv.cfg veto and the no-link open decide.
    if (cacheTag && recognizeFolderOnDisk(spaceDirPath(view, index))) return RecordedKind::BuildOutput;
    return RecordedKind::None;
}

}  // namespace kelvaro::engine::space
