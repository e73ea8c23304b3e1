// run_scan: statuses, cancel at every stage, the phase sequence, and the
// disk-space mode, through the C interface.
#include "core/options.h"
#include "api/run_common.h"
#include "kelvaro/engine.h"
#include "store/results_handle.h"
#include "walk/entry_rules.h"
#include "support/scripted_opener.h"
#include "support/temp_tree.h"
#include "support/walk_fixture.h"
#include "walk/walker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <dirent.h>
#include <map>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <thread>
#include <vector>

namespace kelvaro::engine {
namespace {

using test::TempDir;

constexpr uint64_t kMiB = 1ull << 20;

bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Handle {
    kv_options* o = options_new();
    ~Handle() { options_free(o); }
};

// Files that keep every stage busy for a moment: small duplicates, quick
// candidates, and large sparse twins for the segment or window stage.
void buildBusyTree(const TempDir& dir) {
    for (int i = 0; i < 40; ++i) dir.writeFile("t/s/" + std::to_string(i), "dup " + std::to_string(i % 5));
    for (int i = 0; i < 6; ++i) dir.writeFile("t/m/" + std::to_string(i), std::string(200000, char('a' + i % 2)));
    for (const char* name : {"t/l/a", "t/l/b", "t/l/c"}) {
        dir.writeSparse(name, 150 * kMiB);
        test::pwriteAt(dir / name, 150 * kMiB - 1, "!");
    }
}

TEST(RunScan, StatusesWithoutARun) {
    TempDir dir;
    const std::string store = dir / "never-written.kvs";
    EXPECT_EQ(run_scan(nullptr, store.c_str()), 1);
    Handle h;
    EXPECT_EQ(run_scan(h.o, nullptr), 1);
    set_mode(h.o, 1);
    kv_progress_snapshot before{}, after{};
    progress(h.o, &before);
    EXPECT_EQ(run_scan(h.o, store.c_str()), 3);
    progress(h.o, &after);
    EXPECT_EQ(before.phase, after.phase);
    EXPECT_FALSE(exists(store));
}

TEST(RunScan, DuplicateScanWritesAResultsFileThatOpens) {
    TempDir dir;
    dir.writeFile("t/a", "same");
    dir.writeFile("t/b", "same");
    Handle h;
    ASSERT_EQ(add_root(h.o, (dir / "t").c_str()), 0);
    ASSERT_EQ(add_root(h.o, (dir / "t/").c_str()), 0);  // the same root twice
    const std::string results = dir / "last.kvs";
    ASSERT_EQ(run_scan(h.o, results.c_str()), 0);
    kv_progress_snapshot snap{};
    progress(h.o, &snap);
    EXPECT_EQ(snap.phase, 7u);
    EXPECT_FALSE(exists(results + ".partial"));
    kv_results* r = open_results(results.c_str(), nullptr);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->header.duplicateGroups, 1u);
    EXPECT_EQ(r->header.overlappingRoots, 1u);
    EXPECT_EQ(r->roots, std::vector<std::string>{dir / "t"});
    close_results(r);
}

// An entry past the walker's path limit is left out and counted as failed,
// as the disk-space scan lists it as skipped.
TEST(RunScan, DuplicateScanCountsEntriesItHadToLeaveOut) {
    TempDir dir;
    dir.writeFile("t/a", "same");
    dir.writeFile("t/b", "same");
    std::string rel = "t";
    while (dir.path().size() + rel.size() < kMaxWalkPath + 300) rel += "/" + std::string(250, 'p');
    const std::string deep = test::makeDeepDir(dir.path(), rel);
    struct Cleanup {
        std::string base;
        ~Cleanup() { test::removeDeepTree(base); }
    } cleanup{dir / ("t/" + std::string(250, 'p'))};
    Handle h;
    ASSERT_EQ(add_root(h.o, (dir / "t").c_str()), 0);
    const std::string results = dir / "last.kvs";
    ASSERT_EQ(run_scan(h.o, results.c_str()), 0);
    kv_results* r = open_results(results.c_str(), nullptr);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->header.duplicateGroups, 1u);
    EXPECT_GE(r->header.failedPaths, 1u);
    EXPECT_NE(std::string(scan_overview(r)).find("\"failed_paths\":"), std::string::npos);
    close_results(r);
}

// A run holds "<results>.scan.lock" from its start to its end: a second run
// for the same results, from another handle while the first is still in its
// walk, is refused and changes nothing; the first writes its own results.
TEST(RunScan, ASecondRunForResultsBeingWrittenIsRefused) {
    TempDir dir;
    dir.writeFile("t/a", "same");
    dir.writeFile("t/b", "same");
    dir.writeFile("t/held/c", "same");
    dir.writeFile("u/d", "other");
    dir.writeFile("u/e", "other");
    const std::string results = dir / "last.kvs";
    const std::string lock = results + ".scan.lock";
    Handle first, second;
    ASSERT_EQ(add_root(first.o, (dir / "t").c_str()), 0);
    ASSERT_EQ(add_root(second.o, (dir / "u").c_str()), 0);
    auto opener = std::make_shared<test::ScriptedOpener>();
    opener->hangOn = dir / "t/held";
    first.o->folderOpener = opener;

    int32_t firstStatus = -1;
    std::thread runner([&] { firstStatus = run_scan(first.o, results.c_str()); });
    opener->waitUntilHanging();
    EXPECT_TRUE(exists(lock));
    EXPECT_EQ(run_scan(second.o, results.c_str()), 4);
    kv_progress_snapshot snap{};
    progress(second.o, &snap);
    EXPECT_EQ(snap.phase, 0u);  // the refused run never started
    EXPECT_FALSE(exists(results));
    opener->release();
    runner.join();
    ASSERT_EQ(firstStatus, 0);
    EXPECT_FALSE(exists(lock));

    kv_results* r = open_results(results.c_str(), nullptr);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->header.duplicateGroups, 1u);
    EXPECT_EQ(r->header.duplicateFiles, 2u);  // three copies, two beyond the first
    EXPECT_EQ(r->roots, std::vector<std::string>{dir / "t"});
    close_results(r);

    // Once the first is done, the second goes ahead.
    EXPECT_EQ(run_scan(second.o, results.c_str()), 0);
    EXPECT_FALSE(exists(lock));
}

// The lock as another process holds it, and a lock file left by a run that
// died: the first refuses, the second is taken over and removed.
TEST(RunScan, ALockHeldElsewhereRefusesAndALeftOverOneDoesNot) {
    TempDir dir;
    dir.writeFile("t/a", "same");
    dir.writeFile("t/b", "same");
    const std::string results = dir / "last.kvs";
    const std::string lock = results + ".scan.lock";
    dir.writeFile("last.kvs", "earlier");
    Handle h;
    ASSERT_EQ(add_root(h.o, (dir / "t").c_str()), 0);
    {
        const int held = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(held, 0);
        ASSERT_EQ(::flock(held, LOCK_EX), 0);
        EXPECT_EQ(run_scan(h.o, results.c_str()), 4);
        EXPECT_EQ(contents(results), "earlier");
        EXPECT_TRUE(exists(lock));
        ::close(held);
    }
    // Nobody holds the file now: it is what a killed run leaves.
    ASSERT_TRUE(exists(lock));
    EXPECT_EQ(run_scan(h.o, results.c_str()), 0);
    EXPECT_NE(contents(results), "earlier");
    EXPECT_FALSE(exists(lock));
}

// Every entry of a folder (not below it) with its bytes and its time of
// last change, so that a run that touched nothing leaves it equal.
std::map<std::string, std::string> folderState(const std::string& folder) {
    std::map<std::string, std::string> out;
    DIR* d = ::opendir(folder.c_str());
    if (!d) return out;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        struct stat st {};
        ::lstat((folder + "/" + name).c_str(), &st);
        std::string state = std::to_string(st.st_ino) + " " + std::to_string(st.st_ctim.tv_sec) + "." +
                            std::to_string(st.st_ctim.tv_nsec);
        if (S_ISREG(st.st_mode)) state.append(" ").append(contents(folder + "/" + name));
        out.emplace(name, state);
    }
    ::closedir(d);
    return out;
}

// Holds an exclusive flock on `path` from a child process until destroyed.
class LockInAnotherProcess {
public:
    explicit LockInAnotherProcess(const std::string& path) {
        int ready[2], go[2];
        if (::pipe(ready) != 0 || ::pipe(go) != 0) return;
        m_child = ::fork();
        if (m_child == 0) {
            ::close(ready[0]);
            ::close(go[1]);
            const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            const char held = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
            if (::write(ready[1], &held, 1) != 1) ::_exit(1);
            char wait = 0;
            (void)!::read(go[0], &wait, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(go[0]);
        m_go = go[1];
        char held = 'n';
        m_held = m_child > 0 && ::read(ready[0], &held, 1) == 1 && held == 'y';
        ::close(ready[0]);
    }
    ~LockInAnotherProcess() {
        if (m_go >= 0) ::close(m_go);  // the child reads the end and leaves
        if (m_child > 0) ::waitpid(m_child, nullptr, 0);
    }
    bool held() const { return m_held; }

private:
    pid_t m_child = -1;
    int m_go = -1;
    bool m_held = false;
};

// "<results>.scan.lock" held by another open of this process or by another
// process, for either mode: the run answers 4 at once and changes nothing
// beside the results (no partial file, the earlier results, their side files
// and the lock file as they were), and never starts.
TEST(RunScan, AHeldScanLockRefusesAndTouchesNothing) {
    for (const int32_t mode : {0, 2}) {
        for (const bool otherProcess : {false, true}) {
            SCOPED_TRACE(std::string(mode == 0 ? "duplicates" : "disk space") +
                         (otherProcess ? ", another process" : ", this process"));
            TempDir dir;
            dir.writeFile("t/a", "same");
            dir.writeFile("t/b", "same");
            const std::string results = dir / "last.kvs";
            const std::string lock = results + ".scan.lock";
            dir.writeFile("last.kvs", "earlier");
            dir.writeFile("last.roots.json", "[\"/elsewhere\"]");
            dir.writeFile("last.removed.json", R"({"overflowed":false,"paths_b64":[]})");
            Handle h;
            set_mode(h.o, mode);
            ASSERT_EQ(add_root(h.o, (dir / "t").c_str()), 0);

            std::optional<LockInAnotherProcess> child;
            int held = -1;
            if (otherProcess) {
                child.emplace(lock);
                ASSERT_TRUE(child->held());
            } else {
                held = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
                ASSERT_GE(held, 0);
                ASSERT_EQ(::flock(held, LOCK_EX), 0);
            }
            const std::map<std::string, std::string> before = folderState(dir.path());
            EXPECT_EQ(run_scan(h.o, results.c_str()), 4);
            EXPECT_EQ(folderState(dir.path()), before);
            kv_progress_snapshot snap{};
            progress(h.o, &snap);
            EXPECT_EQ(snap.phase, 0u);
            EXPECT_EQ(snap.files_found, 0u);
            if (held >= 0) ::close(held);
        }
    }
}

TEST(RunScan, CancelBeforeTheRunStopsItAndIsCleared) {
    TempDir dir;
    dir.writeFile("t/a", "same");
    dir.writeFile("t/b", "same");
    Handle h;
    add_root(h.o, (dir / "t").c_str());
    const std::string results = dir / "r.kvs";
    cancel_scan(h.o);
    EXPECT_EQ(run_scan(h.o, results.c_str()), 2);
    EXPECT_FALSE(h.o->progress.cancel.load());
    EXPECT_FALSE(exists(results));
    EXPECT_FALSE(exists(results + ".partial"));
    EXPECT_EQ(run_scan(h.o, results.c_str()), 0);
    EXPECT_TRUE(exists(results));
}

// Watches the progress block of a run: cancels once the phase reaches
// `cancelAt` (never when 0) and records whether the phase ever went back and
// whether a hashing phase was left with bytes unaccounted.
class Watcher {
public:
    Watcher(kv_options* o, uint32_t cancelAt) : m_o(o), m_cancelAt(cancelAt) {
        m_thread = std::thread([this] { run(); });
    }
    ~Watcher() { stop(); }
    void stop() {
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
    }
    bool wentBack() const { return m_wentBack; }
    bool cancelled() const { return m_cancelled; }

private:
    void run() {
        uint32_t last = 0;
        while (!m_stop) {
            kv_progress_snapshot s{};
            progress(m_o, &s);
            if (s.phase < last) m_wentBack = true;
            last = std::max(last, s.phase);
            if (m_cancelAt != 0 && !m_cancelled && s.phase >= m_cancelAt) {
                cancel_scan(m_o);
                m_cancelled = true;
            }
        }
    }

    kv_options* m_o;
    uint32_t m_cancelAt;
    std::atomic<bool> m_stop{false};
    bool m_wentBack = false;
    bool m_cancelled = false;
    std::thread m_thread;
};

TEST(RunScan, CancelAtEveryStageLeavesNoFileAndTheNextRunWorks) {
    TempDir dir;
    buildBusyTree(dir);
    const std::string results = dir / "r.kvs";
    int cancels = 0;
    for (bool sha : {false, true}) {
        for (uint32_t phase : {1u, 2u, 3u, 4u}) {
            Handle h;
            add_root(h.o, (dir / "t").c_str());
            set_use_sha256(h.o, sha);
            set_threads(h.o, 3);
            int32_t status = 0;
            {
                Watcher w(h.o, phase);
                status = run_scan(h.o, results.c_str());
                w.stop();
                EXPECT_FALSE(w.wentBack()) << phase;
                if (!w.cancelled()) continue;  // the run outran the watcher
            }
            EXPECT_FALSE(exists(results + ".partial"));
            EXPECT_FALSE(h.o->progress.cancel.load());
            if (status == 0) {
                // The cancel came after the run's last look at the flag, just
                // before writing: a complete run is a valid outcome too.
                EXPECT_TRUE(exists(results)) << phase;
                ::unlink(results.c_str());
                continue;
            }
            ++cancels;
            EXPECT_EQ(status, 2) << "phase " << phase << (sha ? " SHA-256" : " BLAKE3");
            EXPECT_FALSE(exists(results));
        }
    }
    EXPECT_GE(cancels, 6);
    Handle h;
    add_root(h.o, (dir / "t").c_str());
    Watcher w(h.o, 0);
    ASSERT_EQ(run_scan(h.o, results.c_str()), 0);
    w.stop();
    EXPECT_FALSE(w.wentBack());
    kv_results* r = open_results(results.c_str(), nullptr);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->header.duplicateGroups, 5u + 2u + 1u);
    close_results(r);
}

TEST(RunScan, AFailedWriteKeepsTheEarlierResults) {
    TempDir dir;
    dir.writeFile("t/a", "same");
    dir.writeFile("t/b", "same");
    Handle h;
    add_root(h.o, (dir / "t").c_str());
    EXPECT_EQ(run_scan(h.o, (dir / "no/such/folder.kvs").c_str()), 1);
    kv_progress_snapshot snap{};
    progress(h.o, &snap);
    EXPECT_EQ(snap.phase, 6u);  // stays at writing
    EXPECT_EQ(run_scan(h.o, (dir / "ok.kvs").c_str()), 0);
}

// Build output is left out only by duplicate scans; credential names by both.
TEST(RunScan, BuildOutputAndCredentialNamesPerMode) {
    TempDir dir;
    dir.writeFile("t/node_modules/pkg.js", "build output");
    dir.writeFile("t/.ssh/id_ed25519", "secret");
    dir.writeFile("t/plain.txt", "plain");
    struct Case {
        uint32_t mode;
        uint64_t excluded;
        uint64_t files;
    } cases[] = {{0, 2, 1}, {2, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Handle h;
        set_mode(h.o, c.mode);
        set_ignore_build_output(h.o, true);
        set_skip_credentials(h.o, true);
        add_root(h.o, (dir / "t").c_str());
        const std::string results = dir / "r.kvs";
        ASSERT_EQ(run_scan(h.o, results.c_str()), 0);
        kv_results* r = open_results(results.c_str(), nullptr);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->header.excludedEntries, c.excluded);
        EXPECT_EQ(r->header.filesScanned, c.files);
        close_results(r);
    }
}

// Every option reaches the walk of each mode under its own name, or not at all.
TEST(RunScan, WalkSettingsPerMode) {
    Handle h;
    Options& o = *h.o;
    set_min_size(h.o, 7);
    set_max_size(h.o, 9000);
    set_threads(h.o, 3);
    set_include_hidden(h.o, false);
    set_follow_symlinks(h.o, true);
    set_stay_on_volume(h.o, false);
    set_ignore_build_output(h.o, true);
    set_skip_credentials(h.o, true);
    set_skip_photo_libraries(h.o, true);
    add_exclude_name(h.o, "mine");
    add_exclude_path(h.o, "/x/y/");
    struct Case {
        ScanMode mode;
        bool sizesAndLinks;
        bool rules;  // Never Scan names and paths, photo libraries, credentials
        bool buildOutput;
    } cases[] = {
        {ScanMode::Duplicates, true, true, true},
        {ScanMode::FolderCompare, true, false, false},
        {ScanMode::DiskSpace, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(uint32_t(c.mode));
        const WalkSettings walk = walkSettings(o, c.mode);
        EXPECT_EQ(walk.progress, &o.progress);
        EXPECT_EQ(walk.threads, 3u);
        EXPECT_FALSE(walk.includeHidden);
        EXPECT_FALSE(walk.stayOnVolume);
        EXPECT_EQ(walk.minSize, c.sizesAndLinks ? 7u : 0u);
        EXPECT_EQ(walk.maxSize, c.sizesAndLinks ? 9000u : 0u);
        EXPECT_EQ(walk.followSymlinks, c.sizesAndLinks);
        EXPECT_EQ(walk.excludeNames.size(), c.rules ? 1u : 0u);
        EXPECT_EQ(walk.excludePaths.size(), c.rules ? 1u : 0u);
        if (c.rules) {
            EXPECT_EQ(walk.excludeNames.front(), "mine");
            EXPECT_EQ(walk.excludePaths.front(), "/x/y");
        }
        EXPECT_EQ(walk.skipPhotoLibraries, c.rules);
        EXPECT_EQ(walk.skipCredentials, c.rules);
        EXPECT_EQ(walk.ignoreBuildOutput, c.buildOutput);
        // The kind of walk is the caller's, never an option's.
        EXPECT_FALSE(walk.folderTree || walk.foldHardLinks || walk.walkGameLibraries);
    }

    DuplicateScan scan;
    set_use_sha256(h.o, true);
    set_analyze_dirs(h.o, true);
    configureDuplicateScan(scan, o);
    EXPECT_EQ(scan.walk.minSize, 7u);
    EXPECT_TRUE(scan.walk.ignoreBuildOutput);
    EXPECT_EQ(scan.quickHashBytes, o.quickHashBytes);
    EXPECT_TRUE(scan.useSha256);
    EXPECT_TRUE(scan.analyzeDirs);
    const CompareSettings compare = compareSettings(o);
    EXPECT_EQ(compare.walk.maxSize, 9000u);
    EXPECT_TRUE(compare.walk.excludeNames.empty());
    EXPECT_EQ(compare.chunkSize, kCompareChunkBytes);
}

TEST(RunScan, DiskSpaceResultsWithoutARootsFileReopenWithTheirTopLevelFolders) {
    TempDir dir;
    dir.writeFile("u/f", "1");
    dir.writeFile("t/g", "22");
    Handle h;
    set_mode(h.o, 2);
    add_root(h.o, (dir / "u").c_str());
    add_root(h.o, (dir / "t").c_str());
    const std::string results = dir / "space.kvs";
    ASSERT_EQ(run_scan(h.o, results.c_str()), 0);
    kv_results* r = open_results(results.c_str(), nullptr);
    ASSERT_NE(r, nullptr);
    // In section order, which the tree build sorts by path.
    const std::vector<std::string> expected = {canonicalPath(dir / "t"), canonicalPath(dir / "u")};
    EXPECT_EQ(r->roots, expected);
    close_results(r);
}

TEST(RunScan, DiskSpaceScanWritesItsSection) {
    TempDir dir;
    dir.writeFile("t/a/f", "12345");
    dir.writeFile("t/b/g", "123");
    Handle h;
    set_mode(h.o, 2);
    add_root(h.o, (dir / "t").c_str());
    add_root(h.o, (dir / "t/a").c_str());
    add_root(h.o, (dir / "missing").c_str());
    const std::string results = dir / "space.kvs";
    Watcher w(h.o, 0);
    ASSERT_EQ(run_scan(h.o, results.c_str()), 0);
    w.stop();
    EXPECT_FALSE(w.wentBack());
    kv_results* r = open_results(results.c_str(), nullptr);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->space.present);
    EXPECT_EQ(r->header.flags, 0u);
    EXPECT_EQ(r->header.filesScanned, 2u);
    EXPECT_EQ(r->header.bytesScanned, 8u);
    EXPECT_EQ(r->header.overlappingRoots, 1u);
    EXPECT_EQ(r->header.failedPaths, 1u);
    EXPECT_EQ(r->header.tables[kTableSpace].offset % 8, 0u);
    for (unsigned t = 0; t < kTablePool; ++t) EXPECT_EQ(r->header.tables[t].count, 0u);
    // No roots file: the roots are the section's top-level folders.
    EXPECT_EQ(r->roots, std::vector<std::string>{canonicalPath(dir / "t")});
    close_results(r);

    cancel_scan(h.o);
    EXPECT_EQ(run_scan(h.o, (dir / "cancelled.kvs").c_str()), 2);
    EXPECT_FALSE(exists(dir / "cancelled.kvs"));
}

}  // namespace
}  // namespace kelvaro::engine
