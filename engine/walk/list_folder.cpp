// Listing one folder: the folder rules, the entry rules, links, and the records
// and skips they produce.
#include "platform/directory_reader.h"
#include "platform/unique_fd.h"
#include "walk/entry_rules.h"
#include "walk/worker_pool.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvaro::engine::detail {
namespace {

// listEntries checks for cancellation and publishes the found count once per 4096 entries, so a
// 10,000-entry folder polls at entries 4096 and 8192.
constexpr uint64_t kEntriesPerPoll = 4096;
// A target of 4096 bytes or more fills the buffer, may be cut off, and is handled as unreadable.
constexpr size_t kLinkTextMax = 4096;

uint64_t nonNegative(int64_t v) { return v < 0 ? 0 : uint64_t(v); }

// st_blocks counts 512-byte units: 8 blocks give 4096 bytes, and a product past uint64 saturates
// at the maximum.
uint64_t allocatedBytes(const struct stat& st) {
    if (st.st_blocks <= 0) return 0;
    uint64_t bytes;
    if (__builtin_mul_overflow(uint64_t(st.st_blocks), uint64_t(512), &bytes))
        return std::numeric_limits<uint64_t>::max();
    return bytes;
}

bool sizeAllowed(const WalkState& state, const struct stat& st) {
    const uint64_t size = nonNegative(st.st_size);
    // maxSize 0 means no upper limit; with minSize 1 and maxSize 0 only empty files are dropped.
    return size >= state.minSize && (state.maxSize == 0 || size <= state.maxSize);
}

// One listFolder call: the worker, its pool's rules and the folder in hand.
class FolderLister {
public:
    FolderLister(WalkWorker& worker, const FolderJob& job)
        : m_worker(worker), m_pool(*worker.pool), m_state(*m_pool.state), m_job(job) {}

    EngineError run();

private:
    EngineError listEntries(int fd, WalkFolder& record);
    void handleEntry(int fd, const DirectoryEntry& entry, WalkFolder& record);
    // Returns true only when a file record was added, so the caller can add it to m_unpublished.
    bool handleSymlink(int fd, std::string_view name, WalkFolder& record);
    void skipFolder(SkipReason reason, bool byRule);
    void countError();
    void queueFolder(std::string_view path);
    void handOutFolders();
    void publishFound();
    void clearSlot() { clearItem(m_state.progress, m_worker.index); }

    WalkWorker& m_worker;
    WorkerPool& m_pool;
    WalkState& m_state;
    const FolderJob& m_job;
    uint64_t m_unpublished = 0;  // files recorded since the last add to files_found
};

// A relaxed add is enough for a live count; m_unpublished is reset even without a progress block,
// so it never grows without bound.
void FolderLister::publishFound() {
    if (m_state.progress != nullptr && m_unpublished != 0)
        m_state.progress->filesFound.fetch_add(m_unpublished, std::memory_order_relaxed);
    m_unpublished = 0;
}

// An entry left out by an error: the worker's tally, and the live count.
void FolderLister::countError() {
    // Errors go to the worker's tally and the live unreadable count; rule skips go to excluded
    // instead.
    ++m_worker.errors;
    if (m_state.progress != nullptr) m_state.progress->addUnreadable(1);
}

void FolderLister::queueFolder(std::string_view path) {
    m_worker.foundFolders.push_back({path, false});
    // Found folders collect privately and move to the shared queue in batches, one lock per batch
    // rather than one per folder.
    if (m_worker.foundFolders.size() >= kHandOutFolders) handOutFolders();
}

// The batch keeps the order in which the folders were found, so the stack is
// what one push per folder would have made.
void FolderLister::handOutFolders() {
    std::vector<FolderJob>& found = m_worker.foundFolders;
    if (found.empty()) return;
    const size_t count = found.size();
    {
        std::lock_guard lock(m_pool.mutex);
        m_pool.jobs.insert(m_pool.jobs.end(), found.begin(), found.end());
    }
    found.clear();
    // One new job wakes one waiter; several wake all, so each idle worker can take one.
    if (count == 1) {
        m_pool.wake.notify_one();
    } else {
        m_pool.wake.notify_all();
    }
}

// A folder left out as a whole: counted, noted in its parent, recorded as a skip.
void FolderLister::skipFolder(SkipReason reason, bool byRule) {
    if (byRule) {
        ++m_worker.excluded;
    } else {
        countError();
    }
    // The parent is noted even for rule skips; at the end applyNotes adds one to the parent's
    // skipped count for a rule and marks it incomplete for an error.
    noteIncomplete(m_state, m_worker, m_job.path, byRule);
    recordSkip(m_state, m_worker, m_job.path, reason, true);
}

EngineError FolderLister::run() {
    ProgressBlock* progress = m_state.progress;
    // Checked before any work, so once cancelled a worker lists no further folder.
    if (progress != nullptr && progress->isCancelled()) return EngineError::Cancelled;
    const std::string_view path = m_job.path;
    publishItem(progress, m_worker.index, path);
    // Clears the worker's progress slot on every return, except after abandonment, where the guard
    // is disarmed.
    struct SlotClear {
        FolderLister* lister;
        bool armed = true;
        ~SlotClear() {
            if (armed) lister->clearSlot();
        }
    } slot{this};

    const WalkRules& rules = m_pool.rules;
    // The privacy check comes before the isRoot tests, so even a root in privacyDenied is skipped;
    // the exclude and library rules never skip a root.
    if (!rules.privacyDenied.empty() && rules.privacyDenied.contains(path)) {
        skipFolder(SkipReason::Privacy, false);
        return EngineError::None;
    }
    if (!m_job.isRoot && !rules.excludePaths.empty() && rules.excludePaths.contains(path)) {
        skipFolder(SkipReason::Excluded, true);
        return EngineError::None;
    }
    if (!m_job.isRoot && m_state.skipPhotoLibraries && !m_state.walkGameLibraries && isSteamLibraryPath(path)) {
        skipFolder(SkipReason::AppLibrary, true);
        return EngineError::None;
    }

    // The open may hang (network and user-space file systems): the waiter can
    // abandon this worker while it is inside, and then owns nothing of ours.
    FolderOpener* opener = m_pool.opener.get();
    // The open is bracketed by kInOpen and a compare-exchange to kWorking: if the waiter changed
    // the state meanwhile, this worker was abandoned and returns without touching shared state.
    m_worker.openState.store(kInOpen, std::memory_order_release);
    // openFolder takes a C string, so the path is copied with a terminator into the worker's
    // buffer.
    std::memcpy(m_worker.pathBuffer, path.data(), path.size());
    m_worker.pathBuffer[path.size()] = '\0';
    UniqueFd fd(openFolder(opener, m_worker.pathBuffer));
    // errno is saved at once, before any later call can change it.
    const int openErrno = errno;
    uint8_t expected = kInOpen;
    if (!m_worker.openState.compare_exchange_strong(expected, kWorking, std::memory_order_acq_rel)) {
        slot.armed = false;
        return EngineError::Abandoned;
    }
    if (!fd) {
        // EACCES or EPERM gives Denied; any other failure, such as ENOENT or ENOTDIR, gives
        // Unreadable.
        const bool denied = openErrno == EACCES || openErrno == EPERM;
        skipFolder(denied ? SkipReason::Denied : SkipReason::Unreadable, false);
        return EngineError::None;
    }

    // Needs the open descriptor; a root holding a valid tag is still walked.
    if (!m_job.isRoot && m_state.ignoreBuildOutput && hasCacheDirTag(fd.get())) {
        skipFolder(SkipReason::Excluded, true);
        return EngineError::None;
    }
    // The stat is paid only when needed: for non-root folders under stayOnVolume, or for loop
    // detection when links are followed.
    const bool needIdentity = (m_state.stayOnVolume && !m_job.isRoot) || m_state.followSymlinks;
    if (needIdentity) {
        struct stat st {};
        if (::fstat(fd.get(), &st) != 0) {
            skipFolder(SkipReason::Unreadable, false);
            return EngineError::None;
        }
        if (m_state.stayOnVolume && !m_job.isRoot) {
            const auto& devices = m_state.rootDevices;
            // The device must match one of the roots' devices, so with roots on two volumes,
            // folders on either are walked.
            if (std::find(devices.begin(), devices.end(), uint64_t(st.st_dev)) == devices.end()) {
                skipFolder(SkipReason::OtherVolume, true);
                return EngineError::None;
            }
        }
        if (m_state.followSymlinks) {
            bool fresh;
            {
                std::lock_guard lock(m_state.visitedLock);
                // visited is shared by all workers under visitedLock; a folder already seen,
                // reached again through a followed link, is skipped and counted as an error.
                fresh = m_state.visited.insert({uint64_t(st.st_dev), uint64_t(st.st_ino)}).second;
            }
            if (!fresh) {
                skipFolder(SkipReason::Unreadable, false);
                return EngineError::None;
            }
        }
    }

    // Counted only after every folder rule has passed and the folder opened.
    ++m_worker.foldersListed;
    WalkFolder record{path, 0, false};
    const EngineError listed = listEntries(fd.get(), record);
    if (listed != EngineError::None) {
        // On cancellation the folders found so far are dropped, not handed out.
        m_worker.foundFolders.clear();
        return listed;
    }
    // Hands out the last batch, which is smaller than kHandOutFolders.
    handOutFolders();
    if (m_state.folderTree) m_worker.folders.push_back(record);
    publishFound();
    return EngineError::None;
}

// A negative result from next is a listing error and zero is the end; entries read before an error
// stay recorded.
EngineError FolderLister::listEntries(int fd, WalkFolder& record) {
    DirectoryReader reader(fd);
    DirectoryEntry entry;
    uint64_t count = 0;
    for (;;) {
        const int got = reader.next(entry);
        if (got == 0) break;
        if (got < 0) {
            countError();
            record.incomplete = true;
            recordSkip(m_state, m_worker, m_job.path, SkipReason::Partial, true);
            break;
        }
        if (++count % kEntriesPerPoll == 0 && m_state.progress != nullptr) {
            if (m_state.progress->isCancelled()) return EngineError::Cancelled;
            publishFound();
        }
        handleEntry(fd, entry, record);
    }
    return EngineError::None;
}

void FolderLister::handleEntry(int fd, const DirectoryEntry& entry, WalkFolder& record) {
    const std::string_view name = entry.name;
    // Hidden entries count only in the folder's skipped count: no excluded tally and no skip
    // record.
    if (name.front() == '.' && !m_state.includeHidden) {
        ++record.skipped;
        return;
    }
    if (!m_pool.rules.excludeNames.empty() && m_pool.rules.excludeNames.contains(name)) {
        ++m_worker.excluded;
        ++record.skipped;
        // Credential names are kept apart from other excludes so the skip shows why the entry was
        // left out.
        const SkipReason reason = isCredentialName(name) ? SkipReason::Credentials : SkipReason::Excluded;
        // The full path is joined only when the skip is recorded, so excluded entries cost no
        // storage otherwise.
        if (m_state.folderTree)
            recordSkip(m_state, m_worker, m_worker.storage.joinChild(m_job.path, name), reason,
                       entry.type == EntryType::Folder);
        return;
    }
    if (m_state.skipPhotoLibraries && hasMediaLibraryEnding(name)) {
        ++m_worker.excluded;
        ++record.skipped;
        if (m_state.folderTree)
            recordSkip(m_state, m_worker, m_worker.storage.joinChild(m_job.path, name), SkipReason::AppLibrary,
                       entry.type == EntryType::Folder);
        return;
    }
    // The parent path, a '/' and the name together must fit in kMaxWalkPath; the check comes
    // before any stat.
    if (m_job.path.size() + 1 + name.size() > kMaxWalkPath) {
        countError();
        record.incomplete = true;
        if (keepsSkip(m_state, SkipReason::Unreadable))
            recordSkip(m_state, m_worker, m_worker.storage.joinChild(m_job.path, name), SkipReason::Unreadable,
                       entry.type == EntryType::Folder);
        return;
    }

    EntryType type = entry.type;
    struct stat st {};
    bool haveStat = false;
    // Only Regular and Unknown entries are stat'd: a file needs its size anyway, while folders and
    // links trust the entry type and save a call.
    if (type == EntryType::Regular || type == EntryType::Unknown) {
        if (::fstatat(fd, name.data(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            countError();
            record.incomplete = true;
            if (keepsSkip(m_state, SkipReason::Unreadable))
                recordSkip(m_state, m_worker, m_worker.storage.joinChild(m_job.path, name), SkipReason::Unreadable,
                           false);
            return;
        }
        haveStat = true;
        // The stat result replaces the listed type, so an Unknown entry is sorted here.
        if (S_ISREG(st.st_mode)) type = EntryType::Regular;
        else if (S_ISDIR(st.st_mode)) type = EntryType::Folder;
        else if (S_ISLNK(st.st_mode)) type = EntryType::Link;
        else type = EntryType::Other;
    }

    switch (type) {
    case EntryType::Regular: {
        // A file the size limits drop keeps no path, unless an exclude
        // path could still claim (and count) it.
        if (m_pool.rules.excludePaths.empty() && !sizeAllowed(m_state, st)) return;
        // Joined before the exclude-path test, which needs the full path.
        const std::string_view path = m_worker.storage.joinChild(m_job.path, name);
        if (!m_pool.rules.excludePaths.empty() && m_pool.rules.excludePaths.contains(path)) {
            ++m_worker.excluded;
            ++record.skipped;
            recordSkip(m_state, m_worker, path, SkipReason::Excluded, false);
        } else if (haveStat && addFileRecord(m_state, m_worker, path, st)) {
            ++m_unpublished;
        }
        return;
    }
    // Folders are queued without a stat; their rules run when a worker lists them.
    case EntryType::Folder: queueFolder(m_worker.storage.joinChild(m_job.path, name)); return;
    case EntryType::Link:
        if (handleSymlink(fd, name, record)) ++m_unpublished;
        return;
    // Devices, FIFOs, sockets and other types only add to the skipped count.
    default: ++record.skipped; return;
    }
}

bool FolderLister::handleSymlink(int fd, std::string_view name, WalkFolder& record) {
    // Unless links are followed or a tree is kept, links are passed over without any count.
    if (!m_state.followSymlinks && !m_state.folderTree) return false;
    const std::string_view path = m_worker.storage.joinChild(m_job.path, name);
    auto fail = [&] {
        countError();
        record.incomplete = true;
        recordSkip(m_state, m_worker, path, SkipReason::Unreadable, false);
        return false;
    };
    // Tree mode without following records the link's own text and nothing about its target.
    if (!m_state.followSymlinks) {
        char text[kLinkTextMax];
        const ssize_t n = ::readlinkat(fd, name.data(), text, sizeof text);
        if (n < 0 || size_t(n) >= sizeof text) return fail();
        m_worker.links.push_back({path, m_worker.storage.copy({text, size_t(n)})});
        return false;
    }
    struct stat st {};
    // Flags 0 follow the link, so a dangling link fails here and is recorded as unreadable.
    if (::fstatat(fd, name.data(), &st, 0) != 0) return fail();
    // A target folder is queued; a loop is caught when it is listed, through the visited set in
    // run.
    if (S_ISDIR(st.st_mode)) {
        queueFolder(path);
        return false;
    }
    // The record carries the target's stat under the link's path; with foldHardLinks, finishWalk
    // folds it into the target's own path as a repeat.
    if (S_ISREG(st.st_mode)) return addFileRecord(m_state, m_worker, path, st);
    ++record.skipped;
    return false;
}

}  // namespace

EngineError listFolder(WalkWorker& worker, const FolderJob& job) {
    FolderLister lister(worker, job);
    return lister.run();
}

// Returns false when the size limits drop the file; push_back throws std::bad_alloc when no block
// can be mapped.
bool addFileRecord(const WalkState& state, WalkWorker& worker, std::string_view path, const struct stat& st) {
    if (!sizeAllowed(state, st)) return false;
    FoundFile file;
    file.path = path;
    file.size = nonNegative(st.st_size);
    file.inode = uint64_t(st.st_ino);
    file.device = uint64_t(st.st_dev);
    // Only whole seconds of the modification time are kept.
    file.mtime = int64_t(st.st_mtim.tv_sec);
    file.allocated = allocatedBytes(st);
    file.linkCount = uint32_t(st.st_nlink);
    worker.files.push_back(file);
    return true;
}

// The parent is cut at the last '/': "/a/b" gives "/a", "/a" gives "/", while "", "/" or a path
// without '/' gives no note.
void noteIncomplete(const WalkState& state, WalkWorker& worker, std::string_view path, bool byRule) {
    if (!state.folderTree || path.empty() || path == "/") return;
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return;
    const std::string_view parent = slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
    worker.notes.push_back({parent, byRule});
}

// Tree mode keeps every skip; otherwise only error skips, and only when keepErrorSkips is set.
bool keepsSkip(const WalkState& state, SkipReason reason) {
    if (state.folderTree) return true;
    return state.keepErrorSkips && (reason == SkipReason::Unreadable || reason == SkipReason::Denied ||
                                    reason == SkipReason::Privacy || reason == SkipReason::Partial);
}

void recordSkip(const WalkState& state, WalkWorker& worker, std::string_view path, SkipReason reason, bool isFolder) {
    if (!keepsSkip(state, reason)) return;
    worker.skips.push_back({path, uint8_t(reason), isFolder});
}

// Merges the built-in name lists with the user's names, paths and the privacy-denied list into the
// lookup sets listFolder uses.
void buildRules(WalkRules& rules, const WalkState& state) {
    if (state.ignoreBuildOutput)
        rules.excludeNames.insert(std::begin(kDefaultIgnoredNames), std::end(kDefaultIgnoredNames));
    if (state.skipCredentials) rules.excludeNames.insert(std::begin(kCredentialNames), std::end(kCredentialNames));
    for (const std::string& name : state.excludeNames) rules.excludeNames.insert(name);
    for (const std::string& path : state.excludePaths) rules.excludePaths.insert(path);
    for (std::string_view path : state.privacyDenied) rules.privacyDenied.insert(path);
}

}  // namespace kelvaro::engine::detail
