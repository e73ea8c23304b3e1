// The duplicate pipeline against an independent reference (sha256sum), its
// totals on small trees, and one file reached by two paths.
#include "core/options.h"
#include "duplicates/pipeline.h"
#include "store/results_handle.h"
#include "support/temp_tree.h"
#include "support/walk_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <dirent.h>
#include <map>
#include <set>
#include <sstream>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kelvaro::engine {
namespace {

using test::TempDir;
using GroupSet = std::set<std::vector<std::string>>;

// Sizes are built from this in the tree and in the limits.
constexpr uint64_t kMiB = 1ull << 20;

// Every regular file below `dir`, links not followed.
void listFiles(const std::string& dir, std::vector<std::string>& out) {
    // Recurses through readdir and uses lstat, so it never descends into symlinked folders and
    // never lists symlinks as files; a folder that cannot be opened is skipped silently.
    DIR* d = ::opendir(dir.c_str());
    if (d == nullptr) return;
    while (dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        const std::string path = dir + "/" + name;
        struct stat st {};
        // An entry that vanishes or cannot be stat'ed is skipped.
        if (::lstat(path.c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode)) listFiles(path, out);
        else if (S_ISREG(st.st_mode)) out.push_back(path);
    }
    ::closedir(d);
}

// Groups of equal content by sha256sum: one path per (device, inode), the
// smallest, and no empty files (the default minimum size is 1).
GroupSet referenceGroups(const std::string& root) {
    // This is built independently of the pipeline, using only POSIX calls and an external
    // sha256sum.
    std::vector<std::string> files;
    listFiles(root, files);
    // Sorting first means the path kept for each (device, inode) is the smallest one, since the
    // first path inserted for an inode wins.
    std::sort(files.begin(), files.end());
    std::set<std::pair<dev_t, ino_t>> seen;
    std::map<std::pair<uint64_t, std::string>, std::vector<std::string>> byContent;
    for (const std::string& path : files) {
        struct stat st {};
        ::lstat(path.c_str(), &st);
        // Empty files and every later path to an inode already seen are skipped.
        if (st.st_size == 0 || !seen.insert({st.st_dev, st.st_ino}).second) continue;
        // Any answer that is not 64 characters means the digest did not come through.
        const std::string sum = test::firstWordOf("sha256sum", path);
        EXPECT_EQ(sum.size(), 64u) << path;
        // Keying by size as well as digest keeps files of different sizes apart.
        byContent[{uint64_t(st.st_size), sum}].push_back(path);
    }
    GroupSet groups;
    for (auto& [key, paths] : byContent) {
        // A content seen once is not a group.
        if (paths.size() < 2) continue;
        // Sorted member lists make the comparison ignore the order of members.
        std::sort(paths.begin(), paths.end());
        groups.insert(paths);
    }
    return groups;
}

// Reduces pipeline groups to sets of sorted paths, dropping digests, sizes and member order, so
// they can be compared with referenceGroups.
GroupSet groupsOf(const std::vector<DuplicateGroup>& groups) {
    GroupSet out;
    for (const DuplicateGroup& g : groups) {
        std::vector<std::string> paths;
        for (const GroupMember& m : g.members) paths.emplace_back(m.path);
        std::sort(paths.begin(), paths.end());
        out.insert(paths);
    }
    return out;
}

// A tree with everything that has tripped duplicate finders up.
void buildMixedTree(const TempDir& dir) {
    // Three more copies lie under a hidden folder, a name with a space and a dotfile, and each
    // must join this group.
    dir.writeFile("t/a/one.txt", "same content\n");
    dir.writeFile("t/b/one copy.txt", "same content\n");
    dir.writeFile("t/.hidden/one.txt", "same content\n");
    dir.writeFile("t/c/.dot", "same content\n");
    // Same size as "same content\n" but different bytes, so this file must stay out of the group.
    dir.writeFile("t/c/other.txt", "same content?");  // same size, other bytes
    // These are 5001-byte files where only the last byte tells y apart from x and z.
    dir.writeFile("t/lastbyte/x", std::string(5000, 'q') + "1");
    dir.writeFile("t/lastbyte/y", std::string(5000, 'q') + "2");
    dir.writeFile("t/lastbyte/z", std::string(5000, 'q') + "1");
    // Empty files stay out under the default minimum size.
    dir.writeFile("t/empty1", "");
    dir.writeFile("t/empty2", "");
    // Neither name is valid UTF-8, but the two files still form a group by content.
    dir.writeFile(std::string("t/bad\xff\xfe name"), "not utf-8 named\n");
    dir.writeFile(std::string("t/d/\xc3\x28"), "not utf-8 named\n");
    // 1 MiB files whose first 4 KiB agree: equal quick digests, only the full
    // digest tells them apart.
    const std::string head(4096, 'h');
    dir.writeFile("t/mid/m1", head + std::string(kMiB - 4096, 'a'));
    dir.writeFile("t/mid/m2", head + std::string(kMiB - 4096, 'a'));
    dir.writeFile("t/mid/m3", head + std::string(kMiB - 4096, 'b'));
    // Hard links: one file, never a group with itself.
    dir.writeFile("t/h/orig", "linked twice\n");
    // A hard link has the same inode as orig, so referenceGroups keeps only one of its paths.
    EXPECT_EQ(::link((dir / "t/h/orig").c_str(), (dir / "t/h/link").c_str()), 0);
    // Symbolic links to a file and to a folder are not followed.
    EXPECT_EQ(::symlink((dir / "t/a/one.txt").c_str(), (dir / "t/filelink").c_str()), 0);
    EXPECT_EQ(::symlink((dir / "t/a").c_str(), (dir / "t/dirlink").c_str()), 0);
    // 100 MiB sparse files: the byte that tells big3 apart lies between the
    // first two quick-digest samples (0 and 6,987,776), so only the full
    // content separates it; the holes keep this cheap.
    const uint64_t size = 100 * kMiB;
    // The sparse files share the written first and last bytes, and the holes read as zeros.
    for (const char* name : {"t/big/big1", "t/big/big2", "t/big/big3"}) {
        dir.writeSparse(name, size);
        test::pwriteAt(dir / name, 0, "start");
        test::pwriteAt(dir / name, size - 1, "!");
    }
    // Offset 5000000 lies between the quick samples at 0 and 6,987,776.
    test::pwriteAt(dir / "t/big/big3", 5000000, "x");
}

// The bool picks the digest: true means SHA-256, false means BLAKE3, as the instantiation names
// show.
class PipelineReference : public ::testing::TestWithParam<bool> {};

TEST_P(PipelineReference, GroupsExactlyTheFilesSha256sumGroups) {
    TempDir dir;
    buildMixedTree(dir);
    DuplicateScan scan;
    scan.useSha256 = GetParam();
    // Four walk threads run concurrently while the result must still equal the reference.
    scan.walk.threads = 4;
    ProgressBlock progress;
    scan.walk.progress = &progress;
    const std::vector<std::string> roots = {dir / "t"};
    ASSERT_EQ(runDuplicatePipeline(scan, roots), EngineError::None);

    const GroupSet expected = referenceGroups(dir / "t");
    EXPECT_EQ(groupsOf(scan.groups), expected);
    // The reference itself holds what the tree was built for.
    EXPECT_TRUE(expected.count({dir / "t/big/big1", dir / "t/big/big2"}));
    EXPECT_TRUE(expected.count({dir / "t/lastbyte/x", dir / "t/lastbyte/z"}));
    EXPECT_TRUE(expected.count({dir / "t/mid/m1", dir / "t/mid/m2"}));
    // The default minimum size keeps empty files out of the walk, so none are counted.
    EXPECT_EQ(scan.totals.emptyFiles, 0u);  // below the minimum size: never walked
    EXPECT_EQ(scan.totals.duplicateGroups, expected.size());
    // Every planned byte was counted when each hashing stage ended.
    EXPECT_EQ(scan.quickEnd.bytesDone, scan.quickEnd.bytesTotal);
    EXPECT_EQ(scan.quickEnd.done, scan.quickEnd.total);
    EXPECT_EQ(scan.fullEnd.bytesDone, scan.fullEnd.bytesTotal);
    EXPECT_EQ(scan.fullEnd.done, scan.fullEnd.total);
    // The full stage has work, because the big, lastbyte and mid files need it.
    EXPECT_GT(scan.fullEnd.bytesTotal, 0u);
    EXPECT_EQ(progress.phase.load(), uint32_t(Phase::Done));
}

// The generated test names end in Sha256 or Blake3.
INSTANTIATE_TEST_SUITE_P(Digest, PipelineReference, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sha256" : "Blake3"; });

// The field order matches the expected braces in kTotalsCases and the std::tie in SmallTrees.
struct Totals {
    uint64_t groups, duplicateFiles, savings, candidates, sizeGroups, quickJobs, fullJobs, empty, unique;
};

struct TotalsCase {
    const char* name;
    void (*build)(const TempDir&);
    Totals expected;
    // Per the cases below, files of at most max(65,536, quickHashBytes) bytes are read whole and
    // larger ones take quick digests first.
    uint64_t quickHashBytes = 4096;
};

// Each case gives a tree builder, the nine expected totals and an optional quick-digest threshold.
const TotalsCase kTotalsCases[] = {
    {"two equal 10-byte files",
     [](const TempDir& d) {
         // The files are read whole: 0 quick jobs and 2 full jobs, and the one group saves 10
         // bytes.
         d.writeFile("r/a", "0123456789");
         d.writeFile("r/b", "0123456789");
     },
     {1, 1, 10, 2, 1, 0, 2, 0, 0}},
    {"three of one size, two equal",
     [](const TempDir& d) {
         // The three 4-byte files each take a full job, and "unique size" is the only file of its
         // size.
         d.writeFile("r/a", "aaaa");
         d.writeFile("r/b", "aaaa");
         d.writeFile("r/c", "aaab");
         d.writeFile("r/u", "unique size");
     },
     {1, 1, 4, 3, 1, 0, 3, 0, 1}},
    {"1 MiB files differing after 4 KiB",
     [](const TempDir& d) {
         // Quick digests agree (2 jobs), the 2 full jobs separate the files, and no group forms.
         d.writeFile("r/a", std::string(4096, 'z') + std::string(kMiB - 4096, 'a'));
         d.writeFile("r/b", std::string(4096, 'z') + std::string(kMiB - 4096, 'b'));
     },
     {0, 0, 0, 2, 1, 2, 2, 0, 0}},
    {"1 MiB files differing in the first 4 KiB",
     [](const TempDir& d) {
         // The quick digests already differ, so no full job runs.
         d.writeFile("r/a", std::string(kMiB, 'a'));
         d.writeFile("r/b", std::string(kMiB, 'b'));
     },
     {0, 0, 0, 2, 1, 2, 0, 0, 0}},
    {"small, quick-split and quick-separated size groups in one scan",
     [](const TempDir& d) {
         // Quick jobs: 3 for m plus 2 for l, which is 5; m3 and both l files drop out. Full jobs:
         // 2 for s plus 2 for m1 and m2, which is 4.
         d.writeFile("r/s1", "small");
         d.writeFile("r/s2", "small");
         d.writeFile("r/m1", std::string(200 * 1024, 'm'));
         d.writeFile("r/m2", std::string(200 * 1024, 'm'));
         d.writeFile("r/m3", std::string(200 * 1024, 'n'));
         d.writeFile("r/l1", std::string(kMiB, 'a'));
         d.writeFile("r/l2", std::string(kMiB, 'b'));
     },
     {2, 2, 5 + 200 * 1024, 7, 3, 5, 4, 0, 0}},
    {"empty files never group",
     [](const TempDir& d) {
         // With minimum size 0 the empty files are counted as emptyFiles but never grouped, and
         // "x" is the only file of its size.
         d.writeFile("r/a", "");
         d.writeFile("r/b", "");
         d.writeFile("r/c", "x");
     },
     {0, 0, 0, 0, 0, 0, 0, 2, 1}},
    {"two 100 MiB files differing where no sample looks",
     [](const TempDir& d) {
         // Both quick digests see only holes and agree, and only the full digests tell the files
         // apart.
         d.writeSparse("r/a", 100 * kMiB);
         d.writeSparse("r/b", 100 * kMiB);
         test::pwriteAt(d / "r/b", 5000000, "x");
     },
     {0, 0, 0, 2, 1, 2, 2, 0, 0}},
    // Quick digests start above the floor of 65,536 bytes, not at it.
    {"65,536-byte files are read whole, one byte more takes quick digests",
     [](const TempDir& d) {
         // The 65,536-byte pair goes straight to 2 full jobs, and the 65,537-byte pair takes 2
         // quick jobs and then 2 full jobs.
         d.writeFile("r/a", std::string(65536, 'a'));
         d.writeFile("r/b", std::string(65536, 'a'));
         d.writeFile("r/c", std::string(65537, 'c'));
         d.writeFile("r/d", std::string(65537, 'c'));
     },
     {2, 2, 65536 + 65537, 4, 2, 2, 4, 0, 0}},
    {"a threshold above the floor moves the boundary with it",
     [](const TempDir& d) {
         // With the threshold at 100000, 100000 bytes is read whole and 100001 takes quick
         // digests.
         d.writeFile("r/a", std::string(100000, 'a'));
         d.writeFile("r/b", std::string(100000, 'a'));
         d.writeFile("r/c", std::string(100001, 'c'));
         d.writeFile("r/d", std::string(100001, 'c'));
     },
     {2, 2, 100000 + 100001, 4, 2, 2, 4, 0, 0},
     100000},
};

TEST(PipelineTotals, SmallTrees) {
    // Each case runs with both digests on a fresh tree.
    for (const TotalsCase& c : kTotalsCases) {
        for (bool sha : {false, true}) {
            TempDir dir;
            dir.makeDir("r");
            c.build(dir);
            DuplicateScan scan;
            scan.useSha256 = sha;
            // Minimum size 0 lets empty files reach the walk so that they are counted.
            scan.walk.minSize = 0;
            scan.quickHashBytes = c.quickHashBytes;
            const std::vector<std::string> roots = {dir / "r"};
            ASSERT_EQ(runDuplicatePipeline(scan, roots), EngineError::None) << c.name;
            const ScanTotals& t = scan.totals;
            const Totals got{t.duplicateGroups, t.duplicateFiles, t.spaceSavings, t.candidateFiles, t.sizeGroups,
                             t.quickHashJobs,   t.fullHashJobs,   t.emptyFiles,   t.uniqueSizeFiles};
            const Totals& e = c.expected;
            // std::tie compares all nine totals in one expectation, and the message names the case
            // and the digest.
            EXPECT_EQ(std::tie(got.groups, got.duplicateFiles, got.savings, got.candidates, got.sizeGroups,
                               got.quickJobs, got.fullJobs, got.empty, got.unique),
                      std::tie(e.groups, e.duplicateFiles, e.savings, e.candidates, e.sizeGroups, e.quickJobs,
                               e.fullJobs, e.empty, e.unique))
                << c.name << (sha ? " (SHA-256)" : " (BLAKE3)");
        }
    }
}

TEST(PipelineOrder, GroupsBySavingsThenDigestMembersByTimeThenPath) {
    TempDir dir;
    // The 20-byte pair saves 20 bytes and comes first; the two 5-byte triples each save 10, so
    // their order falls to the digest.
    dir.writeFile("r/big1", "0123456789abcdefghij");
    dir.writeFile("r/big2", "0123456789abcdefghij");
    dir.writeFile("r/s/b", "abcde");
    dir.writeFile("r/s/a", "abcde");
    dir.writeFile("r/s/ab", "abcde");
    dir.writeFile("r/t/x", "vwxyz");
    dir.writeFile("r/t/y", "vwxyz");
    dir.writeFile("r/t/z", "vwxyz");
    // Setting both times to 1000 makes ab the oldest member of its group.
    const struct timespec older[2] = {{1000, 0}, {1000, 0}};
    ::utimensat(AT_FDCWD, (dir / "r/s/ab").c_str(), older, 0);
    DuplicateScan scan;
    const std::vector<std::string> roots = {dir / "r"};
    ASSERT_EQ(runDuplicatePipeline(scan, roots), EngineError::None);
    ASSERT_EQ(scan.groups.size(), 3u);
    EXPECT_EQ(scan.groups[0].size, 20u);
    EXPECT_EQ(scan.groups[1].savings, scan.groups[2].savings);
    EXPECT_LT(scan.groups[1].digest, scan.groups[2].digest);
    for (const DuplicateGroup& g : scan.groups) {
        // The s group is the triple whose first path holds "/s/".
        if (g.members.size() != 3 || g.members[0].path.find("/s/") == std::string_view::npos) continue;
        EXPECT_EQ(g.members[0].path, dir / "r/s/ab");  // oldest first
        // a and b share a time, so their order falls to the path.
        EXPECT_EQ(g.members[1].path, dir / "r/s/a");   // then a prefix before the longer path
        EXPECT_EQ(g.members[2].path, dir / "r/s/b");
        // Two extra copies of 5 bytes save 10 bytes.
        EXPECT_EQ(g.savings, 10u);
    }
}

TEST(PipelineRoots, OverlapsMissingRootsAndEmptyTrees) {
    TempDir dir;
    dir.writeFile("a/b/f", "same");
    dir.writeFile("a/g", "same");
    dir.makeDir("ab");
    dir.makeDir("empty");
    // a/b is dropped as a child of a, "ab" stays because it only shares a string prefix, "a/"
    // equals a, and a missing root is kept.
    EXPECT_EQ(normalizeRoots(std::vector<std::string>{dir / "a", dir / "a/b", dir / "ab", dir / "a/", "/nope"}),
              (std::vector<std::string>{dir / "a", dir / "ab", "/nope"}));
    // "/" covers every other root.
    EXPECT_EQ(normalizeRoots(std::vector<std::string>{dir / "a", "/"}), std::vector<std::string>{"/"});

    DuplicateScan scan;
    // a/b overlaps a, and "missing" fails but does not fail the run; the two "same" files form one
    // group.
    const std::vector<std::string> roots = {dir / "a", dir / "a/b", dir / "missing"};
    ASSERT_EQ(runDuplicatePipeline(scan, roots), EngineError::None);
    EXPECT_EQ(scan.totals.overlappingRoots, 1u);
    EXPECT_EQ(scan.failedPaths, 1u);
    EXPECT_EQ(scan.groups.size(), 1u);

    // An empty root with folder analysis on still reaches Done, with zero time and no files, and
    // produces no analysis.
    DuplicateScan none;
    ProgressBlock progress;
    none.walk.progress = &progress;
    none.analyzeDirs = true;
    const std::vector<std::string> emptyRoot = {dir / "empty"};
    ASSERT_EQ(runDuplicatePipeline(none, emptyRoot), EngineError::None);
    EXPECT_EQ(progress.phase.load(), uint32_t(Phase::Done));
    EXPECT_EQ(none.totals.scanTimeNs, 0u);
    EXPECT_EQ(none.totals.filesScanned, 0u);
    EXPECT_FALSE(none.folders.has_value());
}

// x and y each hold "f" with equal content and an empty "e", so they form one identical set; r, x
// and y are at least three folders analyzed.
TEST(PipelineFolders, AnalysisRunsOnTheWalkedTree) {
    TempDir dir;
    dir.writeFile("r/x/f", "content");
    dir.writeFile("r/y/f", "content");
    dir.writeFile("r/x/e", "");
    dir.writeFile("r/y/e", "");
    DuplicateScan scan;
    scan.analyzeDirs = true;
    const std::vector<std::string> roots = {dir / "r"};
    ASSERT_EQ(runDuplicatePipeline(scan, roots), EngineError::None);
    ASSERT_TRUE(scan.folders.has_value());
    EXPECT_GE(scan.folders->dirsAnalyzed, 3u);
    ASSERT_EQ(scan.folders->sets.size(), 1u);
    EXPECT_EQ(scan.folders->sets[0].members.size(), 2u);
}

// With folder analysis the walk records every size and the size limits act
// only where groups are formed: the folders still compare by all their files,
// small and empty ones included.
TEST(PipelineFolders, SizeLimitsActOnGroupsNotOnTheFoldersContent) {
    TempDir dir;
    // For each side: a file below the minimum, one in range, a 3 MiB sparse file above the
    // maximum, and an empty file.
    for (const std::string side : {"r/x/", "r/y/"}) {
        dir.writeFile(side + "small", "below the minimum");
        dir.writeFile(side + "kept", std::string(kMiB + 1, 'k'));
        dir.writeSparse(side + "huge", 3 * kMiB);
        dir.writeFile(side + "empty", "");
    }
    DuplicateScan scan;
    scan.analyzeDirs = true;
    scan.walk.minSize = kMiB;
    scan.walk.maxSize = 2 * kMiB;
    const std::vector<std::string> roots = {dir / "r"};
    ASSERT_EQ(runDuplicatePipeline(scan, roots), EngineError::None);
    ASSERT_EQ(scan.groups.size(), 1u);
    EXPECT_EQ(scan.groups[0].size, kMiB + 1);
    // All six non-empty files count as candidates and the two empty ones as empty files, yet only
    // the in-range pair forms a group.
    EXPECT_EQ(scan.totals.candidateFiles, 6u);
    EXPECT_EQ(scan.totals.emptyFiles, 2u);
    ASSERT_TRUE(scan.folders.has_value());
    ASSERT_EQ(scan.folders->sets.size(), 1u);
    EXPECT_EQ(scan.folders->sets[0].members.size(), 2u);
}

// However many workers walk and hash, and in whatever order the hash pool
// hands out its batches, many folders of files sharing few sizes (small ones
// read whole, larger ones whose first 4 KiB agree, hard links, files of a size
// of their own) give the same groups, digests, totals and stage counters.
TEST(PipelineWorkers, ResultsDoNotDependOnTheWorkers) {
    TempDir dir;
    // There are 40 folders of 16 files each, reached by one root.
    for (int f = 0; f < 40; ++f) {
        const std::string folder = "r/f" + std::to_string(f) + "/";
        for (int i = 0; i < 12; ++i) {
            // Small: 6 contents over 3 sizes.
            dir.writeFile(folder + "s" + std::to_string(i), std::string(100 + (i % 3), char('a' + (i + f) % 6)));
        }
        // 100 KiB, first 4 KiB equal everywhere: quick digests agree, a few
        // full contents.
        const std::string head(4096, 'h');
        // Four contents (f % 4) under one shared head, so the full digests split what the quick
        // digests join.
        dir.writeFile(folder + "m", head + std::string(100 * 1024 - 4096, char('a' + f % 4)));
        // Three contents (f % 3) that differ from the first byte on, so the quick digests split
        // them.
        dir.writeFile(folder + "q", std::string(100 * 1024, char('a' + f % 3)));
        // Each size 5000 + f appears once, giving files of a size of their own.
        dir.writeFile(folder + "own", std::string(size_t(5000 + f), 'o'));
    }
    // The hard links add a second path to one large file and to one small one.
    ASSERT_EQ(::link((dir / "r/f0/m").c_str(), (dir / "r/f0/m-link").c_str()), 0);
    ASSERT_EQ(::link((dir / "r/f1/s0").c_str(), (dir / "r/f1/s0-link").c_str()), 0);
    const std::vector<std::string> roots = {dir / "r"};

    // Writes out the error, the groups in order with their digests, the totals and both stage
    // counters, so any difference between thread counts shows up in the string comparison.
    auto describe = [&](uint32_t threads, bool sha) {
        DuplicateScan scan;
        ProgressBlock progress;
        scan.walk.progress = &progress;
        scan.walk.threads = threads;
        scan.useSha256 = sha;
        std::ostringstream out;
        out << errorName(runDuplicatePipeline(scan, roots)) << "\n";
        for (const DuplicateGroup& g : scan.groups) {
            out << g.size << " " << g.savings << " ";
            for (uint8_t b : g.digest) out << int(b) << ",";
            for (const GroupMember& m : g.members) out << " " << m.path;
            out << "\n";
        }
        const ScanTotals& t = scan.totals;
        out << t.candidateFiles << " " << t.sizeGroups << " " << t.quickHashJobs << " " << t.fullHashJobs << " "
            << t.uniqueSizeFiles << " " << t.duplicateGroups << " " << t.duplicateFiles << " " << t.spaceSavings
            << "\n";
        for (const DuplicateScan::StageEnd& end : {scan.quickEnd, scan.fullEnd})
            out << end.done << "/" << end.total << " " << end.bytesDone << "/" << end.bytesTotal << "\n";
        return out.str();
    };
    for (bool sha : {false, true}) {
        // The single-thread run is the baseline.
        const std::string alone = describe(1, sha);
        EXPECT_NE(alone.find("None\n"), std::string::npos);
        for (uint32_t threads : {2u, 3u, 8u}) EXPECT_EQ(describe(threads, sha), alone) << threads << " workers";
    }
}

// Candidates that cannot be opened at each stage (a whole-file job in a
// folder batch, a quick job, and a pair of large files whose quick jobs fail
// so that they meet again in the large-file stage): they drop out without
// failing the run, and every job still counts exactly its planned bytes.
TEST(PipelineUnreadable, FilesThatCannotBeOpenedDropOutAndStillCountTheirBytes) {
    // The 10-byte files are read whole, the 1 MiB ones take quick jobs, and the 100 MiB sparse
    // ones hold data at 70 MiB.
    TempDir dir;
    for (const char* name : {"r/s/1", "r/s/2", "r/s/3"}) dir.writeFile(name, "ten bytes!");
    for (const char* name : {"r/m/1", "r/m/2", "r/m/3"}) dir.writeFile(name, std::string(kMiB, 'm'));
    for (const char* name : {"r/l/1", "r/l/2", "r/l/3", "r/l/4"}) {
        dir.writeSparse(name, 100 * kMiB);
        test::pwriteAt(dir / name, 70 * kMiB, "in the second window");
    }
    // Mode 0 only stops reads for a user without override rights, which is why the scan runs in
    // runUnprivileged below.
    test::giveToUnprivileged(dir.path());
    // One file per size class becomes unreadable, plus a second large one, so that two failed
    // quick jobs pair up.
    for (const char* name : {"r/s/3", "r/m/3", "r/l/3", "r/l/4"}) ASSERT_EQ(::chmod((dir / name).c_str(), 0), 0);
    const std::string root = dir / "r";
    for (bool sha : {false, true}) {
        for (uint32_t threads : {1u, 4u}) {
            SCOPED_TRACE(std::string(sha ? "SHA-256 " : "BLAKE3 ") + std::to_string(threads));
            std::string why;
            const auto seen = test::runUnprivileged(
                [&] {
                    DuplicateScan scan;
                    ProgressBlock progress;
                    scan.walk.progress = &progress;
                    scan.useSha256 = sha;
                    scan.walk.threads = threads;
                    const std::vector<std::string> roots = {root};
                    const EngineError e = runDuplicatePipeline(scan, roots);
                    std::ostringstream out;
                    out << errorName(e) << "\n";
                    for (const std::vector<std::string>& paths : groupsOf(scan.groups)) {
                        for (const std::string& p : paths) out << p.substr(root.size() + 1) << " ";
                        out << "\n";
                    }
                    // Quick jobs are 3 for m plus 4 for l, which is 7; full jobs are 3 for s, 2
                    // for m and 4 for l, which is 9, since l/3 and l/4 meet again there and fail.
                    out << "quick " << scan.totals.quickHashJobs << " full " << scan.totals.fullHashJobs << "\n";
                    for (const DuplicateScan::StageEnd& end : {scan.quickEnd, scan.fullEnd}) {
                        // "settled" requires the done bytes to equal a non-zero total, so failed
                        // jobs must still count their planned bytes.
                        out << "done " << end.done << "/" << end.total
                            << (end.bytesDone == end.bytesTotal && end.bytesTotal > 0 ? " settled\n" : " unsettled\n");
                    }
                    return out.str();
                },
                why);
            // An empty result means the unprivileged run was not possible here, and why gives the
            // reason.
            if (!seen) GTEST_SKIP() << why;
            EXPECT_EQ(*seen,
                      "None\n"
                      "l/1 l/2 \n"
                      "m/1 m/2 \n"
                      "s/1 s/2 \n"
                      "quick 7 full 9\n"
                      "done 7/7 settled\n"
                      "done 9/9 settled\n");
        }
    }
}

// Runs a duplicate pipeline over `root` in a child process in its own mount
// namespace, where `mirror` is a bind mount of `root/real`. Exit code: the
// number of groups, 100 when the mount cannot be made.
int groupsWithBindMount(const std::string& root, const std::string& mirror) {
    // Everything happens in a child, so the namespace and the mount never reach the test process;
    // _exit skips the child's atexit handlers.
    const pid_t child = ::fork();
    if (child == 0) {
        // Making / recursively private stops the bind mount from spreading to the parent
        // namespace.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount((root + "/real").c_str(), mirror.c_str(), nullptr, MS_BIND, nullptr) != 0) {
            ::_exit(100);
        }
        DuplicateScan scan;
        const std::vector<std::string> roots = {root};
        if (runDuplicatePipeline(scan, roots) != EngineError::None) ::_exit(101);
        ::_exit(int(scan.groups.size()));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by a signal gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(PipelineSameFile, TwoPathsToOneFileNeverFormAGroup) {
    TempDir dir;
    dir.writeFile("r/real/f", "one file\n");
    dir.makeDir("r/mirror");
    // A hard link: link count 2.
    dir.writeFile("h/f", "one file\n");
    // Two names for one inode leave the link count at 2, and they must not group.
    ASSERT_EQ(::link((dir / "h/f").c_str(), (dir / "h/g").c_str()), 0);
    DuplicateScan scan;
    const std::vector<std::string> roots = {dir / "h"};
    ASSERT_EQ(runDuplicatePipeline(scan, roots), EngineError::None);
    EXPECT_TRUE(scan.groups.empty());

    // A bind mount: the same (device, inode) with a link count of 1.
    const int groups = groupsWithBindMount(dir / "r", dir / "r/mirror");
    // Exit code 100 means the mount was refused, so the check is skipped.
    if (groups == 100) GTEST_SKIP() << "cannot make a bind mount here (needs a mount namespace)";
    EXPECT_EQ(groups, 0);
}

}  // namespace
}  // namespace kelvaro::engine
