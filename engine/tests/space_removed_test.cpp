// Addressing inside a disk-space section (paths, lookups) and the removed
// index: live totals after removals equal a recount from scratch.
#include "space/removed_index.h"
#include "space/space_paths.h"
#include "space/space_section.h"
#include "space/space_tree_build.h"

#include "support/space_walk.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace kelvaro::engine::space {
namespace {

using TFile = test::SpaceWalkFile;
using TFolder = test::SpaceWalkFolder;
using TSkip = test::SpaceWalkSkip;

// A section written from synthetic walk records, kept alive with its bytes.
struct Fixture {
    // Walk records the section is built from. Tests fill them before calling build.
    std::vector<TFile> files;
    std::vector<TFolder> folders;
    // Owns the section bytes. view points into this buffer, so the buffer must stay in place while
    // view is used.
    std::vector<uint8_t> bytes;
    SpaceView view;

    // Builds the tree with no skips, writes it to memory, keeps the bytes and opens a view over
    // them. Each ASSERT stops the calling test on failure.
    void build() {
        SpaceTree tree;
        std::vector<TSkip> skips;
        ASSERT_EQ(buildSpaceTree(files, folders, skips, 0, 0, std::nullopt, tree), SpaceBuildStatus::Ok);
        MemorySectionOutput out;
        SectionPlacement placement;
        ASSERT_EQ(writeSpaceSection(out, tree, placement), SectionWriteStatus::Ok);
        bytes = out.bytes();
        auto opened = SpaceView::open(bytes.data(), bytes.size());
        ASSERT_TRUE(opened);
        view = *opened;
    }
};

// /datab starts with "/data", so lookups must not match by plain prefix. /top sits directly under
// "/", and w.zip carries 2 in its fifth field.
Fixture twoRoots() {
    Fixture f;
    f.folders = {{"/data"}, {"/data/a"}, {"/data/a/deep"}, {"/data/b"}, {"/datab"}, {"/"}};
    f.files = {{"/data/x.txt", 10, 4096},         {"/data/a/y.mp4", 20, 8192}, {"/data/a/deep/z.c", 5, 4096},
               {"/data/b/w.zip", 7, 12288, 0, 2}, {"/datab/q", 1, 4096},       {"/top", 3, 4096}};
    return f;
}

TEST(SpacePaths, BuildsAndFindsPaths) {
    Fixture f = twoRoots();
    f.build();
    const SpaceView& view = f.view;
    // Folder order: "/" first (a root named "/"), then its subtrees.
    std::vector<std::string> paths;
    // Folder ids run from 0 to nodeCount − 1 in this order, and each id maps back to its full
    // path.
    for (uint64_t i = 0; i < view.nodeCount(); ++i) paths.push_back(spaceDirPath(view, i));
    EXPECT_EQ(paths, (std::vector<std::string>{"/", "/data", "/data/a", "/data/a/deep", "/data/b", "/datab"}));
    struct Case {
        const char* path;
        bool found;
        bool isFile;
        std::string expect;
    };
    // Exact paths resolve to folders or files. A doubled slash, a missing name, a path continuing
    // past a file and a relative path do not resolve.
    const Case cases[] = {
        {"/", true, false, "/"},
        {"/data/a/deep", true, false, "/data/a/deep"},
        {"/datab", true, false, "/datab"},
        {"/data/a/deep/z.c", true, true, "/data/a/deep/z.c"},
        {"/top", true, true, "/top"},
        {"/data//a", false, false, ""},
        {"/data/a/nothing", false, false, ""},
        {"/data/a/deep/z.c/more", false, false, ""},
        {"relative", false, false, ""},
    };
    for (const Case& c : cases) {
        auto found = findSpacePath(view, c.path);
        ASSERT_EQ(found.has_value(), c.found) << c.path;
        if (!found) continue;
        EXPECT_EQ(found->isFile, c.isFile) << c.path;
        EXPECT_EQ(found->isFile ? spaceFilePath(view, found->index) : spaceDirPath(view, found->index), c.expect);
    }
}

TEST(SpacePaths, SiblingRootsWithSharedPrefix) {
    Fixture f;
    f.folders = {{"/a"}, {"/ab"}, {"/ab/c"}};
    f.build();
    auto found = findSpacePath(f.view, "/ab/c");
    ASSERT_TRUE(found);
    EXPECT_EQ(spaceDirPath(f.view, found->index), "/ab/c");
    // /a/c must not be found by matching into /ab, whose name begins with /a.
    EXPECT_FALSE(findSpacePath(f.view, "/a/c"));
}

// A damaged section whose first root has an empty name, placed right after a
// "/" in the pool: the lookup must not read the byte before the name, and a
// path under that root still drops its leading "/".
TEST(SpacePaths, EmptyRootNameFromADamagedSection) {
    Fixture f;
    f.folders = {{"/data"}, {"/data/a"}};
    f.files = {{"/data/a/z.c", 5, 4096}};
    f.build();
    // header64(16) gives the offset of the first root's record. Its first eight bytes hold the
    // name's offset in the pool.
    uint8_t* record = f.bytes.data() + f.view.header64(16);
    uint64_t nameOffset;
    std::memcpy(&nameOffset, record, 8);
    nameOffset += 1;  // just after the "/" that starts "/data"
    const uint32_t empty = 0;
    std::memcpy(record, &nameOffset, 8);
    // The moved offset is written back, and the 32-bit field at byte 112 of the record is zeroed.
    std::memcpy(record + 112, &empty, 4);
    // The view is reopened over the edited bytes, and open must still accept them.
    auto view = SpaceView::open(f.bytes.data(), f.bytes.size());
    ASSERT_TRUE(view);
    struct Case {
        const char* path;
        bool found;
        bool isFile;
    };
    // The empty path resolves to the root itself, and names under it are reached with a leading
    // slash. A path without one is rejected.
    const Case cases[] = {{"", true, false}, {"/a", true, false}, {"/a/z.c", true, true}, {"a", false, false}};
    for (const Case& c : cases) {
        auto found = findSpacePath(*view, c.path);
        ASSERT_EQ(found.has_value(), c.found) << c.path;
        if (found) {
            EXPECT_EQ(found->isFile, c.isFile) << c.path;
        }
    }
}

// Live totals recounted from the section's records, leaving out every file
// and folder at or below a removed path.
NodeTotals recount(const SpaceView& view, uint64_t node, const std::set<std::string>& removed) {
    // A path is gone if it equals a removed path or lies under one. "/" serves as its own prefix,
    // so everything under the root matches rather than nothing under "//".
    auto isRemoved = [&](const std::string& path) {
        for (const std::string& r : removed)
            if (path == r || path.starts_with(r == "/" ? r : r + "/")) return true;
        return false;
    };
    NodeTotals totals;
    const NodeRecord record = view.node(node);
    // Descendant folders occupy ids node + 1 up to subtreeEnd, exclusive, so the folder itself is
    // not counted in dirs.
    for (uint64_t i = node + 1; i < record.subtreeEnd; ++i)
        if (!isRemoved(spaceDirPath(view, i))) totals.dirs() += 1;
    // The subtree's files form one contiguous range, from the folder's firstFile to the file range
    // end for subtreeEnd.
    for (uint64_t f = record.firstFile; f < view.fileRangeEnd(record.subtreeEnd); ++f) {
        if (isRemoved(spaceFilePath(view, f))) continue;
        const FileRecord file = view.file(f);
        totals.files() += 1;
        totals.bytes() += file.bytes;
        totals.logical() += file.logical;
        totals.datalessFiles() += (file.flags & kFileDataless) ? 1 : 0;
        totals.typeBytes(file.type) += file.bytes;
    }
    return totals;
}

// Refreshes a new index for the given set. For each folder it checks the removed flag and, for
// folders still present, that live totals equal the recount field by field.
void expectLiveMatchesRecount(const SpaceView& view, const std::set<std::string>& removed, uint64_t generation) {
    RemovedIndex index;
    index.refresh(view, removed, generation);
    for (uint64_t n = 0; n < view.nodeCount(); ++n) {
        const std::string path = spaceDirPath(view, n);
        bool gone = false;
        for (const std::string& r : removed)
            if (path == r || path.starts_with(r + "/")) gone = true;
        EXPECT_EQ(index.folderRemoved(n), gone) << path;
        if (gone) continue;
        EXPECT_EQ(index.liveTotals(n, view.node(n)).values, recount(view, n, removed).values) << path;
    }
}

TEST(RemovedIndex, LiveTotalsMatchRecount) {
    Fixture f = twoRoots();
    f.build();
    const std::vector<std::set<std::string>> cases = {
        {},
        {"/data/a"},
        {"/data/a", "/data/a/deep/z.c"},     // a file inside a removed folder
        {"/data/a/deep", "/data/a"},         // a folder, then its parent
        {"/data/b/w.zip", "/data/b/w.zip"},  // a hard-linked file, twice
        {"/data/x.txt", "/nowhere", "/data/b"},
        {"/top"},
    };
    // A new generation for each case makes refresh rebuild, since with an unchanged generation it
    // keeps the previous state.
    uint64_t generation = 0;
    for (const auto& removed : cases) expectLiveMatchesRecount(f.view, removed, ++generation);
}

TEST(RemovedIndex, CountsEntriesOnceAndFilesByType) {
    Fixture f = twoRoots();
    f.build();
    RemovedIndex index;
    // Five paths but two entries: y.mp4 and deep lie under /data/a, and the zip is listed twice.
    // Removed bytes are y.mp4 8192 + z.c 4096 + w.zip 12288, each counted once.
    std::vector<std::string> removed = {"/data/a", "/data/a/y.mp4", "/data/a/deep", "/data/b/w.zip", "/data/b/w.zip"};
    index.refresh(f.view, removed, 1);
    EXPECT_EQ(index.entryCount(), 2u);
    EXPECT_EQ(index.removedTotals().bytes(), 8192u + 4096 + 12288);
    // One file of each type is removed: the .mp4 counts as Media, the .c as Code and the .zip as
    // Archives.
    EXPECT_EQ(index.removedFilesOfType(Media), 1u);
    EXPECT_EQ(index.removedFilesOfType(Code), 1u);
    EXPECT_EQ(index.removedFilesOfType(Archives), 1u);
    auto zip = findSpacePath(f.view, "/data/b/w.zip");
    ASSERT_TRUE(zip);
    EXPECT_TRUE(index.fileRemoved(zip->index));
    auto x = findSpacePath(f.view, "/data/x.txt");
    EXPECT_FALSE(index.fileRemoved(x->index));
    // Same generation: no rebuild, even though the set differs.
    index.refresh(f.view, std::vector<std::string>{}, 1);
    EXPECT_EQ(index.entryCount(), 2u);
    index.refresh(f.view, std::vector<std::string>{}, 2);
    EXPECT_EQ(index.entryCount(), 0u);
}

TEST(RemovedIndex, RandomRemovalsMatchRecount) {
    std::mt19937_64 random(7);
    Fixture f;
    f.folders.push_back({"/r"});
    std::vector<std::string> all = {"/r"};
    // Each new folder goes under a random earlier one, so depths vary while every parent exists
    // before its children.
    for (int i = 0; i < 40; ++i) {
        const std::string parent = all[random() % all.size()];
        const std::string path = parent + "/d" + std::to_string(i);
        f.folders.push_back({path});
        all.push_back(path);
    }
    std::vector<std::string> filePaths;
    for (int i = 0; i < 120; ++i) {
        const std::string path = all[random() % all.size()] + "/f" + std::to_string(i) + (i % 3 ? ".c" : ".png");
        // Allocated bytes are 0 to 3 blocks of 4096. Every seventh file gets 2 in the fifth field
        // and every eleventh sets the last flag.
        f.files.push_back({path, random() % 5000, (random() % 4) * 4096, 0, i % 7 == 0 ? 2u : 1u, false, i % 11 == 0});
        filePaths.push_back(path);
    }
    f.build();
    for (int round = 0; round < 30; ++round) {
        std::set<std::string> removed;
        const int count = static_cast<int>(random() % 8);
        for (int i = 0; i < count; ++i) {
            // Folders are picked from index 1 on, so the root /r is never removed. Picks may
            // overlap or repeat, and the set drops duplicates.
            if (random() % 2) removed.insert(all[1 + random() % (all.size() - 1)]);
            else removed.insert(filePaths[random() % filePaths.size()]);
        }
        expectLiveMatchesRecount(f.view, removed, static_cast<uint64_t>(round + 1));
    }
}

TEST(RemovedIndex, FloorsAtZeroInsteadOfWrapping) {
    NodeTotals small;
    small.bytes() = 5;
    NodeTotals big;
    big.bytes() = 9;
    // Subtracting 9 from 5 floors at 0 instead of wrapping around.
    EXPECT_EQ(subtractTotals(small, big).bytes(), 0u);
    NodeTotals max;
    max.bytes() = UINT64_MAX;
    // Adding to UINT64_MAX stays at the maximum.
    addTotals(max, big);
    EXPECT_EQ(max.bytes(), UINT64_MAX);
}

}  // namespace
}  // namespace kelvaro::engine::space
