// Content hashing of one file: sparse walks, quick digests, byte ranges,
// planned-byte accounting and cancel, against b3sum and sha256sum.
#include "core/progress.h"
#include "hash/content_hash.h"
#include "hash_test_support.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace kelvaro::engine;
using kelvaro::test::blake3Hex;
using kelvaro::test::firstWordOf;
using kelvaro::test::hex;
using kelvaro::test::pattern;
using kelvaro::test::pwriteAt;
using kelvaro::test::TempDir;

namespace {

constexpr uint64_t MiB = 1ull << 20;

// Returns -1 when the open fails; callers close the descriptor themselves.
int openRead(const std::string& path) { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC); }

// A sparse file: its size and the data written at offsets.
struct Layout {
    const char* name;
    uint64_t size;
    // Each run gets its own pattern seed, counting up from 1, so runs never repeat one another's
    // bytes.
    std::vector<std::pair<uint64_t, size_t>> writes;  // offset, length of patterned data
};

// The file is first made at its full size by `writeSparse`, then each run is written at its
// offset; bytes not covered by a run read back as zeros.
std::string makeLayout(const TempDir& dir, const Layout& layout) {
    const std::string path = dir.writeSparse(layout.name, layout.size);
    uint8_t seed = 1;
    for (const auto& [offset, length] : layout.writes) pwriteAt(path, offset, pattern(length, seed++));
    return path;
}

// Built once on first use. The cases are: an empty file, an all-hole file of odd size, one run in
// the middle, data ending exactly at the size (5 MiB − 4000 + 4003 = 5 MiB + 3), runs at unaligned
// offsets with the last one ending at 9 MiB + 1, and a file with no holes.
const std::vector<Layout>& sparseLayouts() {
    static const std::vector<Layout> layouts = {
        {"empty", 0, {}},
        {"all-hole", 3 * MiB + 17, {}},
        {"hole-data-hole", 8 * MiB, {{2 * MiB, 70000}}},
        {"data-at-end", 5 * MiB + 3, {{5 * MiB - 4000, 4003}}},
        {"unaligned-runs", 9 * MiB + 1, {{1, 10}, {65535, 2}, {3 * MiB + 77, 200000}, {9 * MiB - 1, 2}}},
        {"dense-odd", 200001, {{0, 200001}}},
    };
    return layouts;
}

}  // namespace

TEST(HashFileAtPath, SparseFilesMatchReferenceTools) {
    TempDir dir;
    for (const Layout& layout : sparseLayouts()) {
        SCOPED_TRACE(layout.name);
        const std::string path = makeLayout(dir, layout);
        // The second argument picks SHA-256 when true and BLAKE3 when false; no progress block is
        // passed.
        const DigestResult b3 = hashFileAtPath(nullptr, false, path);
        const DigestResult sha = hashFileAtPath(nullptr, true, path);
        ASSERT_TRUE(b3.ok());
        ASSERT_TRUE(sha.ok());
        // The external tools read the same file, holes included, so these digests are independent
        // of the engine.
        EXPECT_EQ(hex(b3.digest), firstWordOf("b3sum --no-names", path));
        EXPECT_EQ(hex(sha.digest), firstWordOf("sha256sum", path));
    }
}

// Large files without holes are read on a second thread while they are
// hashed: every byte still goes in once and in order, whatever the file's
// length against the reader's 256 KiB slots.
TEST(HashFileAtPath, FilesReadAheadMatchTheirContent) {
    TempDir dir;
    for (const uint64_t size :
         {kReadAheadFromBytes - 1, kReadAheadFromBytes, kReadAheadFromBytes + 12345, 20 * MiB + 1}) {
        SCOPED_TRACE(size);
        const std::string data = pattern(size_t(size), uint8_t(size % 251));
        const std::string path = dir.writeFile("dense", data);
        const DigestResult b3 = hashFileAtPath(nullptr, false, path);
        ASSERT_TRUE(b3.ok());
        EXPECT_EQ(hex(b3.digest), blake3Hex(data));
    }
}

TEST(HashFileAtPath, ErrorsNameTheirCause) {
    TempDir dir;
    const std::string fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A path of '/' plus 4095 'a' characters is 4096 bytes long and is rejected as too long. One
    // character shorter passes that length check, but the open itself still fails.
    const struct {
        std::string path;
        EngineError expected;
    } cases[] = {
        {dir.path(), EngineError::NotRegularFile},
        {fifo, EngineError::NotRegularFile},  // opened without blocking, then refused
        {dir / "missing", EngineError::CannotOpenFile},
        {std::string("/").append(4095, 'a'), EngineError::PathTooLong},
        {std::string("/").append(4094, 'a'), EngineError::CannotOpenFile},
        // A zero byte must not cut the path short into another file's path.
        {dir.writeFile("f", "x") + std::string("\0tail", 5), EngineError::CannotOpenFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.substr(0, 80));
        EXPECT_EQ(hashFileAtPath(nullptr, false, c.path).error, c.expected);
    }
}

TEST(HashOpenFile, CountsExactlyThePlannedBytesHoweverItEnds) {
    TempDir dir;
    const std::string sparse = makeLayout(dir, {"sparse", 4 * MiB, {{MiB, 100000}}});
    const std::string dense = dir.writeFile("dense", pattern(300000, 3));
    // A limit of 0 hashes the whole file. `planned` is the count that `bytesDone` must reach
    // however the call ends: after success, after cancellation, or on a file shorter than the
    // plan.
    const struct {
        const char* name;
        std::string path;
        bool sequential;
        uint64_t limit;
        uint64_t planned;
        bool cancelFirst;
        EngineError expected;
    } cases[] = {
        {"dense whole", dense, false, 0, 300000, false, EngineError::None},
        {"sparse whole, holes not read", sparse, false, 0, 4 * MiB, false, EngineError::None},
        {"file shorter than planned", dense, false, 0, 1000000, false, EngineError::None},
        {"prefix", dense, true, 4096, 4096, false, EngineError::None},
        {"cancelled before start", dense, false, 0, 300000, true, EngineError::Cancelled},
        {"cancelled sequential", dense, true, 4096, 4096, true, EngineError::Cancelled},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressBlock block;
        // Setting cancel before the call makes hashing stop at its first check.
        block.cancel.store(c.cancelFirst);
        const int fd = openRead(c.path);
        ASSERT_GE(fd, 0);
        const DigestResult r = hashOpenFile(DigestAlgorithm::Blake3, fd, c.limit, c.sequential, &block, c.planned);
        ::close(fd);
        EXPECT_EQ(r.error, c.expected);
        // Every row expects exactly `planned`, so any bytes that were not read, because of a
        // cancel or a short file, are still added to the progress count.
        EXPECT_EQ(block.bytesDone.load(), c.planned);
    }
}

TEST(HashOpenFile, SequentialReadsAtMostTheLimit) {
    TempDir dir;
    const std::string data = pattern(10000, 5);
    const std::string path = dir.writeFile("f", data);
    // In sequential mode a limit of 0 hashes nothing, so its expected digest is that of the empty
    // string. A limit of 20000 is past the 10000-byte file and hashes the whole file.
    const uint64_t limits[] = {0, 1, 4096, 9999, 10000, 20000};
    for (uint64_t limit : limits) {
        SCOPED_TRACE(limit);
        const int fd = openRead(path);
        const DigestResult r = hashOpenFile(DigestAlgorithm::Blake3, fd, limit, true, nullptr, 0);
        ::close(fd);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(hex(r.digest), blake3Hex(data.substr(0, size_t(limit))));
    }
}

TEST(HashOpenFile, ReadsInOrderWhereDataSeeksFail) {
    // A pipe refuses every seek: the whole walk falls back to reading in order.
    const std::string data = pattern(150000, 9);
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    // The pipe buffer is raised to 1 MiB so the 150000-byte write completes with no reader; with a
    // smaller buffer the write would block.
    ASSERT_EQ(::fcntl(fds[1], F_SETPIPE_SZ, 1 << 20), 1 << 20);
    ASSERT_EQ(::write(fds[1], data.data(), data.size()), ssize_t(data.size()));
    ::close(fds[1]);
    const DigestResult r = hashOpenFile(DigestAlgorithm::Blake3, fds[0], 0, false, nullptr, 0);
    ::close(fds[0]);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(hex(r.digest), blake3Hex(data));
}

TEST(HashZeroRun, FeedsZerosAndStopsAtCancel) {
    ContentHasher h(DigestAlgorithm::Blake3);
    // 200000 zero bytes are fed with no progress block and must match a hash of the same number of
    // real zeros.
    EXPECT_EQ(hashZeroRun(h, 200000, nullptr), EngineError::None);
    EXPECT_EQ(hex(h.finish()), blake3Hex(std::string(200000, '\0')));

    ProgressBlock block;
    block.cancel.store(true);
    // With cancel set, a zero-length run still returns None, while a run of even one byte returns
    // Cancelled.
    EXPECT_EQ(hashZeroRun(h, 0, &block), EngineError::None);
    EXPECT_EQ(hashZeroRun(h, 1, &block), EngineError::Cancelled);
}

// `n` is the last sample index, so there are `n` + 1 samples of 4096 bytes. For 100 MiB the stride
// is (104857600 − 4096) / 15 = 6990233. The last offset is 15 × 6990233 = 104853495, rounded down
// to 4 KiB, which gives 104849408. The planned count is 16 × 4096 = 65536.
TEST(QuickDigest, SamplePlan) {
    const struct {
        uint64_t size;
        uint64_t n;
        uint64_t stride;
        uint64_t lastOffset;
        uint64_t planned;
    } cases[] = {
        {104857600, 15, 6990233, 104849408, 65536},
        {64 * MiB, 15, (64 * MiB - 4096) / 15, ((64 * MiB - 4096) / 15 * 15) & ~4095ull, 16 * 4096},
        {300ull << 30, 4096, ((300ull << 30) - 4096) / 4096, (((300ull << 30) - 4096) / 4096 * 4096) & ~4095ull,
         4097 * 4096},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const QuickSamples s(c.size);
        EXPECT_EQ(s.n, c.n);
        EXPECT_EQ(s.stride, c.stride);
        EXPECT_EQ(s.offset(c.n), c.lastOffset);
        EXPECT_EQ(plannedQuickBytes(c.size), c.planned);
    }
    // 6990233 rounds down to 1706 × 4096 = 6987776, and 13980466 rounds down to 3413 × 4096 =
    // 13979648.
    EXPECT_EQ(QuickSamples(104857600).offset(1), 6987776u);
    EXPECT_EQ(QuickSamples(104857600).offset(2), 13979648u);
    // Below 64 MiB the plan is a single 4096-byte prefix, or the whole file if it is shorter.
    // `plannedFullBytes` returns the size when the limit is 0 or not below the size, and the limit
    // otherwise.
    EXPECT_EQ(plannedQuickBytes(64 * MiB - 1), 4096u);
    EXPECT_EQ(plannedQuickBytes(100), 100u);
    EXPECT_EQ(plannedFullBytes(1000, 0), 1000u);
    EXPECT_EQ(plannedFullBytes(1000, 4096), 1000u);
    EXPECT_EQ(plannedFullBytes(100000, 8192), 8192u);
}

TEST(QuickDigest, SampledFileHashesOffsetsAndSamples) {
    // 100 MiB: samples at i × 6,990,233 rounded down to 4 KiB, i = 0..15.
    TempDir dir;
    const uint64_t size = 104857600;
    const std::string path = dir.writeSparse("big", size);
    // The first write falls inside sample 1, which covers 6987776 to 6991872. The second starts
    // 5000 bytes in, past that sample's end. The final 'z' lies beyond the last sample's end at
    // 104853504, so neither of the last two writes can change the digest.
    pwriteAt(path, 6987776 + 100, "inside the second sample");
    pwriteAt(path, 6987776 + 5000, "between samples: not covered");
    pwriteAt(path, size - 1, "z");

    // For each of the 16 samples the expected digest takes the offset as 8 little-endian bytes,
    // then up to 4096 bytes read there. Fewer bytes, or none, are taken past `fileSize`. Offsets
    // come from the recorded size, so a file that has since shrunk keeps the same sample
    // positions.
    auto expected = [&](uint64_t recordedSize, uint64_t fileSize) {
        blake3_hasher h;
        blake3_hasher_init(&h);
        std::string content(4096, '\0');
        for (uint64_t i = 0; i <= 15; ++i) {
            const uint64_t offset = (i * ((recordedSize - 4096) / 15)) & ~4095ull;
            uint8_t le[8];
            for (int b = 0; b < 8; ++b) le[b] = uint8_t(offset >> (8 * b));
            blake3_hasher_update(&h, le, 8);
            const int fd = openRead(path);
            const uint64_t have = offset < fileSize ? std::min<uint64_t>(4096, fileSize - offset) : 0;
            EXPECT_EQ(::pread(fd, content.data(), have, off_t(offset)), ssize_t(have));
            ::close(fd);
            blake3_hasher_update(&h, content.data(), have);
        }
        Digest d;
        blake3_hasher_finalize(&h, d.data(), d.size());
        return hex(d);
    };

    ProgressBlock block;
    // The arguments give BLAKE3 (`false`), a path relative to the working directory, quick mode,
    // the recorded size, and a planned count of 65536.
    const DigestResult r = hashCandidateFile(&block, false, AT_FDCWD, path, true, size, 65536);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(hex(r.digest), expected(size, size));
    EXPECT_EQ(block.bytesDone.load(), 65536u);

    // The file shrank after the walk: offsets past the end are still fed.
    ASSERT_EQ(::truncate(path.c_str(), off_t(50 * MiB + 10)), 0);
    block.bytesDone.store(0);
    const DigestResult shrunk = hashCandidateFile(&block, false, AT_FDCWD, path, true, size, 65536);
    ASSERT_TRUE(shrunk.ok());
    EXPECT_EQ(hex(shrunk.digest), expected(size, 50 * MiB + 10));
    EXPECT_EQ(block.bytesDone.load(), 65536u);
}

TEST(QuickDigest, SmallFilesUseTheirPrefix) {
    TempDir dir;
    const std::string data = pattern(9000, 2);
    const std::string small = dir.writeFile("small", data.substr(0, 4096));
    const std::string medium = dir.writeFile("medium", data);
    // For a file of exactly 4096 bytes, the quick digest hashes the whole file and must equal the
    // full digest.
    const DigestResult smallQuick = hashCandidateFile(nullptr, false, AT_FDCWD, small, true, 4096, 4096);
    const DigestResult smallFull = hashCandidateFile(nullptr, false, AT_FDCWD, small, false, 4096, 4096);
    ASSERT_TRUE(smallQuick.ok());
    EXPECT_EQ(smallQuick.digest, smallFull.digest);
    // SHA-256 quick digest of a 9000-byte file: only its first 4096 bytes are hashed, matching
    // `sha256sum` of a file holding just that prefix.
    const DigestResult mediumQuick = hashCandidateFile(nullptr, true, AT_FDCWD, medium, true, 9000, 4096);
    ASSERT_TRUE(mediumQuick.ok());
    const std::string prefix = dir.writeFile("prefix", data.substr(0, 4096));
    EXPECT_EQ(hex(mediumQuick.digest), firstWordOf("sha256sum", prefix));
}

TEST(HashCandidateFile, OpensRelativeToAFolderAndCountsFailures) {
    TempDir dir;
    const std::string data = pattern(5000, 4);
    dir.writeFile("sub/f", data);
    const int folder = ::open((dir / "sub").c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folder, 0);
    ProgressBlock block;
    // The name is resolved relative to the folder descriptor, not the working directory.
    const DigestResult r = hashCandidateFile(&block, false, folder, "f", false, 5000, 5000);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(hex(r.digest), blake3Hex(data));
    EXPECT_EQ(block.bytesDone.load(), 5000u);
    // A file that cannot be opened still settles its plan.
    const DigestResult missing = hashCandidateFile(&block, false, folder, "gone", false, 5000, 5000);
    EXPECT_EQ(missing.error, EngineError::CannotOpenFile);
    // The failed open adds its planned 5000 bytes on top of the earlier 5000.
    EXPECT_EQ(block.bytesDone.load(), 10000u);
    ::close(folder);
}

TEST(HashRangeSparse, FeedsRangesAndReportsCompleteness) {
    TempDir dir;
    const Layout layout{"r", 6 * MiB, {{100, 5000}, {3 * MiB, 200000}, {6 * MiB - 10, 10}}};
    const std::string path = makeLayout(dir, layout);
    // The whole file is read once, holes as zeros, to build expected digests for any range.
    std::string content(6 * MiB, '\0');
    {
        const int fd = openRead(path);
        ASSERT_EQ(::pread(fd, content.data(), content.size(), 0), ssize_t(content.size()));
        ::close(fd);
    }
    // An end past the 6 MiB size is reported as incomplete. `expectRead` counts only data bytes;
    // for example, 50 to 3 MiB + 10 takes the whole run at 100 (5000 bytes) plus the first 10
    // bytes of the 3 MiB run.
    const struct {
        uint64_t start, end;
        bool complete;
        uint64_t expectRead;  // data bytes actually read: holes are never read
    } cases[] = {
        {0, 0, true, 0},
        {4 * MiB, 4 * MiB, true, 0},
        {0, 6 * MiB, true, 5000 + 200000 + 10},
        {50, 3 * MiB + 10, true, 5000 + 10},
        {MiB, 2 * MiB, true, 0},
        {3 * MiB + 100, 6 * MiB, true, 200000 - 100 + 10},
        {5 * MiB, 7 * MiB, false, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + ".." + std::to_string(c.end));
        const int fd = openRead(path);
        blake3_hasher h;
        blake3_hasher_init(&h);
        // The account has no block and starts at UINT64_MAX, so the drop in `remaining` measures
        // the bytes actually read.
        ByteAccount account{nullptr, UINT64_MAX};
        const RangeResult r = hashRangeSparse(h, fd, c.start, c.end, nullptr, account);
        ::close(fd);
        EXPECT_EQ(r.error, EngineError::None);
        EXPECT_EQ(r.complete, c.complete);
        // Reads may go past a data run by up to 64 KiB, so the read count is allowed that margin
        // above `expectRead`.
        EXPECT_LE(UINT64_MAX - account.remaining, c.expectRead + 65536);
        EXPECT_GE(UINT64_MAX - account.remaining, c.expectRead);
        const uint64_t stop = std::min<uint64_t>(c.end, content.size());
        Digest d;
        blake3_hasher_finalize(&h, d.data(), d.size());
        // The expected digest covers [start, min(end, size)), which is empty when start is at or
        // past that limit.
        EXPECT_EQ(hex(d), blake3Hex(content.substr(size_t(c.start), size_t(stop - std::min(stop, c.start)))));
    }
}

TEST(HashRangeSparse, CountsIntoTheAccountAndHonoursCancel) {
    TempDir dir;
    const std::string path = dir.writeFile("f", pattern(300000, 8));
    ProgressBlock block;
    // The account is capped at 100000 bytes, so only that much reaches `bytesDone` even though
    // 300000 are hashed, and `remaining` falls to 0.
    ByteAccount account{&block, 100000};
    ContentHasher h(DigestAlgorithm::Sha256);
    const int fd = openRead(path);
    const RangeResult r = hashRangeSparse(h, fd, 0, 300000, nullptr, account);
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(account.remaining, 0u);
    EXPECT_EQ(block.bytesDone.load(), 100000u);

    block.cancel.store(true);
    blake3_hasher b;
    blake3_hasher_init(&b);
    ByteAccount none{nullptr, UINT64_MAX};
    // The block passed here is used for cancellation only; the call returns Cancelled without
    // taking anything from the account.
    const RangeResult c = hashRangeSparse(b, fd, 0, 300000, &block, none);
    EXPECT_EQ(c.error, EngineError::Cancelled);
    EXPECT_EQ(none.remaining, UINT64_MAX);
    ::close(fd);
}
