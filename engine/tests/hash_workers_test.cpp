// Hash workers: the pool with its folder batches, the SHA-256 window stage and
// the BLAKE3 segment stage; digests against b3sum / sha256sum, progress
// counted in planned bytes, early drops and cancel.
#include "core/progress.h"
#include "hash/segment_hasher.h"
#include "hash/content_hash.h"
#include "hash/hash_pool.h"
#include "hash/segment_stage.h"
#include "hash/window_stage.h"
#include "hash_test_support.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <type_traits>
#include <unistd.h>
#include <vector>

using namespace kelvaro::engine;
using kelvaro::test::firstWordOf;
using kelvaro::test::hex;
using kelvaro::test::pattern;
using kelvaro::test::pwriteAt;
using kelvaro::test::runPool;
using kelvaro::test::TempDir;

namespace {

constexpr uint64_t MiB = 1ull << 20;

using Rec = kelvaro::test::PoolRecord;

// Only path and size come from stat; inode, allocated and both digests keep their defaults. A
// failed stat is reported without stopping the test and leaves size 0, since st starts zeroed.
Rec recordOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    Rec r;
    r.path = path;
    r.size = uint64_t(st.st_size);
    return r;
}

// Absent digests become "absent", so a comparison with a hex reference fails visibly.
std::string digestText(const OptionalDigest& d) { return d.present ? hex(d.bytes) : "absent"; }

// Progress is counted in planned bytes. bytesDone must reach the planned total even when files
// were dropped or failed, and every path slot must be back at job 0 when the run returns.
void expectSettled(const ProgressBlock& block, uint64_t plannedTotal) {
    EXPECT_EQ(block.bytesDone.load(), plannedTotal);
    for (size_t w = 0; w < kPathSlots; ++w) EXPECT_EQ(block.slots[w].job.load(), 0u) << "slot " << w;
}

// A sparse file of `size` bytes with `marks` written at offsets.
std::string sparseWith(const TempDir& dir, const std::string& name, uint64_t size,
                       const std::vector<std::pair<uint64_t, std::string>>& marks) {
    // Only the marks hold data; the rest of the file is a hole that reads as zeros.
    const std::string path = dir.writeSparse(name, size);
    for (const auto& [offset, text] : marks) pwriteAt(path, offset, text);
    return path;
}

// Runs a window or segment stage over `groups` with a fresh context.
template <typename Stage>
EngineError runStage(HashRecords& records, std::span<const LargeGroup> groups, ProgressBlock& block, uint32_t threads) {
    Stage stage;
    stage.records = &records;
    stage.groups = groups;
    stage.progress = &block;
    // The stage is chosen at compile time: WindowStage goes to runWindowStage and any other type
    // goes to runSegmentStage.
    if constexpr (std::is_same_v<Stage, WindowStage>) {
        return runWindowStage(stage, threads);
    } else {
        return runSegmentStage(stage, threads);
    }
}

// A pool over one full-digest job per record, cut into its batches.
struct BatchedPool {
    RecordsOf<Rec> records;
    std::vector<HashJob> jobs;
    HashPool pool;

    // jobs is filled before pool.jobs takes its view, because a later push_back could move the
    // storage. cutBatches runs last, once records and jobs are set; pool points into this object's
    // own members.
    explicit BatchedPool(std::vector<Rec>& recs) : records(recs) {
        for (uint64_t i = 0; i < recs.size(); ++i) jobs.push_back({i, false});
        pool.records = &records;
        pool.jobs = jobs;
        cutBatches(pool);
    }
};

}  // namespace

TEST(HashPool, ParentFolders) {
    const struct {
        const char* path;
        const char* parent;  // nullptr: none
    } cases[] = {{"/a/b/c", "/a/b"}, {"/a", "/"}, {"a/b", "a"}, {"name", nullptr}, {"/", "/"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // A path with no slash has no parent; "/a" and "/" both give "/".
        const auto parent = parentFolderOf(c.path);
        ASSERT_EQ(parent.has_value(), c.parent != nullptr);
        if (parent) {
            EXPECT_EQ(*parent, c.parent);
        }
    }
}

TEST(HashPool, BatchesByFolderCountAndBytes) {
    std::vector<Rec> recs;
    auto add = [&](const std::string& path, uint64_t size) {
        Rec r;
        r.path = path;
        r.size = size;
        recs.push_back(r);
    };
    for (int i = 0; i < 70; ++i) add("/one/f" + std::to_string(i), 10);       // 64 + 6
    add("/two/a", 10);                                                        // another folder
    add("/one/late", 10);                                                     // back again: new batch
    for (int i = 0; i < 4; ++i) add("/big/f" + std::to_string(i), 30 * MiB);  // 64 MiB bound
    add("nofolder", 10);
    add("nofolder2", 10);

    BatchedPool batched(recs);
    std::vector<std::pair<uint64_t, uint64_t>> got;
    for (const HashBatch& b : batched.pool.batches) got.emplace_back(b.first, b.end);
    // Traced: the /one files split at 64 (0–64, 64–70). /two/a is a batch of its own. /one/late
    // starts a new batch because another folder came between. Three 30 MiB files (90 MiB) share
    // 72–75 and the fourth gets 75–76. Each folderless name stands alone.
    const std::vector<std::pair<uint64_t, uint64_t>> expected = {{0, 64},  {64, 70}, {70, 71}, {71, 72},
                                                                 {72, 75}, {75, 76}, {76, 77}, {77, 78}};
    EXPECT_EQ(got, expected);
}

// Each case: files as (folder, size, inode); the batches come out with their
// first job in this order. Large batches lead, largest first and ties in
// record order; the small ones follow by their least inode, ties in record
// order.
TEST(HashPool, SchedulesLargeBatchesFirst) {
    struct File {
        const char* folder;
        uint64_t size;
        uint64_t inode = 0;
    };
    // In the last case, /b's least inode is 20. So after the large /c (record 3) come /b (1), then
    // /d (4) and /e (5), whose tie at inode 30 keeps record order, then /a (0) at 50. In the
    // fourth case, /b's two 3 MiB files make a 6 MiB batch that counts as large, while /c at 4 MiB
    // - 1 does not.
    const struct {
        const char* name;
        std::vector<File> files;
        std::vector<uint64_t> firstJobs;
    } cases[] = {
        {"all small keep record order", {{"/a", 10}, {"/b", 20}, {"/c", 30}}, {0, 1, 2}},
        {"one large file goes first", {{"/a", 10}, {"/b", 20}, {"/c", 9 * MiB}, {"/d", 30}}, {2, 0, 1, 3}},
        {"large ones by size, ties in order",
         {{"/a", 5 * MiB}, {"/b", 10}, {"/c", 40 * MiB}, {"/d", 5 * MiB}, {"/e", 1}},
         {2, 0, 3, 1, 4}},
        {"a folder of small files adding up to a large batch",
         {{"/a", 10}, {"/b", 3 * MiB}, {"/b", 3 * MiB}, {"/c", 4 * MiB - 1}},
         {1, 0, 3}},
        {"exactly the bound counts as large", {{"/a", 1}, {"/b", kEarlyBatchBytes}}, {1, 0}},
        {"small batches by their least inode",
         {{"/a", 10, 50}, {"/b", 10, 70}, {"/b", 10, 20}, {"/c", 9 * MiB, 1}, {"/d", 10, 30}, {"/e", 10, 30}},
         {3, 1, 4, 5, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Rec> recs;
        for (size_t i = 0; i < c.files.size(); ++i) {
            Rec r;
            // Records that share a folder share a path prefix, so both /b records of a case land
            // in one batch.
            r.path = std::string(c.files[i].folder) + "/f" + std::to_string(i);
            r.size = c.files[i].size;
            r.inode = c.files[i].inode;
            recs.push_back(r);
        }
        BatchedPool batched(recs);
        HashPool& pool = batched.pool;
        const size_t batchCount = pool.batches.size();
        scheduleBatches(pool);
        // Scheduling only reorders: the batch count is unchanged and the batch lengths still add
        // up to the number of records.
        ASSERT_EQ(pool.batches.size(), batchCount);
        std::vector<uint64_t> firsts;
        uint64_t covered = 0;
        for (const HashBatch& b : pool.batches) {
            firsts.push_back(b.first);
            covered += b.end - b.first;
        }
        EXPECT_EQ(firsts, c.firstJobs);
        EXPECT_EQ(covered, recs.size());
    }
}

TEST(HashPool, HashesEveryJobAndCountsPlannedBytes) {
    TempDir dir;
    std::vector<Rec> recs;
    // Seventy files in one folder are more than 64, so the folder spans two batches. The failures
    // are pushed last: a removed file, a directory and a path over 4100 characters.
    for (int i = 0; i < 70; ++i)
        recs.push_back(recordOf(dir.writeFile("a/f" + std::to_string(i), pattern(5000 + i, uint8_t(i)))));
    recs.push_back(recordOf(dir.writeFile("b/only", pattern(70000, 1))));
    recs.push_back(recordOf(dir.writeFile("b/second", pattern(100, 2))));
    // Its 1-byte size is taken before the unlink, so the planned total counts a file the pool will
    // not find.
    Rec missing = recordOf(dir.writeFile("b/missing", "x"));
    ::unlink(missing.path.c_str());
    recs.push_back(missing);
    Rec folder = recordOf(dir.makeDir("b/folder"));
    recs.push_back(folder);
    Rec tooLong;
    tooLong.path = dir.path() + "/" + std::string(4100, 'x');
    tooLong.size = 10;
    recs.push_back(tooLong);
    // The check below treats exactly this many final records as failing.
    const size_t failures = 3;

    // The last pass is 4 threads, SHA-256, full. After the loop each fullDigest therefore holds a
    // SHA-256 digest, which the sha256sum check after the loop relies on.
    for (uint32_t threads : {1u, 4u}) {
        for (bool sha : {false, true}) {
            for (bool quick : {true, false}) {
                SCOPED_TRACE(std::to_string(threads) + (sha ? " sha" : " b3") + (quick ? " quick" : " full"));
                // Clearing the digests makes each pass start from absent, so it cannot pass on a
                // value left by an earlier pass.
                for (Rec& r : recs) {
                    r.quickDigest.clear();
                    r.fullDigest.clear();
                }
                RecordsOf<Rec> records(recs);
                std::vector<HashJob> jobs;
                uint64_t planned = 0;
                for (uint64_t i = 0; i < recs.size(); ++i) {
                    jobs.push_back({i, quick});
                    // Planned bytes come from each recorded size and the job's quick flag; the
                    // failing records count too.
                    planned += quick ? plannedQuickBytes(recs[i].size) : plannedFullBytes(recs[i].size, 0);
                }
                ProgressBlock block;
                ASSERT_EQ(runPool(records, jobs, block, threads, sha), EngineError::None);
                EXPECT_EQ(block.done.load(), recs.size());
                expectSettled(block, planned);
                for (size_t i = 0; i < recs.size(); ++i) {
                    const OptionalDigest& d = quick ? recs[i].quickDigest : recs[i].fullDigest;
                    if (i >= recs.size() - failures) {
                        EXPECT_FALSE(d.present) << recs[i].path.substr(0, 100);
                        continue;
                    }
                    // The reference is the single-file path with the same algorithm, quick flag
                    // and size.
                    const DigestResult expected = hashCandidateFile(nullptr, sha, AT_FDCWD, recs[i].path, quick,
                                                                    recs[i].size, 0);
                    ASSERT_TRUE(expected.ok());
                    EXPECT_EQ(digestText(d), hex(expected.digest)) << recs[i].path;
                }
            }
        }
    }
    // The full digests are the reference tools' digests.
    EXPECT_EQ(digestText(recs[3].fullDigest), firstWordOf("sha256sum", recs[3].path));
}

// With cancel set before the run, the pool still returns None, but it marks no job done and stores
// no digest.
TEST(HashPool, StopsAtCancel) {
    TempDir dir;
    std::vector<Rec> recs;
    for (int i = 0; i < 10; ++i)
        recs.push_back(recordOf(dir.writeFile(std::string("f").append(std::to_string(i)), "abc")));
    RecordsOf<Rec> records(recs);
    std::vector<HashJob> jobs;
    for (uint64_t i = 0; i < recs.size(); ++i) jobs.push_back({i, false});
    ProgressBlock block;
    block.cancel.store(true);
    EXPECT_EQ(runPool(records, jobs, block, 3), EngineError::None);
    EXPECT_EQ(block.done.load(), 0u);
    for (const Rec& r : recs) EXPECT_FALSE(r.fullDigest.present);
}

namespace {

// Large files of one size: A and B equal, C differs in the second window, D
// differs only in its last byte; E (grows) and F (shrinks) are changed by the
// tests after the walk.
struct LargeFixture {
    TempDir dir;
    std::vector<Rec> recs;
    uint64_t planned = 0;

    explicit LargeFixture(uint64_t size) {
        // Every file gets these marks: one across the 64 MiB edge, and "tail!" filling its last
        // five bytes. D's "?" then overwrites the last of those bytes.
        const std::vector<std::pair<uint64_t, std::string>> common = {
            {0, "head"}, {64 * MiB - 2, "straddles the first edge"}, {size - 5, "tail!"}};
        // marks is a copy of common plus the extras. Records go in as A to F, at indexes 0 to 5.
        auto make = [&](const char* name, std::vector<std::pair<uint64_t, std::string>> extra) {
            auto marks = common;
            marks.insert(marks.end(), extra.begin(), extra.end());
            recs.push_back(recordOf(sparseWith(dir, name, size, marks)));
        };
        make("A", {});
        make("B", {});
        make("C", {{64 * MiB + 100, "differs in window 2"}});
        make("D", {{size - 1, "?"}});
        make("E", {});
        make("F", {});
        // planned is summed from the sizes seen now, before the tests change E and F.
        for (const Rec& r : recs) planned += r.size;
    }
};

}  // namespace

TEST(WindowStage, Sha256GroupsInLockstepWindows) {
    LargeFixture fx(130 * MiB);
    // E grows and F shrinks after the walk: their digests would describe
    // other content than the size they were grouped by.
    pwriteAt(fx.recs[4].path, fx.recs[4].size, "more");
    // E gets four bytes written at its old end and F loses 4096 bytes, so neither still has the
    // size it is grouped by.
    ASSERT_EQ(::truncate(fx.recs[5].path.c_str(), off_t(fx.recs[5].size - 4096)), 0);
    RecordsOf<Rec> records(fx.recs);
    const std::vector<WindowGroup> groups = {{0, 1, 2, 3, 4, 5}};
    for (uint32_t threads : {1u, 3u}) {
        SCOPED_TRACE(threads);
        for (Rec& r : fx.recs) r.fullDigest.clear();
        ProgressBlock block;
        ASSERT_EQ(runStage<WindowStage>(records, groups, block, threads), EngineError::None);
        const std::string reference = firstWordOf("sha256sum", fx.recs[0].path);
        // Only the equal pair A and B get a digest, and it is the sha256sum one. C and D, which
        // match no other member, and the resized E and F stay absent. Even so, all six count as
        // done and bytesDone reaches the planned sizes.
        EXPECT_EQ(digestText(fx.recs[0].fullDigest), reference);
        EXPECT_EQ(digestText(fx.recs[1].fullDigest), reference);
        EXPECT_FALSE(fx.recs[2].fullDigest.present);
        EXPECT_FALSE(fx.recs[3].fullDigest.present);
        EXPECT_FALSE(fx.recs[4].fullDigest.present);
        EXPECT_FALSE(fx.recs[5].fullDigest.present);
        EXPECT_EQ(block.done.load(), 6u);
        expectSettled(block, fx.planned);
    }
}

TEST(WindowStage, GroupWithoutAnyMatchEndsEarly) {
    TempDir dir;
    // x and y differ at byte 5, within the first window, so no pair remains. Both stay absent,
    // while progress still reaches the full 140 MiB.
    std::vector<Rec> recs = {recordOf(sparseWith(dir, "x", 70 * MiB, {{5, "x"}})),
                             recordOf(sparseWith(dir, "y", 70 * MiB, {{5, "y"}}))};
    RecordsOf<Rec> records(recs);
    const std::vector<WindowGroup> groups = {{0, 1}};
    ProgressBlock block;
    ASSERT_EQ(runStage<WindowStage>(records, groups, block, 2), EngineError::None);
    EXPECT_FALSE(recs[0].fullDigest.present);
    EXPECT_FALSE(recs[1].fullDigest.present);
    expectSettled(block, 140 * MiB);
}

TEST(SegmentStage, Blake3SegmentsAcrossThreads) {
    LargeFixture fx(200 * MiB);
    pwriteAt(fx.recs[4].path, fx.recs[4].size, "more");
    ASSERT_EQ(::truncate(fx.recs[5].path.c_str(), off_t(fx.recs[5].size - 4096)), 0);
    // A second group of exact 64 MiB twins and a third of 5 segments and a tail.
    TempDir other;
    // Five full segments and a 12345-byte tail make six segments in all. s1 and s2 are 64 MiB
    // each.
    const uint64_t odd = 5 * kSegmentBytes + 12345;
    for (const auto& [name, size] :
         std::vector<std::pair<std::string, uint64_t>>{{"s1", 64 * MiB}, {"s2", 64 * MiB}, {"t1", odd}, {"t2", odd}}) {
        // Each pair gets the same marks, a third of the way in and at the last byte, so the two
        // files of a pair are equal and their digests must match.
        fx.recs.push_back(recordOf(sparseWith(other, name, size, {{size / 3, "mark"}, {size - 1, "e"}})));
        fx.planned += size;
    }
    RecordsOf<Rec> records(fx.recs);
    const std::vector<LargeGroup> groups = {{0, 1, 2, 3, 4, 5}, {6, 7}, {8, 9}};
    for (uint32_t threads : {1u, 8u}) {
        SCOPED_TRACE(threads);
        for (Rec& r : fx.recs) r.fullDigest.clear();
        ProgressBlock block;
        ASSERT_EQ(runStage<SegmentStage>(records, groups, block, threads), EngineError::None);
        const std::string reference = firstWordOf("b3sum --no-names", fx.recs[0].path);
        EXPECT_EQ(digestText(fx.recs[0].fullDigest), reference);
        EXPECT_EQ(digestText(fx.recs[1].fullDigest), reference);
        for (size_t i : {2, 3, 4, 5}) EXPECT_FALSE(fx.recs[i].fullDigest.present) << i;
        EXPECT_EQ(digestText(fx.recs[6].fullDigest), firstWordOf("b3sum --no-names", fx.recs[6].path));
        EXPECT_EQ(digestText(fx.recs[7].fullDigest), digestText(fx.recs[6].fullDigest));
        EXPECT_EQ(digestText(fx.recs[8].fullDigest), firstWordOf("b3sum --no-names", fx.recs[8].path));
        EXPECT_EQ(digestText(fx.recs[9].fullDigest), digestText(fx.recs[8].fullDigest));
        EXPECT_EQ(block.done.load(), fx.recs.size());
        expectSettled(block, fx.planned);
    }
}

template <typename Stage>
void expectCancelHonoured() {
    // First run: cancel is set before the stage starts, so A gets no digest and no byte is
    // counted.
    LargeFixture fx(200 * MiB);
    RecordsOf<Rec> records(fx.recs);
    const std::vector<LargeGroup> groups = {{0, 1}};
    ProgressBlock block;
    block.cancel.store(true);
    EXPECT_EQ(runStage<Stage>(records, groups, block, 4), EngineError::None);
    EXPECT_FALSE(fx.recs[0].fullDigest.present);
    EXPECT_EQ(block.bytesDone.load(), 0u);

    // A cancel while the files are read: the stage returns, and whatever it
    // stored is the right digest.
    ProgressBlock running;
    // The canceller waits for the first sign of progress, or for a cancel, and then cancels, so
    // the stage is stopped in the middle of its work.
    std::thread canceller([&running] {
        while (running.bytesDone.load() == 0 && running.done.load() == 0 && !running.cancel.load()) {
            std::this_thread::yield();
        }
        running.cancel.store(true);
    });
    EXPECT_EQ(runStage<Stage>(records, groups, running, 4), EngineError::None);
    // Setting cancel after the stage returns lets the canceller's loop end even if the stage
    // finished without reporting progress. Without it, join could wait forever.
    running.cancel.store(true);
    canceller.join();
    // Whether A got a digest depends on timing, so only a stored digest is checked: against
    // sha256sum for the window stage and b3sum for the segment stage.
    if (fx.recs[0].fullDigest.present) {
        const char* tool = std::is_same_v<Stage, WindowStage> ? "sha256sum" : "b3sum --no-names";
        EXPECT_EQ(digestText(fx.recs[0].fullDigest), firstWordOf(tool, fx.recs[0].path));
    }
}

TEST(WindowStage, HonoursCancel) { expectCancelHonoured<WindowStage>(); }

TEST(SegmentStage, HonoursCancel) { expectCancelHonoured<SegmentStage>(); }
