// Folder tree comparison on real trees: pairing by relative path, the byte
// compare with its jobs and threads, unreadable files and folders, cancel.
#include "compare/tree_comparison.h"
#include "support/scripted_opener.h"
#include "support/temp_tree.h"
#include "support/walk_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace kelvaro::engine;
using kelvaro::test::TempDir;

namespace {

using Paths = std::vector<std::string>;

Paths sorted(Paths p) {
    std::sort(p.begin(), p.end());
    return p;
}

TreeComparison compare(const std::string& a, const std::string& b, CompareSettings settings = {},
                       EngineError expected = EngineError::None) {
    TreeComparison out;
    EXPECT_EQ(compareFolderTrees(out, settings, a, b), expected);
    return out;
}

}  // namespace

TEST(CompareTrees, CopiesAreIdentical) {
    TempDir t;
    for (const char* side : {"a", "b"}) {
        t.writeFile(std::string(side) + "/one.txt", "first file");
        t.writeFile(std::string(side) + "/sub/two.bin", std::string(3 << 20, 'x'));
        t.writeFile(std::string(side) + "/sub/deeper/three", "3");
    }
    const TreeComparison r = compare(t / "a", t / "b");
    EXPECT_TRUE(r.isIdentical());
    EXPECT_EQ(sorted(r.identical), (Paths{"one.txt", "sub/deeper/three", "sub/two.bin"}));
    EXPECT_TRUE(r.onlyInA.empty() && r.onlyInB.empty() && r.modified.empty());
    EXPECT_EQ(r.folderA, t / "a");
    EXPECT_EQ(r.folderB, t / "b");
}

TEST(CompareTrees, EmptyTreesAreIdentical) {
    TempDir t;
    t.makeDir("a/empty/inside");
    t.makeDir("b");
    const TreeComparison r = compare(t / "a", t / "b");
    EXPECT_TRUE(r.isIdentical());
    EXPECT_TRUE(r.identical.empty());
}

TEST(CompareTrees, SidesAndDifferences) {
    TempDir t;
    t.writeFile("a/same", "equal");
    t.writeFile("b/same", "equal");
    t.writeFile("a/only-a", "a");
    t.writeFile("b/only-b/inner", "b");
    t.writeFile("a/x", "file here");       // a file in A ...
    t.writeFile("b/x/y", "folder there");  // ... is a folder in B
    t.writeFile("a/resized", "short");
    t.writeFile("b/resized", "much longer");
    t.writeFile("a/last-byte", std::string((2 << 20) + 5, 'q'));
    std::string changed((2 << 20) + 5, 'q');
    changed.back() = 'r';
    t.writeFile("b/last-byte", changed);
    t.writeFile("a/empty", "");
    t.writeFile("b/empty", "");
    t.makeDir("a/empty-folder");
    ASSERT_EQ(::symlink("same", (t / "a/link").c_str()), 0);
    ASSERT_EQ(::symlink("same", (t / "b/link").c_str()), 0);

    CompareSettings settings;  // min size 0: empty files take part
    const TreeComparison r = compare(t / "a", t / "b", settings);
    EXPECT_FALSE(r.isIdentical());
    EXPECT_EQ(sorted(r.identical), (Paths{"empty", "same"}));
    EXPECT_EQ(sorted(r.onlyInA), (Paths{"only-a", "x"}));
    EXPECT_EQ(sorted(r.onlyInB), (Paths{"only-b/inner", "x/y"}));
    EXPECT_EQ(sorted(r.modified), (Paths{"last-byte", "resized"}));

    // The options' default minimum of 1 byte leaves empty files out.
    settings.walk.minSize = 1;
    EXPECT_TRUE(compare(t / "a", t / "b", settings).identical == Paths{"same"});
}

TEST(CompareTrees, ExtraFileMakesTreesDifferent) {
    TempDir t;
    t.writeFile("a/f", "1");
    t.writeFile("b/f", "1");
    t.writeFile("a/g", "2");
    const TreeComparison r = compare(t / "a", t / "b");
    EXPECT_FALSE(r.isIdentical());
    EXPECT_EQ(r.onlyInA, Paths{"g"});
}

TEST(CompareTrees, PairsSettledBySizeAreNeverRead) {
    TempDir t;
    t.writeFile("a/empty", "");
    t.writeFile("b/empty", "");
    t.writeFile("a/sized", "12");
    t.writeFile("b/sized", "123");
    const TreeComparison r = compare(t / "a", t / "b");
    EXPECT_EQ(r.identical, Paths{"empty"});
    EXPECT_EQ(r.modified, Paths{"sized"});
    EXPECT_EQ(r.workerThreads, 0u);
}

TEST(CompareTrees, ThreadsFollowTheJobs) {
    // 200 MiB splits into 64+64+64+8 MiB jobs; 3 MiB pairs are one job each.
    TempDir t;
    t.writeSparse("a/big", 200ull << 20);
    t.writeSparse("b/big", 200ull << 20);
    kelvaro::test::pwriteAt(t / "b/big", 1, "!");  // differs in the first job
    for (int i = 0; i < 3; ++i) {
        t.writeSparse("c/f" + std::to_string(i), 3 << 20);
        t.writeSparse("d/f" + std::to_string(i), 3 << 20);
    }
    CompareSettings settings;
    settings.walk.threads = 100;
    ProgressBlock progress;
    settings.walk.progress = &progress;
    const TreeComparison big = compare(t / "a", t / "b", settings);
    EXPECT_EQ(big.modified, Paths{"big"});
    EXPECT_EQ(big.workerThreads, 4u);
    EXPECT_EQ(progress.bytesDone.load(), progress.bytesTotal.load());
    EXPECT_EQ(progress.bytesTotal.load(), 400ull << 20);
    EXPECT_EQ(progress.done.load(), 1u);
    EXPECT_EQ(progress.phase.load(), static_cast<uint32_t>(Phase::FullHashing));

    const TreeComparison small = compare(t / "c", t / "d", settings);
    EXPECT_EQ(small.identical.size(), 3u);
    EXPECT_EQ(small.workerThreads, 3u);
    settings.walk.threads = 1;
    EXPECT_EQ(compare(t / "c", t / "d", settings).workerThreads, 1u);
}

TEST(CompareTrees, SmallChunksSplitOneFileAcrossJobs) {
    TempDir t;
    std::string content(5000, 'a');
    for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>('a' + i % 23);
    t.writeFile("a/f", content);
    t.writeFile("b/f", content);
    content[4999] = '#';
    t.writeFile("a/g", content);
    std::string other = content;
    other[4999] = '$';
    t.writeFile("b/g", other);
    CompareSettings settings;
    settings.chunkSize = 1000;
    settings.walk.threads = 3;
    const TreeComparison r = compare(t / "a", t / "b", settings);
    EXPECT_EQ(r.identical, Paths{"f"});
    EXPECT_EQ(r.modified, Paths{"g"});
    EXPECT_EQ(r.workerThreads, 3u);
}

TEST(CompareTrees, MissingFolderIsTheWalkersError) {
    TempDir t;
    t.makeDir("a");
    TreeComparison r;
    EXPECT_NE(compareFolderTrees(r, {}, t / "a", t / "missing"), EngineError::None);
    EXPECT_TRUE(r.identical.empty() && r.folderA.empty());
}

TEST(CompareTrees, UnreadableFileOfEqualSizeIsModified) {
    TempDir t;
    t.writeFile("a/locked", "same bytes");
    t.writeFile("b/locked", "same bytes");
    t.writeFile("a/open", "same bytes");
    t.writeFile("b/open", "same bytes");
    t.writeFile("a/empty", "");
    t.writeFile("b/empty", "");
    kelvaro::test::giveToUnprivileged(t.path());
    ASSERT_EQ(::chmod((t / "b/locked").c_str(), 0), 0);
    ASSERT_EQ(::chmod((t / "b/empty").c_str(), 0), 0);
    const std::string a = t / "a", b = t / "b";
    std::string why;
    const auto outcome = kelvaro::test::runUnprivileged(
        [&]() -> std::string {
            TreeComparison r;
            if (compareFolderTrees(r, {}, a, b) != EngineError::None) return "compare failed";
            if (r.modified != Paths{"locked"}) return "modified: " + std::to_string(r.modified.size());
            if (sorted(r.identical) != Paths{"empty", "open"})
                return "identical: " + std::to_string(r.identical.size());
            return "ok";
        },
        why);
    if (!outcome) GTEST_SKIP() << why;
    EXPECT_EQ(*outcome, "ok");
}

// What one side's walk left out, as "path reason" or "path reason/folder".
Paths unreadTexts(const std::vector<LeftOutEntry>& unread) {
    Paths out;
    for (const LeftOutEntry& e : unread)
        out.push_back(e.path + " " + leftOutReasonName(uint8_t(e.reason)) + (e.isFolder ? "/folder" : ""));
    return out;
}

// A folder that cannot be opened is named on its side with the reason the
// open gave, in path order; its files are on neither list of that side.
TEST(CompareTrees, FoldersThatCannotBeOpenedAreListedPerSide) {
    struct Case {
        int error;
        const char* reason;
    };
    for (const Case c : {Case{EACCES, "denied"}, Case{EPERM, "denied"}, Case{EIO, "unreadable"}}) {
        SCOPED_TRACE(c.reason);
        TempDir t;
        for (const char* side : {"a", "b"}) {
            const std::string s(side);
            t.writeFile(s + "/same.txt", "same");
            t.writeFile(s + "/z/locked/inner.txt", "inner");
            t.writeFile(s + "/m/locked/inner.txt", "inner");
        }
        auto opener = std::make_shared<kelvaro::test::ScriptedOpener>();
        opener->failWith[t / "a/z/locked"] = c.error;
        opener->failWith[t / "a/m/locked"] = c.error;
        opener->failWith[t / "b/m/locked"] = c.error;
        CompareSettings settings;
        settings.walk.opener = opener;
        settings.walk.threads = 2;
        const TreeComparison r = compare(t / "a", t / "b", settings);
        const std::string reason = std::string(" ") + c.reason + "/folder";
        EXPECT_EQ(unreadTexts(r.unreadInA), (Paths{"m/locked" + reason, "z/locked" + reason}));
        EXPECT_EQ(unreadTexts(r.unreadInB), (Paths{"m/locked" + reason}));
        EXPECT_EQ(r.identical, Paths{"same.txt"});
        EXPECT_EQ(r.onlyInB, Paths{"z/locked/inner.txt"});
        EXPECT_TRUE(r.onlyInA.empty() && r.modified.empty());
    }
}

// Rules are not failures: a hidden entry left out by the settings is not
// named as unread.
TEST(CompareTrees, EntriesLeftOutByRulesAreNotUnread) {
    TempDir t;
    t.writeFile("a/.hidden/f", "x");
    t.writeFile("b/f", "x");
    CompareSettings settings;
    settings.walk.includeHidden = false;
    const TreeComparison r = compare(t / "a", t / "b", settings);
    EXPECT_TRUE(r.unreadInA.empty() && r.unreadInB.empty());
    EXPECT_EQ(r.onlyInB, Paths{"f"});
}

// As an account that may not read them: a mode-000 folder is named (its
// files absent), and a folder that may be listed but not searched names the
// entries it holds.
TEST(CompareTrees, UnreadableFoldersUnprivileged) {
    TempDir t;
    t.writeFile("a/open.txt", "x");
    t.writeFile("a/locked/secret.txt", "x");
    t.writeFile("a/listonly/f", "x");
    t.writeFile("b/open.txt", "x");
    kelvaro::test::giveToUnprivileged(t.path());
    ASSERT_EQ(::chmod((t / "a/locked").c_str(), 0), 0);
    ASSERT_EQ(::chmod((t / "a/listonly").c_str(), 0444), 0);
    const std::string a = t / "a", b = t / "b";
    std::string why;
    const auto seen = kelvaro::test::runUnprivileged(
        [&]() -> std::string {
            TreeComparison r;
            if (compareFolderTrees(r, {}, a, b) != EngineError::None) return "compare failed";
            std::string text;
            for (const std::string& line : unreadTexts(r.unreadInA)) text += "A " + line + "\n";
            for (const std::string& line : unreadTexts(r.unreadInB)) text += "B " + line + "\n";
            for (const std::string& p : r.identical) text += "= " + p + "\n";
            for (const std::string& p : r.onlyInA) text += "< " + p + "\n";
            return text;
        },
        why);
    if (!seen) GTEST_SKIP() << why;
    EXPECT_EQ(*seen,
              "A listonly/f unreadable\n"
              "A locked denied/folder\n"
              "= open.txt\n");
}

TEST(CompareTrees, CancelDuringTheByteCompare) {
    TempDir t;
    t.writeSparse("a/huge", 4ull << 30);
    t.writeSparse("b/huge", 4ull << 30);
    ProgressBlock progress;
    CompareSettings settings;
    settings.walk.progress = &progress;
    std::atomic<bool> stop{false};
    std::thread canceller([&] {
        while (!stop.load() && progress.phase.load() != static_cast<uint32_t>(Phase::FullHashing))
            std::this_thread::yield();
        progress.cancel.store(true);
    });
    TreeComparison r;
    const EngineError e = compareFolderTrees(r, settings, t / "a", t / "b");
    stop.store(true);
    canceller.join();
    EXPECT_EQ(e, EngineError::Cancelled);
    EXPECT_TRUE(r.identical.empty() && r.modified.empty());
    EXPECT_LT(progress.done.load(), 1u);
    EXPECT_LT(progress.bytesDone.load(), progress.bytesTotal.load());  // jobs never taken add nothing
}

TEST(CompareTrees, CancelBeforeTheRun) {
    TempDir t;
    t.writeFile("a/f", "1");
    t.writeFile("b/f", "1");
    ProgressBlock progress;
    progress.cancel.store(true);
    CompareSettings settings;
    settings.walk.progress = &progress;
    compare(t / "a", t / "b", settings, EngineError::Cancelled);
}
