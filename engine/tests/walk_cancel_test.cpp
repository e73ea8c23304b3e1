// The privacy probe, cancel, abandoned opens and the progress a walk publishes.
#include "core/options.h"
#include "kelvaro/engine.h"
#include "support/scripted_opener.h"
#include "support/temp_tree.h"
#include "support/walk_fixture.h"
#include "walk/privacy_probe.h"
#include "walk/walker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <unistd.h>

using namespace kelvaro::engine;
using kelvaro::test::relativePaths;
using kelvaro::test::ScriptedOpener;
using kelvaro::test::skipTable;
using kelvaro::test::TempDir;
using kelvaro::test::walkAndFinish;
using Paths = std::vector<std::string>;
using Skips = std::map<std::string, std::string>;

namespace {

// Sets HOME for one test and puts the old value back.
class HomeOverride {
public:
    // Remembers the previous HOME, if any, so the destructor can restore it or unset it again; a
    // null value unsets HOME for the test.
    explicit HomeOverride(const char* value) {
        if (const char* old = std::getenv("HOME")) m_old = old;
        if (value != nullptr) {
            ::setenv("HOME", value, 1);
        } else {
            ::unsetenv("HOME");
        }
    }
    ~HomeOverride() {
        if (m_old) {
            ::setenv("HOME", m_old->c_str(), 1);
        } else {
            ::unsetenv("HOME");
        }
    }

private:
    // Empty when HOME was unset before the override.
    std::optional<std::string> m_old;
};

// Lets unique_ptr release a kv_options made by options_new through options_free.
struct OptionsDeleter {
    void operator()(kv_options* o) const { options_free(o); }
};

// Waits (bounded) until the last holder of a scripted opener let it go: the
// abandoned thread has come back and freed its pool or probe block.
bool releasedByEveryone(const std::weak_ptr<ScriptedOpener>& weak) {
    // Polls every 10 ms for up to 500 rounds, about five seconds, before giving up.
    for (int i = 0; i < 500 && !weak.expired(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return weak.expired();
}

}  // namespace

// With no exclusions, root "/" yields the root first and then 17 protected folders below the home.
// A root that is itself protected, only a name prefix of the home, or paired with a missing home
// yields just the root.
TEST(PrivacyProbe, ProbeListTakesTheProtectedFoldersBelowTheRoot) {
    const ByteStringList none;
    const Paths all = detail::privacyProbeList("/", "/Users/me", none);
    ASSERT_EQ(all.size(), 18u);
    EXPECT_EQ(all[0], "/");
    EXPECT_EQ(all[1], "/Users/me/Desktop");
    EXPECT_EQ(all[8], "/Users/me/Library/Mobile Documents");
    EXPECT_EQ(all[17], "/Users/me/Library/Group Containers");

    EXPECT_EQ(detail::privacyProbeList("/Users/me/Desktop", "/Users/me", none), (Paths{"/Users/me/Desktop"}));
    // Eleven entries: the Library root itself plus the protected folders below it.
    EXPECT_EQ(detail::privacyProbeList("/Users/me/Library", "/Users/me", none).size(), 11u);
    EXPECT_EQ(detail::privacyProbeList("/Users/m", "/Users/me", none), (Paths{"/Users/m"}));
    EXPECT_EQ(detail::privacyProbeList("/Users/me", nullptr, none), (Paths{"/Users/me"}));

    const ByteStringList excluded{"/Users/me/Documents"};
    // Excluding Documents drops it from the list, so 18 entries become 17.
    const Paths list = detail::privacyProbeList("/Users", "/Users/me", excluded);
    EXPECT_EQ(list.size(), 17u);
    EXPECT_EQ(std::count(list.begin(), list.end(), "/Users/me/Documents"), 0);
}

TEST(PrivacyProbe, RefusedFoldersAreLeftOutAsPrivacy) {
    TempDir home;
    home.writeFile("Desktop/d", "x");
    home.writeFile("Documents/doc", "x");
    home.writeFile("Library/Containers/app.one/data", "x");
    home.writeFile("Library/Containers/app.two/data", "x");
    home.writeFile("Library/Containers/.hidden/data", "x");
    HomeOverride override(home.path().c_str());

    auto opener = std::make_shared<ScriptedOpener>();
    // EPERM and EACCES from the scripted opener are both treated as privacy refusals for these
    // protected folders.
    opener->failWith[home / "Desktop"] = EPERM;
    opener->failWith[home / "Library/Containers/app.two"] = EACCES;
    WalkState state;
    state.folderTree = true;
    state.includeHidden = true;
    state.opener = opener;
    ASSERT_EQ(walkAndFinish(state, home.path()), EngineError::None);

    // privacyDenied is copied into a vector so it can be compared in order with the expected list.
    std::vector<std::string> denied(state.privacyDenied.begin(), state.privacyDenied.end());
    EXPECT_EQ(denied, (Paths{home / "Desktop", home / "Library/Containers/app.two"}));
    EXPECT_EQ(relativePaths(state.files, home.path()),
              (Paths{"Documents/doc", "Library/Containers/.hidden/data", "Library/Containers/app.one/data"}));
    EXPECT_EQ(skipTable(state, home.path()),
              (Skips{{"Desktop", "privacy/folder"}, {"Library/Containers/app.two", "privacy/folder"}}));
    // Each of the two refused folders counts as one error.
    EXPECT_EQ(state.errors, 2u);
    // The probe opened the root first and never a container whose name starts with ".".
    const Paths opened = opener->opened();
    EXPECT_EQ(opened.front(), home.path());
    EXPECT_EQ(std::count(opened.begin(), opened.end(), home / "Library/Containers/.hidden"), 1)
        << "opened once, by the walk";
}

// Only the protected folders below the root are searched for containers, not
// the root itself: a refusing container below a Containers root is met by the
// walk as a plain refused folder.
TEST(PrivacyProbe, AContainersRootIsProbedButNotSearched) {
    TempDir home;
    home.writeFile("Library/Containers/app.one/data", "x");
    home.makeDir("Library/Containers/app.two");
    HomeOverride override(home.path().c_str());
    auto opener = std::make_shared<ScriptedOpener>();
    opener->failWith[home / "Library/Containers/app.two"] = EACCES;
    WalkState state;
    state.folderTree = true;
    state.opener = opener;
    const std::string root = home / "Library/Containers";
    ASSERT_EQ(walkAndFinish(state, root), EngineError::None);
    // With Containers as the root, nothing counts as a privacy refusal, and app.two is reported
    // only as denied.
    EXPECT_TRUE(state.privacyDenied.empty());
    EXPECT_EQ(skipTable(state, root), (Skips{{"app.two", "denied/folder"}}));
    const Paths opened = opener->opened();
    EXPECT_EQ(std::count(opened.begin(), opened.end(), home / "Library/Containers/app.two"), 1)
        << "opened once, by the walk";
}

TEST(PrivacyProbe, ARootThatCannotBeOpenedFailsBeforeAnyListing) {
    TempDir t;
    t.writeFile("f", "x");
    auto opener = std::make_shared<ScriptedOpener>();
    opener->failWith[t.path()] = EACCES;
    WalkState state;
    state.opener = opener;
    EXPECT_EQ(walkTrees(state, t.path()), EngineError::CannotOpenDirectory);
    // No root record and a zero folder count show the failure came before any listing.
    EXPECT_TRUE(state.roots.empty());
    EXPECT_EQ(state.foldersListed, 0u);
}

// A listing that fails part way keeps what it listed and marks the folder.
TEST(WalkListing, FailedListingIsAPartialSkip) {
    TempDir t;
    t.writeFile("good/f", "x");
    t.makeDir("broken");
    const std::string notAFolder = t.writeFile("plain", "x");
    auto opener = std::make_shared<ScriptedOpener>();
    opener->openInstead[t / "broken"] = notAFolder;  // reading entries from it fails
    opener->failWith[t / "good"] = ENOENT;
    WalkState state;
    state.folderTree = true;
    state.opener = opener;
    ASSERT_EQ(walkAndFinish(state, t.path()), EngineError::None);
    // broken opened but its listing failed, so it is partial; good never opened, so it is
    // unreadable and its file f is missing.
    EXPECT_EQ(skipTable(state, t.path()), (Skips{{"broken", "partial/folder"}, {"good", "unreadable/folder"}}));
    EXPECT_EQ(state.errors, 2u);
    // good leaves no folder record, while the root and broken remain, and the loop below requires
    // both to be marked incomplete.
    EXPECT_EQ(relativePaths(state.folders, t.path()), (Paths{"", "broken"}));
    for (const WalkFolder& f : state.folders) EXPECT_TRUE(f.incomplete) << f.path;
    EXPECT_EQ(relativePaths(state.files, t.path()), (Paths{"plain"}));
}

TEST(WalkCancel, CancelBeforeTheWalkStopsAtTheFirstFolder) {
    TempDir t;
    t.writeFile("a/f", "x");
    ProgressBlock progress;
    // The cancel flag is set before the walk starts, so walkTrees returns Cancelled having
    // recorded no file.
    progress.cancel.store(true);
    WalkState state;
    state.progress = &progress;
    EXPECT_EQ(walkTrees(state, t.path()), EngineError::Cancelled);
    EXPECT_TRUE(state.files.empty());
}

TEST(WalkCancel, CancelInsideABigFolderStopsWithinItsEntries) {
    TempDir t;
    // Five thousand files give one folder more entries than the point where the cancel is seen.
    for (int i = 0; i < 5000; ++i) t.writeFile("big/f" + std::to_string(i), "");
    auto opener = std::make_shared<ScriptedOpener>();
    ProgressBlock progress;
    opener->cancelOn = t / "big";
    opener->cancelTarget = &progress;
    WalkState state;
    state.progress = &progress;
    state.folderTree = true;
    state.threads = 1;
    state.opener = opener;
    EXPECT_EQ(walkTrees(state, t.path()), EngineError::Cancelled);
    // The big folder stopped at its 4,096th entry: it left no folder record and
    // never reached its end, where its files would have been published.
    EXPECT_EQ(relativePaths(state.folders, t.path()), (Paths{""}));
    // Files were recorded in state up to the stopping entry, yet none were published to progress.
    EXPECT_EQ(state.files.size(), 4095u);
    EXPECT_EQ(progress.filesFound.load(), 0u);
}

TEST(WalkCancel, FilesFoundGrowsToTheRecordedCount) {
    TempDir t;
    // The files are empty, and minSize 0 keeps them, so both the published and the total counts
    // reach all 10000.
    for (int i = 0; i < 10000; ++i) t.writeFile("many/f" + std::to_string(i), "");
    ProgressBlock progress;
    WalkState state;
    state.progress = &progress;
    state.minSize = 0;
    ASSERT_EQ(walkAndFinish(state, t.path()), EngineError::None);
    EXPECT_EQ(progress.filesFound.load(), 10000u);
    EXPECT_EQ(state.filesTotal, 10000u);
}

// A worker hanging in an open is abandoned 250 ms after the cancel was seen;
// the walk returns Cancelled and the hanging thread cleans up when it returns.
TEST(WalkCancel, HangingOpenIsAbandonedAfterACancel) {
    TempDir t;
    t.writeFile("stuck/f", "x");
    t.writeFile("fine/g", "y");
    // The options block owns the ProgressBlock that progress_path, progress and cancel_scan read,
    // so the walk is given a pointer into it.
    std::unique_ptr<kv_options, OptionsDeleter> options(options_new());
    ProgressBlock& progress = options->progress;
    auto opener = std::make_shared<ScriptedOpener>();
    opener->hangOn = t / "stuck";
    // The weak pointer lets the end of the test see when the abandoned worker drops its last copy
    // of the opener.
    std::weak_ptr<ScriptedOpener> weak = opener;

    EngineError result = EngineError::None;
    std::chrono::steady_clock::time_point returned;
    {
        WalkState state;
        state.progress = &progress;
        state.threads = 2;
        state.opener = opener;
        std::thread walker([&] {
            result = walkTrees(state, t.path());
            returned = std::chrono::steady_clock::now();
        });
        // Blocks until a worker is inside the open of stuck.
        opener->waitUntilHanging();
        // The other worker may still be listing a folder it took before the
        // stuck one; once it is done, the stuck folder is the oldest item in
        // progress, and it is stalled.
        uint8_t buffer[1024];
        bool isTail = true;
        std::string oldest;
        // Polls for up to about five seconds, 500 rounds of 10 ms, until the oldest in-progress
        // path reported is stuck.
        for (int i = 0; i < 500 && oldest != t / "stuck"; ++i) {
            const uint64_t n = progress_path(options.get(), buffer, sizeof buffer, &isTail);
            oldest.assign(reinterpret_cast<char*>(buffer), n);
            if (oldest != t / "stuck") std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_EQ(oldest, t / "stuck");
        EXPECT_FALSE(isTail);
        // Waiting 30 ms lets the measured stall reach at least 20 ms.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        kv_progress_snapshot snapshot{};
        ::progress(options.get(), &snapshot);
        EXPECT_GE(snapshot.stalled_ms, 20u);

        // The time is taken before cancel_scan so the 250 ms bound is measured from the cancel
        // request.
        const auto cancelled = std::chrono::steady_clock::now();
        cancel_scan(options.get());
        walker.join();
        EXPECT_EQ(result, EngineError::Cancelled);
        // Returning no sooner than 250 ms after the cancel, and well within five seconds, shows
        // the walk waited out the grace period and then abandoned the hung worker.
        EXPECT_GE(returned - cancelled, std::chrono::milliseconds(250));
        EXPECT_LT(returned - cancelled, std::chrono::seconds(5));
        // The waiter cleared the abandoned worker's slot.
        EXPECT_EQ(progress_path(options.get(), buffer, sizeof buffer, nullptr), 0u);
    }
    // Only now does the hanging open return; the opener can be freed only after that thread lets
    // go of it.
    opener->release();
    opener.reset();
    EXPECT_TRUE(releasedByEveryone(weak));
}

// The hang here is in the privacy probe's open of the root, so the walk never records the root.
TEST(WalkCancel, HangingPrivacyProbeIsAbandonedAfterACancel) {
    TempDir t;
    t.writeFile("f", "x");
    std::unique_ptr<kv_options, OptionsDeleter> options(options_new());
    auto opener = std::make_shared<ScriptedOpener>();
    opener->hangOn = t.path();
    std::weak_ptr<ScriptedOpener> weak = opener;
    EngineError result = EngineError::None;
    {
        WalkState state;
        state.progress = &options->progress;
        state.opener = opener;
        std::thread walker([&] { result = walkTrees(state, t.path()); });
        opener->waitUntilHanging();
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        uint8_t buffer[1024];
        const uint64_t n = progress_path(options.get(), buffer, sizeof buffer, nullptr);
        // While it hangs, the probe publishes the root itself as its in-progress path.
        EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), n), t.path());
        const auto cancelled = std::chrono::steady_clock::now();
        cancel_scan(options.get());
        walker.join();
        EXPECT_GE(std::chrono::steady_clock::now() - cancelled, std::chrono::milliseconds(250));
        EXPECT_EQ(result, EngineError::Cancelled);
        EXPECT_EQ(progress_path(options.get(), buffer, sizeof buffer, nullptr), 0u);
        // No root was recorded because the probe never finished.
        EXPECT_TRUE(state.roots.empty());
    }
    opener->release();
    opener.reset();
    EXPECT_TRUE(releasedByEveryone(weak));
}
