// The walk driver: roots, records, totals, hard-link folding and thread counts.
#include "core/options.h"
#include "support/temp_tree.h"
#include "support/walk_fixture.h"
#include "platform/thread_count.h"
#include "walk/walker.h"
#include "walk/worker_pool.h"

#include <gtest/gtest.h>
#include <algorithm>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kelvaro::engine;
using kelvaro::test::relativePaths;
using kelvaro::test::TempDir;
using kelvaro::test::walkAndFinish;
using Paths = std::vector<std::string>;

namespace {

// Makes a hard link. An ASSERT failure here returns from the helper only.
void link(const std::string& from, const std::string& to) { ASSERT_EQ(::link(from.c_str(), to.c_str()), 0); }
// This helper shadows ::symlink inside the namespace, so the body calls the system function by its
// qualified name.
void symlink(const std::string& target, const std::string& at) { ASSERT_EQ(::symlink(target.c_str(), at.c_str()), 0); }

}  // namespace

TEST(WalkTree, RecordsEveryFileAndFolderOfATree) {
    TempDir t;
    t.writeFile("a.txt", "hello");
    t.writeFile("sub/b.bin", std::string(300, 'x'));
    t.writeFile("sub/deeper/c", "c");
    t.writeFile("sub/deeper/empty", "");
    t.makeDir("emptydir");

    // The same tree is walked with one and four workers, and the expectations are identical for
    // both.
    for (uint32_t threads : {1u, 4u}) {
        SCOPED_TRACE(threads);
        ProgressBlock progress;
        WalkState state;
        state.progress = &progress;
        state.threads = threads;
        state.folderTree = true;
        state.includeHidden = true;
        ASSERT_EQ(walkAndFinish(state, t.path()), EngineError::None);

        EXPECT_EQ(relativePaths(state.files, t.path()),
                  (Paths{"a.txt", "sub/b.bin", "sub/deeper/c", "sub/deeper/empty"}));
        // Folder paths are relative to the root, so the root itself appears as "".
        EXPECT_EQ(relativePaths(state.folders, t.path()), (Paths{"", "emptydir", "sub", "sub/deeper"}));
        EXPECT_EQ(state.foldersListed, 4u);
        EXPECT_EQ(state.filesTotal, 4u);
        // The byte total is 306: "hello" (5) + 300 + "c" (1) + the empty file (0).
        EXPECT_EQ(state.bytesTotal, 5u + 300u + 1u);
        EXPECT_EQ(state.errors, 0u);
        EXPECT_EQ(progress.filesFound.load(), 4u);
        ASSERT_EQ(state.roots.size(), 1u);
        EXPECT_EQ(state.roots[0], t.path());
        for (const WalkFolder& f : state.folders) {
            EXPECT_EQ(f.skipped, 0u) << f.path;
            EXPECT_FALSE(f.incomplete) << f.path;
        }
        // Every slot is idle once the walk is over.
        for (const auto& started : progress.slotStarted) EXPECT_EQ(started.load(), 0u);

        struct stat st {};
        ASSERT_EQ(::stat((t / "sub/b.bin").c_str(), &st), 0);
        for (const WalkFile& f : state.files) {
            if (f.path != t / "sub/b.bin") continue;
            EXPECT_EQ(f.size, 300u);
            EXPECT_EQ(f.inode, uint64_t(st.st_ino));
            EXPECT_EQ(f.device, uint64_t(st.st_dev));
            EXPECT_EQ(f.mtime, int64_t(st.st_mtim.tv_sec));
            // st_blocks counts 512-byte units, so the allocated size is blocks × 512.
            EXPECT_EQ(f.allocated, uint64_t(st.st_blocks) * 512);
            EXPECT_EQ(f.linkCount, 1u);
            EXPECT_EQ(f.cloneId, 0u);
            EXPECT_FALSE(f.dataless);
            EXPECT_FALSE(f.isRepeat);
        }
    }
}

TEST(WalkTree, SizeLimitsDropFilesSilently) {
    TempDir t;
    t.writeFile("small", "12");
    t.writeFile("mid", "12345");
    t.writeFile("big", "1234567890");
    WalkState state;
    state.minSize = 3;
    state.maxSize = 9;
    state.folderTree = true;
    ASSERT_EQ(walkAndFinish(state, t.path()), EngineError::None);
    EXPECT_EQ(relativePaths(state.files, t.path()), (Paths{"mid"}));
    // Size limits drop "small" (2 bytes) and "big" (10 bytes) without any trace: no skip record,
    // no counter, and no skipped count on the folder.
    EXPECT_TRUE(state.skips.empty());
    EXPECT_EQ(state.errors + state.excluded, 0u);
    ASSERT_EQ(state.folders.size(), 1u);
    EXPECT_EQ(state.folders[0].skipped, 0u);
}

TEST(WalkTree, RootForms) {
    TempDir t;
    t.writeFile("dir/f", "x");
    const std::string file = t.writeFile("ten", "0123456789");
    ASSERT_EQ(::mkfifo((t / "pipe").c_str(), 0600), 0);
    symlink(t / "dir", t / "dirlink");

    {  // One trailing "/" is dropped; the paths begin with the root as kept.
        WalkState state;
        ASSERT_EQ(walkAndFinish(state, t / "dir/"), EngineError::None);
        ASSERT_EQ(state.roots.size(), 1u);
        EXPECT_EQ(state.roots[0], t / "dir");
        ASSERT_EQ(state.files.size(), 1u);
        EXPECT_EQ(state.files[0].path, t / "dir/f");
    }
    {  // A root that is a file is recorded under the root text, without threads.
        ProgressBlock progress;
        WalkState state;
        state.progress = &progress;
        state.minSize = 1;
        ASSERT_EQ(walkAndFinish(state, file), EngineError::None);
        ASSERT_EQ(state.files.size(), 1u);
        EXPECT_EQ(state.files[0].path, file);
        EXPECT_EQ(state.files[0].size, 10u);
        EXPECT_EQ(progress.filesFound.load(), 1u);
        // A file root adds no entry to roots, only the file record.
        EXPECT_TRUE(state.roots.empty());
    }
    {  // ... and too small for the minimum it yields nothing, successfully.
        ProgressBlock progress;
        WalkState state;
        state.progress = &progress;
        // The file is 10 bytes, one below the minimum of 11. Even so, the walk returns None.
        state.minSize = 11;
        ASSERT_EQ(walkAndFinish(state, file), EngineError::None);
        EXPECT_TRUE(state.files.empty());
        EXPECT_EQ(progress.filesFound.load(), 0u);
    }
    {  // A link to a folder is walked under the link's text.
        WalkState state;
        ASSERT_EQ(walkAndFinish(state, t / "dirlink"), EngineError::None);
        ASSERT_EQ(state.files.size(), 1u);
        EXPECT_EQ(state.files[0].path, t / "dirlink/f");
    }
    struct Case {
        std::string root;
        EngineError expected;
    };
    // "/" plus kMaxWalkPath bytes is one byte over the limit.
    const Case failing[] = {
        {t / "pipe", EngineError::NotADirectory},
        {t / "missing", EngineError::StatFailed},
        {"", EngineError::StatFailed},
        {"/" + std::string(kMaxWalkPath, 'a'), EngineError::PathTooLong},
    };
    for (const Case& c : failing) {
        SCOPED_TRACE(c.root.substr(0, 80));
        WalkState state;
        // walkTrees is called alone, and a failure leaves nothing recorded.
        EXPECT_EQ(walkTrees(state, c.root), c.expected);
        EXPECT_TRUE(state.files.empty());
        EXPECT_TRUE(state.roots.empty());
    }
}

TEST(WalkTree, RootOfExactlyTheLimitIsWalked) {
    TempDir t;
    // Build a folder whose path is exactly kMaxWalkPath bytes, in 200-byte steps.
    std::string rel;
    while (t.path().size() + 1 + rel.size() + 201 < kMaxWalkPath) rel += std::string(200, 'd') + "/";
    // The loop fills in 200-byte components and the 'e' padding makes the path exactly
    // kMaxWalkPath bytes long, as in the rules test.
    rel += std::string(kMaxWalkPath - t.path().size() - 1 - rel.size(), 'e');
    const std::string root = kelvaro::test::makeDeepDir(t.path(), rel);
    struct Cleanup {
        std::string base;
        ~Cleanup() { kelvaro::test::removeDeepTree(base); }
    } cleanup{t / rel.substr(0, 200)};
    ASSERT_EQ(root.size(), kMaxWalkPath);
    WalkState state;
    state.folderTree = true;
    EXPECT_EQ(walkAndFinish(state, root), EngineError::None);
    // The deep root is empty, so it is the only folder listed.
    EXPECT_EQ(state.foldersListed, 1u);
    // One byte more than the limit is refused with PathTooLong.
    EXPECT_EQ(walkTrees(state, root + "x"), EngineError::PathTooLong);
}

TEST(WalkTree, HardLinksFoldToTheSmallestPath) {
    TempDir t;
    const std::string kept = t.writeFile("a/x", "same file");
    link(kept, t.makeDir("b") + "/x");
    link(kept, t / "a/x2");
    t.writeFile("other", "unrelated");

    {  // Without the folder tree the further paths are removed.
        WalkState state;
        state.foldHardLinks = true;
        ASSERT_EQ(walkAndFinish(state, t.path()), EngineError::None);
        // "a/x" is kept because it sorts first: "a/x" < "a/x2" < "b/x".
        EXPECT_EQ(relativePaths(state.files, t.path()), (Paths{"a/x", "other"}));
        EXPECT_EQ(state.repeatLinks, 2u);
        EXPECT_EQ(state.filesTotal, 2u);
        // The total is 18: "same file" (9) once, plus "unrelated" (9).
        EXPECT_EQ(state.bytesTotal, 18u);
    }
    {  // With it every path stays and the repeats point at the kept record.
        WalkState state;
        state.foldHardLinks = true;
        state.folderTree = true;
        ASSERT_EQ(walkAndFinish(state, t.path()), EngineError::None);
        ASSERT_EQ(state.files.size(), 4u);
        EXPECT_EQ(state.repeatLinks, 2u);
        EXPECT_EQ(state.filesTotal, 2u);
        for (const WalkFile& f : state.files) {
            const bool repeat = f.path == t / "b/x" || f.path == t / "a/x2";
            EXPECT_EQ(f.isRepeat, repeat) << f.path;
            if (repeat) {
                // repeatOf is an index into state.files, pointing at the kept record.
                EXPECT_EQ(state.files[f.repeatOf].path, kept);
            }
        }
    }
    {  // Without folding, every path counts.
        WalkState state;
        ASSERT_EQ(walkAndFinish(state, t.path()), EngineError::None);
        EXPECT_EQ(state.files.size(), 4u);
        EXPECT_EQ(state.repeatLinks, 0u);
        EXPECT_EQ(state.filesTotal, 4u);
    }
}

// One file reached by two paths with a link count of 1 (a root given twice, a
// bind mount) is one file: the second path is a repeat.
TEST(WalkTree, SecondPathToOneInodeIsARepeatWhateverItsLinkCount) {
    TempDir t;
    t.writeFile("r/only", "data");
    for (bool tree : {false, true}) {
        SCOPED_TRACE(tree);
        WalkState state;
        state.foldHardLinks = true;
        state.folderTree = tree;
        ASSERT_EQ(walkTrees(state, t / "r"), EngineError::None);
        ASSERT_EQ(walkTrees(state, t / "r"), EngineError::None);
        ASSERT_EQ(finishWalk(state), EngineError::None);
        EXPECT_EQ(state.roots.size(), 2u);
        EXPECT_EQ(state.filesTotal, 1u);
        EXPECT_EQ(state.repeatLinks, 1u);
        // Without folderTree the second path is dropped. With it, both paths stay, and the kept
        // record's linkCount reads 2 even though the file's own link count is 1.
        EXPECT_EQ(state.files.size(), tree ? 2u : 1u);
        EXPECT_EQ(state.files[0].linkCount, tree ? 2u : 1u);
    }
}

// A bind mount shows one file (same device and inode, link count 1) under a
// second path. The mount is made in a private mount namespace of a child.
TEST(WalkTree, BindMountedFileIsCountedOnce) {
    TempDir t;
    t.writeFile("a/f", "bound");
    t.makeDir("b");
    std::string why;
    // runInChild runs the lambda in a child process. A nullopt result means the namespace or mount
    // was not allowed, and `why` carries the skip message.
    const auto seen = kelvaro::test::runInChild(
        [&]() -> std::optional<std::string> {
            if (::unshare(CLONE_NEWNS) != 0) return std::nullopt;
            // Making every mount private keeps the bind mount from propagating out of the child's
            // namespace.
            if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return std::nullopt;
            if (::mount((t / "a").c_str(), (t / "b").c_str(), nullptr, MS_BIND, nullptr) != 0) return std::nullopt;
            std::string out;
            for (bool tree : {false, true}) {
                WalkState state;
                state.foldHardLinks = true;
                state.folderTree = tree;
                walkAndFinish(state, t.path());
                out += std::to_string(state.files.size()) + " " + std::to_string(state.filesTotal) + " " +
                       std::to_string(state.repeatLinks);
                // Parallel workers record files in no fixed order.
                std::vector<std::string> paths;
                for (const WalkFile& f : state.files)
                    paths.push_back(std::string(f.path.substr(t.path().size() + 1)) + (f.isRepeat ? "*" : ""));
                std::sort(paths.begin(), paths.end());
                for (const std::string& p : paths) out += " " + p;
                out += "\n";
            }
            return out;
        },
        "cannot make a bind mount in a private mount namespace", why);
    if (!seen) GTEST_SKIP() << why;
    // The expected lines show: one kept record without the tree, and with it "b/f" recorded but
    // marked as a repeat. Both cases have one total and one repeat.
    EXPECT_EQ(*seen, "1 1 1 a/f\n2 1 1 a/f b/f*\n");
}

TEST(WalkTree, FinishTwiceChangesNothing) {
    TempDir t;
    const std::string a = t.writeFile("a", "1");
    link(a, t / "b");
    WalkState state;
    state.foldHardLinks = true;
    ASSERT_EQ(walkAndFinish(state, t.path()), EngineError::None);
    const size_t files = state.files.size();
    ASSERT_EQ(finishWalk(state), EngineError::None);
    EXPECT_EQ(state.files.size(), files);
    EXPECT_EQ(state.repeatLinks, 1u);
    // The second finishWalk removes no more records and does not add to repeatLinks.
    EXPECT_TRUE(state.finished);
}

TEST(WalkTree, ThreadCountIsClamped) {
    EXPECT_EQ(resolveThreadCount(1), 1u);
    EXPECT_EQ(resolveThreadCount(63), 63u);
    EXPECT_EQ(resolveThreadCount(64), 64u);
    // Requests above 64 are capped at 64.
    EXPECT_EQ(resolveThreadCount(100), 64u);
    // 0 asks for an automatic count, which also lands within 1..64.
    const uint32_t automatic = resolveThreadCount(0);
    EXPECT_GE(automatic, 1u);
    EXPECT_LE(automatic, 64u);
}

TEST(WalkTree, ManyWorkersOnAWideTree) {
    TempDir t;
    for (int d = 0; d < 40; ++d)
        for (int f = 0; f < 10; ++f)
            t.writeFile(std::string("d").append(std::to_string(d)).append("/s/f").append(std::to_string(f)),
                        std::to_string(d * 100 + f));
    WalkState state;
    state.threads = 100;
    state.folderTree = true;
    ASSERT_EQ(walkAndFinish(state, t.path()), EngineError::None);
    EXPECT_EQ(state.files.size(), 400u);
    // 81 folders: the root, plus 40 "dN" folders, plus the 40 "s" folders inside them. The 100
    // requested threads are capped as shown above.
    EXPECT_EQ(state.folders.size(), 81u);
}

TEST(WalkTree, CollectRelativeFilesKeysByPathBelowTheRoot) {
    TempDir t;
    t.writeFile("r/sub/f", "12345");
    t.writeFile("r/top", "1");
    RelativeFileIndex index;
    WalkSettings settings;
    settings.includeHidden = true;
    // The trailing "/" on the root does not leak into the keys: they read "sub/f", not "/sub/f".
    ASSERT_EQ(collectRelativeFiles(index, settings, t / "r/"), EngineError::None);
    ASSERT_EQ(index.size(), 2u);
    EXPECT_EQ(index.at("sub/f").fullPath, t / "r/sub/f");
    EXPECT_EQ(index.at("sub/f").size, 5u);
    EXPECT_EQ(index.at("top").size, 1u);
    freeRelativeFiles(index);
    EXPECT_TRUE(index.empty());
    // A missing root gives StatFailed and leaves the index empty.
    EXPECT_EQ(collectRelativeFiles(index, settings, t / "none"), EngineError::StatFailed);
    EXPECT_TRUE(index.empty());
}
