// delete_folders: removes folders chosen from identical sets and overlapping
// pairs, to the Trash or, while still identical to a keeper, permanently.
#include "cleanup/delete_job.h"
#include "cleanup/folder_removal.h"
#include "protection/protection.h"
#include "cleanup/removal.h"
#include "core/byte_paths.h"
#include "kelvaro/engine.h"
#include "platform/unique_fd.h"
#include "json/json_reader.h"
#include "queries/keep_rules.h"
#include "queries/path_names.h"
#include "queries/results_access.h"
#include "walk/entry_rules.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvaro::engine {
namespace {

constexpr size_t kFolderPathLimit = 4096;
// Both modes hold the folder to the same keeper test, so this refusal
// offers no other way: the Trash would refuse the folder too.
constexpr const char* kNotIdentical =
    "no longer identical to a surviving copy (or it differs in files the scan ignored, such as dependency "
    "folders)";
constexpr const char* kNoKeeper = "no surviving copy was named";

struct FolderTarget {
    std::string path;
    std::vector<std::string> keepers;
    uint64_t bytes = 0;
    // Every file of the folder is in its keeper, which holds more (an
    // overlapping pair's folder with nothing of its own): it needs only to be
    // contained in a keeper, not identical to one.
    bool contained = false;
    const char* refusal = nullptr;  // set when the names given cannot be resolved
};

// One entry of the list as the host named its folders.
struct FolderRequest {
    PathName path;
    std::vector<PathName> keepers;
    uint64_t bytes = 0;
    bool contained = false;
};

std::vector<FolderRequest> parseFolderList(const char* text) {
    const auto value = parseJson(std::string_view(text, std::strlen(text)));
    if (!value) throw InvalidQuery{};
    requireArray(*value);
    std::vector<FolderRequest> out;
    for (const auto& item : value->items) {
        requireObject(item);
        FolderRequest t;
        if (const auto* v = item.find("path")) t.path = readPathName(*v);
        if (const auto* v = item.find("keepers")) t.keepers = readPathNames(*v);
        if (const auto* v = item.find("bytes")) t.bytes = readU64(*v);
        if (const auto* v = item.find("contained")) t.contained = readBool(*v);
        out.push_back(std::move(t));
    }
    return out;
}

// Folders and keepers are named by their exact bytes, or by a text (a path
// copied from an answer, its stray bytes shown as U+FFFD) that fits one
// folder of the results' identical sets and overlapping pairs. A text whose
// own bytes name something on disk is taken as it stands. A folder text that
// fits several look-alike folders names none of them and the entry is
// refused; a keeper text that does is not used, and an entry left with no
// keeper for that reason is refused the same way.
std::vector<FolderTarget> resolveFolderNames(const ResultsHandle& h, const std::vector<FolderRequest>& requests) {
    std::vector<PathName> names;
    for (const auto& request : requests) {
        names.push_back(request.path);
        names.insert(names.end(), request.keepers.begin(), request.keepers.end());
    }
    for (PathName& name : names) {
        struct stat st {};
        if (!name.exact && ::fstatat(AT_FDCWD, name.bytes.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) name.exact = true;
    }
    PathNameMatch match(names);
    std::vector<LiveFolder> live;
    for (uint64_t i = 0; i < h.tableCount(kTableSets); ++i) {
        listSetFolders(h, readSet(h, i), live);
        for (const auto& folder : live) match.offer(folder.path);
    }
    for (uint64_t i = 0; i < h.tableCount(kTablePairs); ++i) {
        const PairRecord pair = readPair(h, i);
        match.offer(poolPath(h, pair.a.path));
        match.offer(poolPath(h, pair.b.path));
    }

    std::vector<FolderTarget> out;
    out.reserve(requests.size());
    size_t n = 0;
    for (const auto& request : requests) {
        FolderTarget t;
        t.bytes = request.bytes;
        t.contained = request.contained;
        t.path = match.resolved(n, names[n].bytes);
        if (match.outcome(n) == PathNameMatch::Outcome::Several) t.refusal = kMatchesSeveralFiles;
        ++n;
        bool keeperAmbiguous = false;
        for (size_t k = 0; k < request.keepers.size(); ++k, ++n) {
            if (match.outcome(n) == PathNameMatch::Outcome::Several) {
                keeperAmbiguous = true;
                continue;
            }
            t.keepers.emplace_back(match.resolved(n, names[n].bytes));
        }
        if (keeperAmbiguous && t.keepers.empty()) t.refusal = kMatchesSeveralFiles;
        out.push_back(std::move(t));
    }
    return out;
}

std::string parentOf(std::string_view path) { return std::string(parentFolder(path).value_or(path)); }

// A last component of "." or ".." names the folder itself or the one above
// it under another spelling, which the protection tests would not recognise.
bool namesAFolderAbove(std::string_view path) {
    const std::string_view name = path.substr(path.rfind('/') + 1);
    return name == "." || name == "..";
}

class FolderRun {
public:
    FolderRun(ResultsHandle& h, DeleteJob& job, DeleteTally& tally, bool toTrash, trash_callback callback,
              void* context, const std::vector<FolderTarget>& list)
        : m_job(job),
          m_tally(tally),
          m_toTrash(toTrash),
          m_host{callback, context, h.trashChecked, h.trashCheckedContext},
          m_list(list),
          m_protection(protectionSettings(h)) {}

    void run() {
        m_job.setTotal(m_list.size());
        for (const auto& entry : m_list) {
            if (m_job.cancelRequested()) {
                m_tally.cancelled = true;
                return;
            }
            m_job.addDone(1);
            if (const char* failure = handle(entry)) recordDeleteFailure(m_tally, entry.path, failure);
        }
    }

private:
    // nullptr when the folder went (or a failure was already recorded).
    const char* handle(const FolderTarget& entry) {
        if (entry.refusal != nullptr) return entry.refusal;
        const std::string& path = entry.path;
        if (path.size() >= kFolderPathLimit) return "path is too long";
        // A NUL byte would end the path the system sees while every check
        // below looks at all of it.
        if (path.find('\0') != std::string::npos) return "not an absolute folder path";
        if (path.size() > 1 && path[0] == '/') {
            if (namesAFolderAbove(path)) return kReachedThroughLink;
            if (const char* refusal = folderRefusal(path)) return refusal;
        }
        if (holdsProtectedLocation(m_protection, path)) return "is, or holds, a protected location";
        if (path.size() <= 1 || path[0] != '/') return "not an absolute folder path";
        struct stat st {};
        if (::fstatat(AT_FDCWD, path.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            return errno == ENOENT ? kNoLongerExists : "cannot be read";
        if (!S_ISDIR(st.st_mode)) return "not a real folder (a link or a file)";
        if (entry.keepers.empty()) return kNoKeeper;
        if (!m_toTrash) {
            if (::faccessat(AT_FDCWD, parentOf(path).c_str(), W_OK | X_OK, 0) != 0)
                return "permission denied: its parent folder does not let this account remove it";
            UniqueFd probe(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (probe && !treeAllowsRemoval(probe.get()))
                return "permission denied: a folder inside it does not let this account remove what it holds";
        }
        // The Trash mode holds the copy that stays to the same test as the
        // permanent mode: a folder moves only while a named keeper is present
        // and holds its files. Without it, two windows each trashing the
        // other twin of a set, or a twin edited since the scan, would leave
        // the set's last copy in the Trash, lost once the Trash is emptied.
        // The comparison's last act is to read both trees' status again and
        // find them as they were: nothing else runs between that and this.
        FileState folder;
        if (!confirmedByAKeeper(entry, folder)) return notIdentical(path);
        // Files inside that keep a name outside the folder stay on the disk.
        const uint64_t shared = bytesNamedElsewhere(path);
        const RemovalItem item{path, entry.bytes - std::min(entry.bytes, shared), RemovalItem::Check::Identity, folder};
        if (m_toTrash) {
            removeItemPaths(std::span<const RemovalItem>(&item, 1), true, m_host, m_tally);
            return nullptr;
        }
        // The folder compared, reached without links: a folder above it
        // swapped for a link during the comparison cannot redirect this.
        if (!journalIntent(m_tally, std::span<const RemovalItem>(&item, 1))) return nullptr;
        const int error = removeFolderTree(path, folder.device, folder.inode);
        if (error == ESTALE) return notIdentical(path);
        if (error == ENOENT) return kNoLongerExists;
        if (error != 0) return parentErrorText(error);
        countRemoved(m_tally, item);
        return nullptr;
    }

    // A folder that failed its keeper test, or went while it was compared.
    const char* notIdentical(const std::string& path) {
        m_tally.skippedChanged = saturatingAdd(m_tally.skippedChanged, 1);
        struct stat st {};
        if (::fstatat(AT_FDCWD, path.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 && (errno == ENOENT || errno == ENOTDIR))
            return kNoLongerExists;
        return kNotIdentical;
    }

    bool keeperUsable(const std::string& keeper) const {
        for (const auto& other : m_list) {
            if (liesIn(keeper, other.path) || holdsLocation(keeper, other.path)) return false;
        }
        return resolveRealPath(keeper);
    }

    // True when one of the entry's keepers, in order, holds the folder's
    // files at this moment (the remaining keepers are not looked at).
    bool confirmedByAKeeper(const FolderTarget& entry, FileState& folder) const {
        const FolderMatch match = entry.contained ? FolderMatch::Contained : FolderMatch::Identical;
        for (const auto& keeper : entry.keepers) {
            if (keeperUsable(keeper) && foldersMatch(entry.path, keeper, match, &folder)) return true;
        }
        return false;
    }

    DeleteJob& m_job;
    DeleteTally& m_tally;
    bool m_toTrash;
    TrashHost m_host;
    const std::vector<FolderTarget>& m_list;
    ProtectionSettings m_protection;
};

}  // namespace
}  // namespace kelvaro::engine

using namespace kelvaro::engine;

extern "C" KELVARO_API const char* delete_folders(kv_results* results, const char* folders, int32_t to_trash,
                                                  trash_callback callback, void* context) {
    if (results == nullptr || folders == nullptr) return nullptr;
    ResultsHandle& h = *results;
    const bool toTrash = to_trash != 0;
    return runDeleteExport(
        h, "folder list is not valid JSON", toTrash, callback,
        // Resolved here, so that the list outlives the run: the tally keeps
        // views of its paths until the report is written.
        [&] { return resolveFolderNames(h, parseFolderList(folders)); },
        [&](const std::vector<FolderTarget>& list, DeleteJob& job, DeleteTally& tally) {
            FolderRun run(h, job, tally, toTrash, callback, context, list);
            run.run();
        });
}
