// Folders and entries an unprivileged user cannot read, walked by a child
// process that runs as uid 65534 (root would read everything).
#include "support/temp_tree.h"
#include "support/walk_fixture.h"
#include "walk/entry_rules.h"
#include "walk/walker.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace kelvaro::engine;
using kelvaro::test::relativePaths;
using kelvaro::test::skipTable;
using kelvaro::test::TempDir;
using kelvaro::test::walkAndFinish;

namespace {

// What a walk of `root` saw, as one comparable text.
std::string describeWalk(const std::string& root, uint32_t threads) {
    WalkState state;
    state.folderTree = true;
    state.threads = threads;
    const EngineError e = walkAndFinish(state, root);
    std::ostringstream out;
    // The result name comes first, so a failed walk still yields comparable text.
    out << "result " << errorName(e) << "\n";
    for (const std::string& p : relativePaths(state.files, root)) out << "file " << p << "\n";
    for (const auto& [path, reason] : skipTable(state, root)) out << "skip " << path << " " << reason << "\n";
    std::vector<std::string> incomplete;
    // Incomplete folders are written relative to the root, with the root as ".". They are sorted
    // because workers record folders in no fixed order.
    for (const WalkFolder& f : state.folders)
        if (f.incomplete) incomplete.push_back(f.path == root ? "." : std::string(f.path).substr(root.size() + 1));
    std::sort(incomplete.begin(), incomplete.end());
    for (const std::string& p : incomplete) out << "incomplete " << p << "\n";
    out << "errors " << state.errors << " listed " << state.foldersListed << "\n";
    return out.str();
}

}  // namespace

TEST(WalkUnprivileged, UnreadableFoldersAndEntriesAreSkipsNotFailures) {
    TempDir t;
    t.writeFile("open/f", "x");
    t.writeFile("locked/secret", "x");
    t.writeFile("listonly/a", "x");  // readable but not searchable: entries cannot be examined
    t.makeDir("listonly/sub");
    // Ownership is handed over before the chmod calls, so the unprivileged child meets the modes
    // set here.
    kelvaro::test::giveToUnprivileged(t.path());
    ASSERT_EQ(::chmod((t / "locked").c_str(), 0), 0);
    ASSERT_EQ(::chmod((t / "listonly").c_str(), 0444), 0);

    for (uint32_t threads : {1u, 3u}) {
        SCOPED_TRACE(threads);
        std::string why;
        const auto seen = kelvaro::test::runUnprivileged([&] { return describeWalk(t.path(), threads); }, why);
        if (!seen) GTEST_SKIP() << why;
        // "listonly" can be listed but not searched, so "a" cannot be examined and "sub" cannot be
        // opened. "locked" makes the root incomplete. There are three errors, one per skip, and
        // three folders listed: the root, "open" and "listonly".
        EXPECT_EQ(*seen,
                  "result None\n"
                  "file open/f\n"
                  "skip listonly/a unreadable\n"
                  "skip listonly/sub denied/folder\n"
                  "skip locked denied/folder\n"
                  "incomplete .\n"
                  "incomplete listonly\n"
                  "errors 3 listed 3\n");
    }
}

TEST(WalkUnprivileged, RootThatCannotBeOpenedFailsTheRootOnly) {
    TempDir t;
    t.writeFile("locked/f", "x");
    kelvaro::test::giveToUnprivileged(t.path());
    ASSERT_EQ(::chmod((t / "locked").c_str(), 0), 0);
    std::string why;
    const auto seen = kelvaro::test::runUnprivileged([&] { return describeWalk(t / "locked", 2); }, why);
    if (!seen) GTEST_SKIP() << why;
    // A root that cannot be opened is reported only through the result. Nothing is listed and no
    // error is counted.
    EXPECT_EQ(*seen, "result CannotOpenDirectory\nerrors 0 listed 0\n");
}

TEST(WalkUnprivileged, TreeAllowsRemovalNeedsWritableFoldersAllTheWayDown) {
    TempDir t;
    t.writeFile("ro-files/a", "x");
    t.writeFile("ro-files/b", "y");
    t.writeFile("ro-sub/inner/f", "x");
    t.writeFile("hidden-sub/inner/f", "x");
    kelvaro::test::giveToUnprivileged(t.path());
    ASSERT_EQ(::chmod((t / "ro-files/a").c_str(), 0444), 0);
    ASSERT_EQ(::chmod((t / "ro-files/b").c_str(), 0444), 0);
    ASSERT_EQ(::chmod((t / "ro-sub/inner").c_str(), 0555), 0);
    ASSERT_EQ(::chmod((t / "hidden-sub/inner").c_str(), 0), 0);
    std::string why;
    const auto seen = kelvaro::test::runUnprivileged(
        [&] {
            std::string out;
            for (const char* name : {"ro-files", "ro-sub", "hidden-sub"}) {
                const int fd = ::open((t / name).c_str(), O_RDONLY | O_DIRECTORY);
                // Read-only files still allow removal, because removal depends on the folder being
                // writable, not the files.
                out += std::string(name) + (treeAllowsRemoval(fd) ? " yes\n" : " no\n");
                ::close(fd);
            }
            return out;
        },
        why);
    if (!seen) GTEST_SKIP() << why;
    // A subfolder that cannot be opened refuses; one that is not writable refuses.
    EXPECT_EQ(*seen, "ro-files yes\nro-sub no\nhidden-sub no\n");
}
