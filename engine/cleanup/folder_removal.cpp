#include "cleanup/folder_removal.h"

#include "cleanup/removal.h"

#include "compare/tree_comparison.h"
#include "core/saturating.h"
#include "platform/folder_names.h"
#include "platform/thread_count.h"
#include "platform/unique_fd.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <memory>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kelvaro::engine {
namespace {

struct TreeEntry {
    enum class Kind { File, Link } kind;
    uint64_t size = 0;
    std::string linkTarget;
};

using FolderId = std::pair<dev_t, ino_t>;

// Every entry of a folder's tree by its path relative to the folder (the
// folder itself under ""), as a status read saw it: a later snapshot that is
// equal shows that nothing in the tree was written, added, removed, renamed
// or replaced in between.
using TreeSnapshot = std::map<std::string, FileState>;

// The comparison's workers for two trees of this many folders and bytes. A
// delete of many folders compares each with its keeper in turn, and most are
// small: starting a walker and a reader per processor for each of them cost
// far more than reading them (some tens of milliseconds a folder, most of it
// thread start-up). A worker per 32 folders or 16 MiB, up to one per
// processor.
constexpr uint64_t kFoldersPerWorker = 32;
constexpr uint64_t kBytesPerWorker = 16ull << 20;

uint32_t comparisonWorkers(uint64_t folders, uint64_t bytes) {
    const uint64_t wanted = std::max(folders / kFoldersPerWorker, bytes / kBytesPerWorker);
    return uint32_t(std::clamp<uint64_t>(wanted, 1, resolveThreadCount(0)));
}

// Relative path -> entry for every file and link below `fd`, and the identity
// of every folder below it. False when the tree holds something else, crosses
// a device or cannot be read.
bool collectTree(int fd, dev_t device, const std::string& prefix, std::map<std::string, TreeEntry>& out,
                 std::set<FolderId>& folders, TreeSnapshot& snapshot) {
    std::vector<std::string> names;
    if (!listNames(fd, names)) return false;
    for (const auto& name : names) {
        struct stat st {};
        if (::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
        const std::string rel = prefix.empty() ? name : prefix + "/" + name;
        snapshot[rel] = FileState::of(st);
        if (S_ISREG(st.st_mode)) {
            out[rel] = TreeEntry{TreeEntry::Kind::File, uint64_t(st.st_size), {}};
        } else if (S_ISLNK(st.st_mode)) {
            std::string target(4096, '\0');
            const ssize_t n = ::readlinkat(fd, name.c_str(), target.data(), target.size());
            if (n < 0) return false;
            target.resize(size_t(n));
            out[rel] = TreeEntry{TreeEntry::Kind::Link, 0, std::move(target)};
        } else if (S_ISDIR(st.st_mode)) {
            if (st.st_dev != device) return false;
            folders.insert(FolderId{st.st_dev, st.st_ino});
            UniqueFd child(::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (!child || !collectTree(child.get(), device, rel, out, folders, snapshot)) return false;
        } else {
            return false;
        }
    }
    return true;
}

bool openTree(const std::string& path, UniqueFd& fd, dev_t& device, std::set<FolderId>& folders,
              TreeSnapshot& snapshot) {
    fd.reset(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!fd || ::fstat(fd.get(), &st) != 0) return false;
    device = st.st_dev;
    folders.insert(FolderId{st.st_dev, st.st_ino});
    snapshot[std::string()] = FileState::of(st);
    return true;
}

// A tree read whole: its files and links, its folders and its snapshot.
struct ReadTree {
    UniqueFd fd;
    dev_t device = 0;
    std::set<FolderId> folders;
    std::map<std::string, TreeEntry> entries;
    TreeSnapshot snapshot;

    bool read(const std::string& path) {
        return openTree(path, fd, device, folders, snapshot) &&
               collectTree(fd.get(), device, "", entries, folders, snapshot);
    }
};

// The snapshot of the tree at `path` (the folder itself not followed if it
// is a link), never crossing into another device; false when any of it
// cannot be read.
bool snapshotTree(const std::string& path, TreeSnapshot& out) {
    ReadTree tree;
    if (!tree.read(path)) return false;
    out = std::move(tree.snapshot);
    return true;
}

std::map<std::string, std::string> linksOf(const std::map<std::string, TreeEntry>& tree) {
    std::map<std::string, std::string> links;
    for (const auto& [rel, entry] : tree) {
        if (entry.kind == TreeEntry::Kind::Link) links.emplace(rel, entry.linkTarget);
    }
    return links;
}

}  // namespace

int removeFolderContents(int folderFd) {
    struct stat self {};
    if (::fstat(folderFd, &self) != 0) return errno;
    std::vector<std::string> names;
    if (!listNames(folderFd, names)) return errno ? errno : EIO;
    for (const auto& name : names) {
        struct stat st {};
        if (::fstatat(folderFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno;
        if (S_ISDIR(st.st_mode)) {
            if (st.st_dev != self.st_dev) return EXDEV;  // a mount: never entered
            UniqueFd child(::openat(folderFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (!child) return errno;
            if (const int error = removeFolderContents(child.get())) return error;
            child.reset();
            if (::unlinkat(folderFd, name.c_str(), AT_REMOVEDIR) != 0) return errno;
        } else if (::unlinkat(folderFd, name.c_str(), 0) != 0) {
            return errno;
        }
    }
    return 0;
}

int removeFolderTree(std::string_view path, uint64_t device, uint64_t inode) {
    UniqueFd parent;
    std::string name;
    if (const int error = openParentNoFollow(path, parent, name)) return error;
    UniqueFd fd(::openat(parent.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd) return errno;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return errno;
    if (uint64_t(st.st_dev) != device || uint64_t(st.st_ino) != inode) return ESTALE;
    if (const int error = removeFolderContents(fd.get())) return error;
    fd.reset();
    return ::unlinkat(parent.get(), name.c_str(), AT_REMOVEDIR) == 0 ? 0 : errno;
}

bool foldersMatch(const std::string& a, const std::string& b, FolderMatch match, FileState* folderA) {
    // First what the file comparison does not look at: links, anything that is
    // neither file nor folder, other devices, folders it could not read.
    ReadTree treeA, treeB;
    if (!treeA.read(a) || !treeB.read(b)) return false;
    // A folder seen on both sides (a bind mount, the same folder under two
    // names) is one copy, not two: removing one side would empty the other.
    for (const FolderId& id : treeA.folders) {
        if (treeB.folders.count(id)) return false;
    }
    const auto linksA = linksOf(treeA.entries);
    const auto linksB = linksOf(treeB.entries);
    if (match == FolderMatch::Identical && linksA != linksB) return false;
    for (const auto& [rel, target] : linksA) {
        const auto twin = linksB.find(rel);
        if (twin == linksB.end() || twin->second != target) return false;
    }

    // Then the files, byte for byte, on the comparison's workers.
    // Every file of both trees, hidden ones too, without links, on one volume.
    CompareSettings settings;
    settings.walk.includeHidden = true;
    settings.walk.stayOnVolume = true;
    uint64_t bytes = 0;
    for (const auto& [rel, entry] : treeA.entries) bytes += entry.size;
    settings.walk.threads = comparisonWorkers(treeA.folders.size() + treeB.folders.size(), 2 * bytes);
    TreeComparison comparison;
    const EngineError error = compareFolderTrees(comparison, settings, a, b);
    // Anything the comparison could not read on either side vouches for
    // nothing.
    bool matched = error == EngineError::None && comparison.onlyInA.empty() && comparison.modified.empty() &&
                   comparison.unreadInA.empty() && comparison.unreadInB.empty() &&
                   (match == FolderMatch::Contained || comparison.onlyInB.empty());
    freeTreeComparison(comparison);
    if (!matched) return false;
    // What was compared must be what both trees still hold: a file written,
    // added, removed or renamed while the comparison read it changes its
    // snapshot.
    TreeSnapshot afterA, afterB;
    detail::contentRead(a);
    detail::contentRead(b);
    if (!snapshotTree(a, afterA) || !snapshotTree(b, afterB) || afterA != treeA.snapshot || afterB != treeB.snapshot)
        return false;
    if (folderA) *folderA = afterA.at(std::string());
    return true;
}

}  // namespace kelvaro::engine
