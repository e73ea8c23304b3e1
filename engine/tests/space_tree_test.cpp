// The disk-space tree build, its bounded largest heap, the section writer and
// the section's validating reader.
#include "queries/history.h"
#include "space/file_types.h"
#include "space/space_paths.h"
#include "space/space_section.h"
#include "space/space_tree_build.h"
#include "space/volume.h"

#include "support/space_walk.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace kelvaro::engine::space {
namespace {

using TFile = test::SpaceWalkFile;
using TFolder = test::SpaceWalkFolder;
using TSkip = test::SpaceWalkSkip;

// Mirrors the inputs buildSpaceTree takes. `excluded` and `errors` are plain counts that the build
// passes into its totals.
struct Walk {
    std::vector<TFile> files;
    std::vector<TFolder> folders;
    std::vector<TSkip> skips;
    uint64_t excluded = 0;
    uint64_t errors = 0;
};

// Uses EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions that return
// void. A failed build still returns the possibly partial tree.
SpaceTree build(const Walk& walk, std::optional<std::string_view> root = std::nullopt) {
    SpaceTree tree;
    EXPECT_EQ(buildSpaceTree(walk.files, walk.folders, walk.skips, walk.excluded, walk.errors, root, tree),
              SpaceBuildStatus::Ok);
    return tree;
}

// Linear search by full path. Returns -1 when the path is not in the tree.
int folderIndex(const SpaceTree& tree, std::string_view path) {
    for (size_t i = 0; i < tree.folders.size(); ++i)
        if (tree.folders[i].path == path) return static_cast<int>(i);
    return -1;
}

TEST(LargestHeap, KeepsStrongestWithTiesToSmallerId) {
    struct Case {
        uint64_t capacity;
        std::vector<LargestItem> offers;
        std::vector<LargestItem> kept;  // sorted
    };
    // In the second case the three offers of 5 compete for two slots and the smaller ids 0 and 1
    // win. In the fourth, 10 outranks every 9, and among the 9s id 7 beats 8 and 9. A capacity of
    // 0 keeps nothing.
    const std::vector<Case> cases = {
        {0, {{5, 1}, {7, 2}}, {}},
        {2, {{5, 1}, {5, 2}, {5, 0}, {4, 9}}, {{5, 0}, {5, 1}}},
        {3, {{1, 1}}, {{1, 1}}},
        {2, {{9, 9}, {9, 8}, {10, 20}, {9, 7}}, {{10, 20}, {9, 7}}},
    };
    for (const Case& c : cases) {
        LargestList list(c.capacity);
        for (const LargestItem& offer : c.offers) list.offer(offer.bytes, offer.id);
        auto kept = list.sorted();
        ASSERT_EQ(kept.size(), c.kept.size());
        for (size_t i = 0; i < kept.size(); ++i) {
            EXPECT_EQ(kept[i].bytes, c.kept[i].bytes);
            EXPECT_EQ(kept[i].id, c.kept[i].id);
        }
    }
}

TEST(LargestHeap, MatchesFullSortOnRandomOffers) {
    // The fixed seed makes every round reproducible. Byte sizes 0–5 and ids 0–49 force many ties
    // and repeated ids, and capacities 0–11 are often smaller than the number of offers.
    std::mt19937_64 random(42);
    for (int round = 0; round < 200; ++round) {
        const uint64_t capacity = random() % 12;
        std::vector<LargestItem> all;
        LargestList list(capacity);
        const int offers = static_cast<int>(random() % 40);
        for (int i = 0; i < offers; ++i) {
            LargestItem item{random() % 6, random() % 50};
            all.push_back(item);
            list.offer(item.bytes, item.id);
        }
        // The reference is a full sort cut to the capacity. The bounded list has to produce
        // exactly this prefix, in the same order.
        sortLargest(all);
        all.resize(std::min<size_t>(all.size(), capacity));
        auto kept = list.sorted();
        ASSERT_EQ(kept.size(), all.size());
        for (size_t i = 0; i < kept.size(); ++i) {
            EXPECT_EQ(kept[i].bytes, all[i].bytes);
            EXPECT_EQ(kept[i].id, all[i].id);
        }
    }
}

TEST(FileTypes, ExtensionsAndNames) {
    struct Case {
        const char* name;
        uint8_t type;
    };
    // These cases expect extension matching to ignore case (JPG, TAR.GZ). A name with only a
    // leading dot, a trailing dot, no dot or an unlisted or overlong extension falls to Other.
    const Case cases[] = {
        {".bashrc", Other},
        {"x.", Other},
        {"ARCHIVE.TAR.GZ", Archives},
        {"m.safetensors", Code},
        {"a.abcdefghijklm", Other},
        {"photo.JPG", Media},
        {"notes.md", Documents},
        {"lib.so", System},
        {"x.appimage", Applications},
        {"noext", Other},
        {"a.r", Code},
        {"a.sparsebundle", Archives},
        {"a.unknownext", Other},
    };
    for (const Case& c : cases) EXPECT_EQ(fileTypeForName(c.name), c.type) << c.name;
}

TEST(FileTypes, FolderCategories) {
    struct Case {
        const char* path;
        const char* name;
        const char* parentName;
        uint8_t category;
    };
    // These cases expect the .app suffix to match in any case but node_modules only in exact case.
    // /Applications and /usr match only as whole names, not as prefixes of Applications-old or
    // usrx. Caches matches only when parentName is the bare name Library, not a path.
    const Case cases[] = {
        {"/x/MyApp.APP", "MyApp.APP", "x", 1},
        {"/x/.app", ".app", "x", 0},
        {"/x/node_modules", "node_modules", "x", 2},
        {"/x/Node_Modules", "Node_Modules", "x", 0},
        {"/Applications", "Applications", "/", 1},
        {"/Applications-old", "Applications-old", "/", 0},
        {"/usr", "usr", "/", 3},
        {"/usr/lib", "lib", "usr", 3},
        {"/usrx", "usrx", "/", 0},
        {"/home/u/Library/Caches", "Caches", "Library", 3},
        {"/home/u/Library/Caches", "Caches", "/home/u/Library", 0},
        {"/home/u/.steam", ".steam", "u", 1},
        {"/home/u/.var/app/com.valvesoftware.Steam", "com.valvesoftware.Steam", "app", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(folderCategory(c.path, c.name, c.parentName), c.category) << c.path;
}

TEST(SpaceTreeBuild, FolderOrderPutsSubtreesTogether) {
    // In ASCII '-' and '.' sort below '/', yet folderPathLess puts "a/b" first. That keeps each
    // folder's descendants contiguous, right after it.
    EXPECT_TRUE(detail::folderPathLess("a/b", "a-c"));
    EXPECT_TRUE(detail::folderPathLess("a/b", "a.c"));
    EXPECT_TRUE(detail::folderPathLess("a", "a/b"));
    EXPECT_FALSE(detail::folderPathLess("a-c", "a/b"));
    Walk walk;
    // The input is deliberately unsorted, with the unrelated top-level /q mixed in.
    walk.folders = {{"/r/a-c"}, {"/r"}, {"/r/a/b"}, {"/r/a"}, {"/r/a.c"}, {"/q"}};
    SpaceTree tree = build(walk);
    std::vector<std::string_view> order;
    for (const auto& folder : tree.folders) order.push_back(folder.path);
    EXPECT_EQ(order, (std::vector<std::string_view>{"/q", "/r", "/r/a", "/r/a/b", "/r/a-c", "/r/a.c"}));
    EXPECT_EQ(tree.folders[0].parent, kNoParent);
    // A top-level folder keeps its full path as its name, while the others keep only their last
    // component, like "b".
    EXPECT_EQ(tree.folders[0].name, "/q");
    // subtreeEnd is one past the last index in the subtree. /r sits at 1 and covers 2–5, so it
    // ends at 6. Its direct children are /r/a, /r/a-c and /r/a.c, three in all. /r/a at 2 covers
    // only /r/a/b at 3.
    EXPECT_EQ(tree.folders[1].subtreeEnd, 6u);
    EXPECT_EQ(tree.folders[1].childFolders, 3u);
    EXPECT_EQ(tree.folders[2].subtreeEnd, 4u);
    EXPECT_EQ(tree.folders[3].name, "b");
    EXPECT_EQ(tree.totals.dirs, 6u);
}

TEST(SpaceTreeBuild, FilesTypesTotalsAndFlags) {
    Walk walk;
    // The expectations below show that the extra fields on /r/d make it report two skipped entries
    // and an incomplete flag.
    walk.folders = {{"/r"},       {"/r/MyApp.app"},  {"/r/MyApp.app/Contents"},
                    {"/r/empty"}, {"/r/d", 2, true}, {"/r/d/steamapps"}};
    // By the expectations, link.txt is a repeat of an inode already taken and is dropped, and
    // linked.txt is kept and flagged as hard-linked. cloud.pdf is dataless, and /elsewhere/x lies
    // under no known folder.
    walk.files = {
        {"/r/small.txt", 10, 4096, 100},
        {"/r/big.mp4", 5000, 8192, 200},
        {"/r/tie-b.zip", 10, 4096, 0},
        {"/r/MyApp.app/Contents/readme.txt", 7, 4096, 0},
        {"/r/cloud.pdf", 9000, 0, 0, 1, false, true},
        {"/r/zero-alloc.bin", 300, 0, 0},
        {"/r/link.txt", 10, 4096, 0, 2, true},
        {"/r/linked.txt", 10, 4096, 0, 2},
        {"/elsewhere/x", 1, 1, 0},
        {"/r/d/a.c", 1, 4096, 0},
    };
    walk.skips = {{"/r/d/mnt", 4, true}, {"/unknown/x", 1, false}};
    walk.excluded = 3;
    walk.errors = 4;
    SpaceTree tree = build(walk);
    ASSERT_EQ(tree.folders.size(), 6u);
    const int r = folderIndex(tree, "/r");
    const int app = folderIndex(tree, "/r/MyApp.app");
    const int contents = folderIndex(tree, "/r/MyApp.app/Contents");
    const int d = folderIndex(tree, "/r/d");
    ASSERT_GE(r, 0);
    EXPECT_EQ(tree.totals.hardLinks, 1u);
    EXPECT_EQ(tree.totals.excluded, 3u);
    EXPECT_EQ(tree.totals.errors, 4u);
    EXPECT_EQ(tree.totals.incompleteDirs, 1u);
    // Ten inputs minus link.txt and /elsewhere/x leave eight.
    EXPECT_EQ(tree.files.size(), 8u);  // one repeat and one unknown folder dropped

    // /r's direct files: bytes descending, then path.
    const SpaceFolder& root = tree.folders[r];
    // /r directly holds small, big, tie-b, zero-alloc, cloud and linked.
    EXPECT_EQ(root.directFiles, 6u);
    std::vector<std::string_view> names;
    for (uint64_t i = root.firstFile; i < root.firstFile + root.directFiles; ++i) names.push_back(tree.files[i].name());
    // big.mp4 (8192) comes first. The three 4096-byte files follow, ordered by path.
    // zero-alloc.bin (counted as 300) and then the dataless cloud.pdf (0) close the list.
    EXPECT_EQ(names, (std::vector<std::string_view>{"big.mp4", "linked.txt", "small.txt", "tie-b.zip", "zero-alloc.bin",
                                                    "cloud.pdf"}));
    auto file = [&](std::string_view name) -> const SpaceFile& {
        for (const SpaceFile& f : tree.files)
            if (f.name() == name) return f;
        throw std::runtime_error("missing");
    };
    // With zero bytes allocated, zero-alloc.bin is charged its logical 300 bytes. The dataless
    // cloud.pdf is charged nothing.
    EXPECT_EQ(file("zero-alloc.bin").bytes, 300u);
    EXPECT_EQ(file("cloud.pdf").bytes, 0u);
    EXPECT_EQ(file("cloud.pdf").flags, kFileDataless);
    EXPECT_EQ(file("linked.txt").flags, kFileHardLinked);
    // A .txt file is expected as Applications here because it sits inside a folder of category 1,
    // while small.txt stays Documents.
    EXPECT_EQ(file("readme.txt").type, Applications);
    EXPECT_EQ(file("small.txt").type, Documents);
    EXPECT_EQ(file("a.c").type, Code);
    EXPECT_EQ(tree.folders[app].category, 1);
    EXPECT_EQ(tree.folders[contents].category, 1);

    // Files roll up through every level: six direct files, readme.txt under MyApp.app and a.c
    // under /r/d.
    EXPECT_EQ(root.files, 8u);
    EXPECT_EQ(root.dirs, 5u);
    // Five files of 4096 (small, tie-b, readme, linked, a.c), plus big's 8192 and zero-alloc's
    // 300. cloud.pdf adds nothing to bytes but its 9000 to logical.
    EXPECT_EQ(root.bytes, 4096u * 5 + 8192 + 300);
    EXPECT_EQ(root.logical, 10u + 5000 + 10 + 7 + 9000 + 300 + 10 + 1);
    EXPECT_EQ(root.datalessFiles, 1u);
    EXPECT_EQ(root.typeBytes[Applications], 4096u);
    EXPECT_EQ(tree.totals.datalessLogical, 9000u);
    // small.txt, linked.txt and cloud.pdf make three Documents files.
    EXPECT_EQ(tree.typeFiles[Documents], 3u);
    // incomplete and protected flags roll up; the steam folder marks its parent.
    EXPECT_TRUE(tree.folders[d].incomplete);
    EXPECT_EQ(tree.folders[d].skipped, 2u);
    EXPECT_TRUE(root.incompleteBelow);
    EXPECT_FALSE(root.incomplete);
    EXPECT_TRUE(tree.folders[d].protectedBelow);
    EXPECT_FALSE(tree.folders[folderIndex(tree, "/r/d/steamapps")].protectedBelow);
    EXPECT_TRUE(root.protectedBelow);
    // /unknown/x belongs to no walked folder, so only /r/d/mnt is recorded. skippedByReason still
    // counts it under reason 4.
    ASSERT_EQ(tree.skipped.size(), 1u);
    EXPECT_EQ(tree.skipped[0].name, "mnt");
    EXPECT_EQ(tree.skippedByReason[4], 1u);
    // Largest: bytes descending, ties by file-table position.
    ASSERT_EQ(tree.largest.size(), 8u);
    EXPECT_EQ(tree.files[tree.largest[0]].name(), "big.mp4");
    for (size_t i = 1; i < tree.largest.size(); ++i) {
        const auto& a = tree.files[tree.largest[i - 1]];
        const auto& b = tree.files[tree.largest[i]];
        // Each neighbouring pair is either strictly larger in bytes, or equal in bytes with the
        // smaller file-table position.
        EXPECT_TRUE(a.bytes > b.bytes || (a.bytes == b.bytes && tree.largest[i - 1] < tree.largest[i]));
    }
}

TEST(SpaceTreeBuild, NoFoldersStillCountsRepeats) {
    Walk walk;
    // With no folders, every file and skip is dropped from the tables. The repeat still counts
    // toward hardLinks, and the excluded count passes through.
    walk.files = {{"/a/x", 1, 1, 0, 2, true}, {"/a/y", 1, 1, 0}};
    walk.skips = {{"/a/z", 1}};
    walk.excluded = 5;
    SpaceTree tree = build(walk);
    EXPECT_TRUE(tree.folders.empty());
    EXPECT_TRUE(tree.files.empty());
    EXPECT_TRUE(tree.skipped.empty());
    EXPECT_EQ(tree.totals.hardLinks, 1u);
    EXPECT_EQ(tree.totals.excluded, 5u);
}

TEST(SpaceTreeBuild, SkippedRecordsAreOrderedAndCappedPerReason) {
    Walk walk;
    walk.folders = {{"/r"}, {"/r/b"}};
    // The names run from n10000 to n11499, so sorting by name matches sorting by number.
    for (int i = 0; i < 1500; ++i) walk.skips.push_back({"/r/b/n" + std::to_string(10000 + i), 1, false});
    walk.skips.push_back({"/r/b", 3, true});
    walk.skips.push_back({"/r/z", 7, false});
    walk.skips.push_back({"/r/a", 7, true});
    SpaceTree tree = build(walk);
    EXPECT_EQ(tree.skippedByReason[1], 1500u);
    EXPECT_EQ(tree.skippedByReason[3], 1u);
    // 1003 records are kept: a and z, the first 1000 of the 1500 reason-1 names, and the record
    // for /r/b itself. skippedByReason still counts all 1500, though the per-reason cap keeps only
    // n10000 through n10999 in the table.
    ASSERT_EQ(tree.skipped.size(), 1003u);
    EXPECT_EQ(tree.skipped[0].name, "a");
    EXPECT_EQ(tree.skipped[1].name, "z");
    EXPECT_EQ(tree.skipped[2].name, "n10000");
    EXPECT_EQ(tree.skipped[1001].name, "n10999");
    EXPECT_EQ(tree.skipped[1002].reason, 3);
    EXPECT_EQ(tree.skipped[1002].name, "");
    EXPECT_EQ(tree.skipped[1002].dir, 1);
}

TEST(SpaceTreeBuild, LargestListKeepsThousandWithTiesToSmallerPosition) {
    Walk walk;
    walk.folders = {{"/r"}};
    for (int i = 0; i < 1500; ++i) walk.files.push_back({"/r/f" + std::to_string(100000 + i), 1, 4096, 0});
    // huge is offered last but holds 1 GiB. As the largest file in /r it lands at file-table
    // position 0.
    walk.files.push_back({"/r/huge", 1, 1u << 30, 0});
    SpaceTree tree = build(walk);
    ASSERT_EQ(tree.largest.size(), 1000u);
    // After huge, the 1500 equal 4096-byte files tie, and the smaller positions 1–999 fill the
    // remaining slots.
    EXPECT_EQ(tree.largest[0], 0u);
    EXPECT_EQ(tree.largest[999], 999u);
}

TEST(SpaceTreeBuild, ByteSumsSaturate) {
    Walk walk;
    walk.folders = {{"/r"}, {"/r/a"}};
    // UINT64_MAX plus 5 must stay at UINT64_MAX rather than wrap around to 4.
    walk.files = {{"/r/a/x", UINT64_MAX, UINT64_MAX, 0}, {"/r/y", 5, 5, 0}};
    SpaceTree tree = build(walk);
    EXPECT_EQ(tree.folders[0].bytes, UINT64_MAX);
    EXPECT_EQ(tree.folders[0].logical, UINT64_MAX);
    EXPECT_EQ(tree.totals.bytes, UINT64_MAX);
}

// The `prefix` bytes of 0xAB push the section to a nonzero offset, which the writer must pad to an
// 8-byte boundary. The section must also end exactly where the output ends. Only the section's own
// bytes are returned.
std::vector<uint8_t> writeSection(const SpaceTree& tree, uint64_t prefix = 0) {
    MemorySectionOutput out;
    std::vector<uint8_t> lead(prefix, 0xAB);
    out.write(lead.data(), lead.size());
    SectionPlacement placement;
    EXPECT_EQ(writeSpaceSection(out, tree, placement), SectionWriteStatus::Ok);
    EXPECT_EQ(placement.offset % 8, 0u);
    EXPECT_EQ(placement.offset + placement.length, out.bytes().size());
    return std::vector<uint8_t>(out.bytes().begin() + static_cast<ptrdiff_t>(placement.offset), out.bytes().end());
}

Walk sampleWalk() {
    Walk walk;
    walk.folders = {{"/"}, {"/home"}, {"/home/u"}, {"/empty"}};
    // The mtimes include -5, so the reader must keep negative values (b.png reads back -5).
    walk.files = {{"/home/u/a.txt", 3, 4096, 7}, {"/home/u/b.png", 9, 8192, -5}, {"/top.bin", 1, 512, 1}};
    walk.skips = {{"/home/u/secret", 1, false}, {"/home", 3, true}};
    return walk;
}

TEST(SpaceSection, RoundTripsThroughTheReader) {
    Walk walk = sampleWalk();
    SpaceTree tree = build(walk);
    tree.mount = "/";
    tree.volumeTotal = 1000;
    tree.volumeFree = 400;
    tree.volumeAvailable = 300;
    std::vector<uint8_t> bytes = writeSection(tree, 13);
    auto view = SpaceView::open(bytes.data(), bytes.size());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->version(), 2u);
    EXPECT_EQ(view->nodeCount(), 4u);
    EXPECT_EQ(view->fileCount(), 3u);
    EXPECT_EQ(view->largestCount(), 3u);
    EXPECT_EQ(view->skippedCount(), 2u);
    EXPECT_EQ(*view->mount(), "/");
    EXPECT_EQ(view->header64(160), 1000u);
    EXPECT_EQ(view->header64(80), 3u);
    EXPECT_EQ(view->header64(88), 4u);
    NodeRecord root = view->node(0);
    EXPECT_EQ(*view->name(root.nameOffset, root.nameLength), "/");
    EXPECT_EQ(root.parent, kNoParent);
    EXPECT_EQ(root.subtreeEnd, 4u);
    EXPECT_EQ(root.totals.files(), 3u);
    EXPECT_EQ(root.totals.bytes(), 4096u + 8192 + 512);
    // Sorted folders are "/", "/empty", "/home" and "/home/u". The root's only file, top.bin,
    // takes position 0. So /empty and /home, which have no direct files, both report firstFile 1.
    NodeRecord empty = view->node(1);
    EXPECT_EQ(*view->name(empty.nameOffset, empty.nameLength), "empty");
    EXPECT_EQ(empty.directFiles, 0u);
    EXPECT_EQ(empty.firstFile, 1u);
    EXPECT_EQ(view->node(2).firstFile, 1u);
    // The first largest entry is b.png with 8192 bytes.
    FileRecord first = view->file(view->largest(0));
    EXPECT_EQ(*view->name(first.nameOffset, first.nameLength), "b.png");
    EXPECT_EQ(first.mtime, -5);
    EXPECT_EQ(first.type, Media);
    SkipRecord skip = view->skipped(1);
    EXPECT_EQ(*view->name(skip.nameOffset, skip.nameLength), "secret");
    EXPECT_EQ(view->skippedByReason(3), 1u);
    // The name pool holds folder names, file names, mount, skipped names in order.
    EXPECT_EQ(view->header64(72), 1u + 5 + 4 + 1 + 7 + 5 + 5 + 1 + 6);
}

TEST(SpaceSection, EmptyTreeHasAlignedEmptyTables) {
    SpaceTree tree;
    tree.mount = "/mnt";
    std::vector<uint8_t> bytes = writeSection(tree);
    // 336 header bytes plus the 4 bytes of "/mnt". With no records, every table offset read below
    // points just past the header, at 336.
    EXPECT_EQ(bytes.size(), 336u + 4);
    auto view = SpaceView::open(bytes.data(), bytes.size());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->nodeCount(), 0u);
    for (uint64_t offset : {16, 32, 48, 64, 256}) EXPECT_EQ(view->header64(offset), 336u) << offset;
    EXPECT_EQ(*view->mount(), "/mnt");
}

TEST(SpaceSection, NameLengthLimits) {
    // A 65535-byte file name is accepted. One more byte makes the writer return StringTooLong.
    std::string longName(65535, 'n');
    Walk walk;
    walk.folders = {{"/r"}};
    walk.files = {{"/r/" + longName, 1, 1, 0}};
    SpaceTree tree = build(walk);
    MemorySectionOutput ok;
    SectionPlacement placement;
    EXPECT_EQ(writeSpaceSection(ok, tree, placement), SectionWriteStatus::Ok);
    walk.files[0].path += "n";
    // The tree must be rebuilt after the walk changes, because it points into the walk's strings.
    tree = build(walk);
    MemorySectionOutput tooLong;
    EXPECT_EQ(writeSpaceSection(tooLong, tree, placement), SectionWriteStatus::StringTooLong);
}

template <typename T>
void poke(std::vector<uint8_t>& bytes, size_t offset, T value) {
    // memcpy writes the value's bytes in native order at any offset, with no alignment
    // requirement.
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

TEST(SpaceSection, ReaderRejectsBrokenInvariants) {
    Walk walk = sampleWalk();
    // The extra skip under /empty gives the skipped table a third record, index 2, for the
    // folder-order cases.
    walk.skips.push_back({"/empty/x", 1, false});
    SpaceTree tree = build(walk);
    const std::vector<uint8_t> good = writeSection(tree);
    ASSERT_TRUE(SpaceView::open(good.data(), good.size()));
    auto header64 = [&](size_t offset) {
        uint64_t v;
        std::memcpy(&v, good.data() + offset, 8);
        return v;
    };
    const uint64_t folders = header64(16), largest = header64(48), skipped = header64(256);
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
    };
    // Node records are 144 bytes, with parent at +116, subtreeEnd at +120, firstFile at +8 and a
    // file count at +128. Skipped records are 24 bytes, with the folder index at +12. Node 3 is
    // /home/u with two files, and writing 3 into the first largest entry equals the file count,
    // one past the last valid index.
    const std::vector<Case> cases = {
        {"magic", [](auto& b) { b[0] = 'X'; }},
        {"version 3", [](auto& b) { poke<uint32_t>(b, 8, 3); }},
        {"v2 with header 256", [](auto& b) { poke<uint32_t>(b, 12, 256); }},
        {"v1 with header 336", [](auto& b) { poke<uint32_t>(b, 8, 1); }},
        {"too short", [](auto& b) { b.resize(200); }},
        {"misaligned table", [&](auto& b) { poke<uint64_t>(b, 32, header64(32) + 4); }},
        {"table past end", [&](auto& b) { poke<uint64_t>(b, 40, 1000); }},
        {"table inside header", [](auto& b) { poke<uint64_t>(b, 16, 8); }},
        {"count overflow", [](auto& b) { poke<uint64_t>(b, 24, UINT64_MAX / 2); }},
        {"largest equals file count", [&](auto& b) { poke<uint64_t>(b, largest, 3); }},
        {"skipped folder decreases", [&](auto& b) { poke<uint32_t>(b, skipped + 24 * 2 + 12, 0); }},
        {"skipped folder out of range", [&](auto& b) { poke<uint32_t>(b, skipped + 24 * 2 + 12, 9); }},
        {"parent after child", [&](auto& b) { poke<uint32_t>(b, folders + 144 * 1 + 116, 1); }},
        {"subtree end beyond count", [&](auto& b) { poke<uint32_t>(b, folders + 120, 5); }},
        // The root ends after /empty while its child /home still runs to the end.
        {"child ends past its parent", [&](auto& b) { poke<uint32_t>(b, folders + 120, 2); }},
        {"subtree end at own index", [&](auto& b) { poke<uint32_t>(b, folders + 144 * 3 + 120, 3); }},
        {"first file wrong", [&](auto& b) { poke<uint64_t>(b, folders + 144 * 2 + 8, 0); }},
        {"file count differs", [&](auto& b) { poke<uint32_t>(b, folders + 144 * 3 + 128, 1); }},
    };
    for (const Case& c : cases) {
        // Each case damages a fresh copy, so the cases never combine.
        std::vector<uint8_t> bytes = good;
        c.damage(bytes);
        EXPECT_FALSE(SpaceView::open(bytes.data(), bytes.size())) << c.what;
    }
}

// Records changed after the section was opened (a page that reads as zeros
// once the file was cut under its mapping): every walk over them advances or
// stops, and none reads outside its tables.
TEST(SpaceSection, WalksStopOnRecordsDamagedAfterOpening) {
    // The walk must outlive the tree, since the tree holds views into its strings.
    const Walk walk = sampleWalk();  // the tree points into it
    const SpaceTree tree = build(walk);
    const std::vector<uint8_t> good = writeSection(tree);
    uint64_t folders = 0;
    std::memcpy(&folders, good.data() + 16, 8);
    struct Damage {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> apply;
        bool historyFails = false;  // the history entry's own walk refuses it
    };
    const uint64_t nodeBytes = 144 * 4;
    const std::vector<Damage> damages = {
        {"node table zeroed", [&](auto& b) { std::memset(b.data() + folders, 0, nodeBytes); }},
        {"root ends at itself", [&](auto& b) { poke<uint32_t>(b, folders + 120, 0); }},
        {"child ends before itself", [&](auto& b) { poke<uint32_t>(b, folders + 144 * 2 + 120, 1); }},
        {"parent outside the table", [&](auto& b) { poke<uint32_t>(b, folders + 144 * 1 + 116, 1000); }, true},
    };
    // A walk that visits more records than the table holds has looped.
    struct Looped {};
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        std::vector<uint8_t> bytes = good;
        // The section is opened while still intact and damaged afterwards, so only the walks' own
        // bounds checks stand between them and bad records.
        auto view = SpaceView::open(bytes.data(), bytes.size());
        ASSERT_TRUE(view);
        damage.apply(bytes);
        uint64_t visits = 0;
        auto count = [&](uint64_t, const NodeRecord&) {
            // More visits than the table's four records can only mean the walk revisited records.
            if (++visits > view->nodeCount()) throw Looped{};
        };
        auto walks = {
            std::function<void()>([&] { forEachTopLevel(*view, count); }),
            std::function<void()>([&] { forEachChildFolder(*view, std::nullopt, count); }),
            std::function<void()>([&] { forEachChildFolder(*view, 0, count); }),
            std::function<void()>([&] { (void)findSpacePath(*view, "/home/u/a.txt"); }),
        };
        for (const auto& walk : walks) {
            visits = 0;
            try {
                // A SpaceQueryFailure is an accepted way to stop. Only looping is reported as a
                // failure.
                walk();
            } catch (const SpaceQueryFailure&) {
            } catch (const Looped&) {
                ADD_FAILURE() << "a walk visited more records than the table holds";
            }
        }
        // The history entry's walk over every folder (it has no visitor to
        // stop it, so only where the ends are intact).
        if (damage.historyFails) {
            // Only the parent-outside-the-table damage is expected to make the history entry
            // throw.
            EXPECT_THROW(buildHistoryEntry(*view, {"/"}, 0), SpaceQueryFailure);
        }
    }
}

TEST(SpaceSection, ReadsVersionOneWithoutSkippedTable) {
    Walk walk = sampleWalk();
    SpaceTree tree = build(walk);
    // Clearing the skipped records, then rewriting the version as 1 and the header size as 256,
    // turns the section into a version-1 layout with no skipped table.
    tree.skipped.clear();
    std::vector<uint8_t> bytes = writeSection(tree);
    poke<uint32_t>(bytes, 8, 1);
    poke<uint32_t>(bytes, 12, 256);
    auto view = SpaceView::open(bytes.data(), bytes.size());
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->hasSkippedTable());
    EXPECT_EQ(view->skippedCount(), 0u);
    EXPECT_EQ(view->skippedByReason(3), 0u);
}

TEST(Volume, LongestMountHoldingThePath) {
    // The fifth field is the mount point. \040 is mountinfo's octal escape for a space and must be
    // decoded before matching.
    const std::string mountinfo =
        "22 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
        "23 22 0:5 / /home rw - ext4 /dev/sda2 rw\n"
        "24 23 0:6 / /home/u/My\\040Disk rw - tmpfs tmpfs rw\n"
        "25 22 0:7 / /homework rw - tmpfs tmpfs rw\n";
    EXPECT_EQ(longestMountHolding(mountinfo, "/home/u/x"), "/home");
    EXPECT_EQ(longestMountHolding(mountinfo, "/home/u/My Disk/a"), "/home/u/My Disk");
    // /home does not hold /homework, because a match needs a whole path component, not just a
    // shared prefix.
    EXPECT_EQ(longestMountHolding(mountinfo, "/homework"), "/homework");
    EXPECT_EQ(longestMountHolding(mountinfo, "/usr"), "/");
    // Empty mountinfo yields an empty mount.
    EXPECT_EQ(longestMountHolding("", "/usr"), "");
}

TEST(Volume, QueriesARealFolder) {
    test::TempDir dir;
    auto volume = queryVolume(dir.path());
    ASSERT_TRUE(volume);
    EXPECT_GT(volume->total, 0u);
    EXPECT_LE(volume->free, volume->total);
    ASSERT_FALSE(volume->mount.empty());
    EXPECT_TRUE(dir.path().starts_with(volume->mount) || volume->mount == "/");
    // A path that does not exist yields an empty result rather than a volume.
    EXPECT_FALSE(queryVolume("/no/such/folder/here"));
}

}  // namespace
}  // namespace kelvaro::engine::space
