// The disk-space tree over a real walk: its folder totals equal an independent
// count made with find(1), hard links counted once, and the section written
// from it opens and holds the same figures.
#include "space/space_section.h"
#include "space/space_tree_build.h"
#include "support/temp_tree.h"
#include "walk/walker.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvaro::engine::space {
namespace {

// Running sums for one folder: `files` is the count of distinct inodes, `logical` sums find's %s
// byte sizes, and `bytes` sums allocated space.
struct Counted {
    uint64_t files = 0;
    uint64_t logical = 0;
    uint64_t bytes = 0;
};

// Sums every regular file below `folder` with find(1), each inode once.
Counted countWithFind(const std::string& folder) {
    Counted counted;
    // -printf writes one line per regular file: inode, size in bytes and %b, the count of 512-byte
    // blocks allocated. -type f leaves out directories and symlinks, so a/link.txt is never
    // counted.
    const std::string command = "find '" + folder + "' -type f -printf '%i %s %b\\n'";
    FILE* pipe = ::popen(command.c_str(), "r");
    // A failed popen returns all zeros, which fails the comparison for any folder that holds
    // files.
    if (!pipe) return counted;
    std::set<uint64_t> seen;
    unsigned long long inode, size, blocks;
    while (std::fscanf(pipe, "%llu %llu %llu", &inode, &size, &blocks) == 3) {
        // set::insert reports false for an inode already seen, so a/hard.mp4 and a/b/two.mp4 add
        // one file, not two.
        if (!seen.insert(inode).second) continue;
        counted.files += 1;
        counted.logical += size;
        // Blocks are turned into bytes, so 16 blocks give 8192. A file with no allocated blocks
        // counts its logical size instead.
        counted.bytes += blocks != 0 ? blocks * 512 : size;
    }
    ::pclose(pipe);
    return counted;
}

TEST(SpaceScan, FolderTotalsMatchAnIndependentCount) {
    test::TempDir dir;
    dir.writeFile("a/one.txt", std::string(5000, 'x'));
    dir.writeFile("a/b/two.mp4", std::string(70000, 'y'));
    dir.writeFile("a/b/c/three.c", "int main;");
    // 50 << 20 is 52,428,800 bytes of logical size.
    dir.writeSparse("a/sparse.img", 50 << 20);
    dir.makeDir("empty");
    dir.writeFile("top.zip", std::string(100, 'z'));
    // The hard link gives two.mp4's inode a second name, which should show up as exactly one
    // folded hard link.
    ASSERT_EQ(::link((dir / "a/b/two.mp4").c_str(), (dir / "a/hard.mp4").c_str()), 0);
    ASSERT_EQ(::symlink((dir / "a/one.txt").c_str(), (dir / "a/link.txt").c_str()), 0);

    WalkState walk;
    walk.folderTree = true;
    walk.foldHardLinks = true;
    walk.includeHidden = true;
    // finishWalk must follow walkTrees before walk.files and walk.folders are handed to the build.
    // freeWalk at the end releases them.
    ASSERT_EQ(walkTrees(walk, dir.path()), EngineError::None);
    ASSERT_EQ(finishWalk(walk), EngineError::None);
    SpaceTree tree;
    ASSERT_EQ(buildSpaceTree(walk.files, walk.folders, walk.skips, walk.excluded, walk.errors,
                             std::string_view(dir.path()), tree),
              SpaceBuildStatus::Ok);

    EXPECT_EQ(tree.totals.hardLinks, 1u);
    ASSERT_FALSE(tree.folders.empty());
    for (const SpaceFolder& folder : tree.folders) {
        // find recurses, so each folder's figures must already include everything in its
        // subfolders.
        const Counted counted = countWithFind(std::string(folder.path));
        EXPECT_EQ(folder.files, counted.files) << folder.path;
        EXPECT_EQ(folder.logical, counted.logical) << folder.path;
        EXPECT_EQ(folder.bytes, counted.bytes) << folder.path;
    }
    EXPECT_FALSE(tree.mount.empty());
    EXPECT_GT(tree.volumeTotal, 0u);

    MemorySectionOutput out;
    SectionPlacement placement;
    ASSERT_EQ(writeSpaceSection(out, tree, placement), SectionWriteStatus::Ok);
    auto view = SpaceView::open(out.bytes().data(), out.bytes().size());
    ASSERT_TRUE(view);
    const NodeRecord root = view->node(0);
    EXPECT_EQ(*view->name(root.nameOffset, root.nameLength), dir.path());
    // The root record's file count is compared with find over the whole temporary tree.
    EXPECT_EQ(root.totals.files(), countWithFind(dir.path()).files);
    EXPECT_EQ(root.totals.dirs(), 4u);  // a, a/b, a/b/c, empty
    EXPECT_EQ(*view->mount(), tree.mount);
    freeWalk(walk);
}

}  // namespace
}  // namespace kelvaro::engine::space
