// The walker's internals shared by the driver and the folder lister: one root's
// worker pool, its workers and the entry points between them.
#pragma once

#include "platform/thread.h"
#include "walk/found_files.h"
#include "walk/walker.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string_view>
#include <sys/stat.h>
#include <unordered_set>
#include <vector>

namespace kelvaro::engine::detail {

struct WorkerPool;

// Waiters poll every 10 ms (and wake early when rung); after a cancel, an open that has not returned for
// 250 ms is abandoned to its thread.
inline constexpr uint64_t kAbandonAfterNs = 250'000'000;
inline constexpr unsigned kWaitPollMicros = 10'000;

// What a waiter sleeps on between its polls: it wakes when the poll interval
// has passed or as soon as the thread it waits for rings, so a walk's end is
// seen at once instead of at the next poll.
class Doorbell {
public:
    void ring() {
        {
            std::lock_guard lock(m_mutex);
            m_rung = true;
        }
        m_changed.notify_all();
    }
    // Up to `micros`, or until rung; a ring before the call counts.
    void wait(unsigned micros) {
        std::unique_lock lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::microseconds(micros), [this] { return m_rung; });
        m_rung = false;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_rung = false;
};

// Worker open state: who owns a folder open in flight. The worker moves
// 0 -> 1 before the open and 1 -> 0 after it; the waiter may take 1 -> 2 to
// abandon a worker stuck in the open; the thread sets 3 when its loop ended.
enum OpenState : uint8_t { kWorking = 0, kInOpen = 1, kAbandoned = 2, kFinished = 3 };

struct FolderJob {
    std::string_view path;
    bool isRoot = false;
};

// Child folders a lister found and has not yet handed to the pool: they go
// onto the job stack in one locked step every kHandOutFolders folders and at
// the end of the listing, so that a folder of many sub-folders takes the
// pool's lock and wakes a waiter once per batch instead of once per folder.
inline constexpr size_t kHandOutFolders = 32;

struct WalkWorker {
    WorkerPool* pool = nullptr;  // none for the root context of walkTrees
    uint32_t index = 0;          // also the progress path slot
    PathStorage storage;
    FoundFileList files;
    std::vector<WalkFolder> folders;
    std::vector<WalkLink> links;
    std::vector<IncompleteNote> notes;
    std::vector<WalkSkip> skips;
    std::vector<FolderJob> foundFolders;  // not yet handed out; empty between listings
    uint64_t foldersListed = 0;
    uint64_t errors = 0;
    uint64_t excluded = 0;
    std::atomic<uint8_t> openState{kWorking};
    bool merged = false;
    char pathBuffer[kMaxWalkPath + 2];  // the zero-terminated path being opened
};

// Lookup sets over the walk's rule lists; views into caller-owned strings
// and the fixed name tables.
struct WalkRules {
    std::unordered_set<std::string_view> excludeNames;  // with the default ignored and credential names as asked
    std::unordered_set<std::string_view> excludePaths;
    std::unordered_set<std::string_view> privacyDenied;
};

// One root's pool, shared by walkTrees and every worker thread; the last
// shared_ptr holder frees it (an abandoned thread may be the last).
struct WorkerPool {
    WalkState* state = nullptr;
    std::shared_ptr<FolderOpener> opener;
    WalkRules rules;
    std::mutex mutex;
    std::condition_variable wake;
    std::vector<FolderJob> jobs;  // taken from the end: depth first
    uint32_t busy = 0;
    EngineError firstError = EngineError::None;
    std::vector<std::unique_ptr<WalkWorker>> workers;
    std::vector<Thread> threads;
    Doorbell finished;  // rung by each worker thread as it ends
};

void buildRules(WalkRules& rules, const WalkState& state);

// Lists one folder with every entry rule. None, Cancelled, Abandoned or OutOfMemory.
EngineError listFolder(WalkWorker& worker, const FolderJob& job);

// Appends a file record when the size limits allow; true when it was recorded.
bool addFileRecord(const WalkState& state, WalkWorker& worker, std::string_view path, const struct stat& st);

// The folder up to its last "/" ("/" for "/a"); nothing for "", "/" or a name.
void noteIncomplete(const WalkState& state, WalkWorker& worker, std::string_view path, bool byRule);

// Whether a skip of this reason is recorded at all (folder-tree walks record
// every one; `keepErrorSkips` walks those left out by errors).
bool keepsSkip(const WalkState& state, SkipReason reason);
void recordSkip(const WalkState& state, WalkWorker& worker, std::string_view path, SkipReason reason, bool isFolder);

// Opens a folder through the state's opener or the real open.
int openFolder(FolderOpener* opener, const char* path);

}  // namespace kelvaro::engine::detail
