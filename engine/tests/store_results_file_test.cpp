// The results file: byte layout of the writer, the ".partial" and rename
// rules, and open_results refusing every malformed file without crashing.
#include "store/results_format.h"
#include "store/results_handle.h"
#include "store/results_writer.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvaro::engine {
namespace {

using test::TempDir;

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeAll(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

Digest digestOf(uint8_t seed) {
    Digest d{};
    for (size_t i = 0; i < d.size(); ++i) d[i] = uint8_t(seed + i);
    return d;
}

// Two groups (one with a clone family), one identical set and one pair.
struct Fixture {
    std::vector<DuplicateGroup> groups;
    FolderAnalysis folders;
    ResultsWriterInput input;

    Fixture() {
        DuplicateGroup a;
        a.size = 1000;
        a.digest = digestOf(0x10);
        a.members = {{"/r/a/x.bin", 100, 1}, {"/r/b/x.bin", 100, 1}, {"/r/c/x.bin", 200, 0}};
        a.storageCopies = 2;
        a.savings = 1000;
        DuplicateGroup b;
        b.size = 10;
        b.digest = digestOf(0x80);
        b.members = {{"/r/p", -5, 0}, {"/r/q", 7, 0}};
        b.storageCopies = 2;
        b.savings = 10;
        groups = {a, b};

        FolderSetRecord set;
        set.files = 3;
        set.bytes = 2010;
        set.reclaimable = 2010;
        set.count = 2;
        set.digest = digestOf(0x40);
        set.members = {{"/r/a", 100, 0}, {"/r/b", 100, 2}};
        folders.sets = {set};
        OverlapPairRecord pair;
        pair.relation = OverlapRelation::AInB;
        pair.a = {"/r/a", 1, 1000, 100, 0, 2, 1, 1000, 0, {}, true};
        pair.b = {"/r/c", 2, 1010, 200, 1, 1, 1, 1000, 1, {"/r/c/only"}, false};
        folders.pairs = {pair};
        folders.dirsAnalyzed = 4;
        folders.dirsIncomplete = 1;

        input.groups = groups;
        input.totals.filesScanned = 9;
        input.totals.bytesScanned = 4096;
        input.totals.duplicateGroups = 2;
        input.totals.duplicateFiles = 3;
        input.totals.spaceSavings = 1010;
        input.totals.scanTimeNs = 123456789;
        input.totals.excludedEntries = 2;
        input.totals.overlappingRoots = 1;
        input.totals.datalessSkipped = 5;
        input.totals.datalessBytes = 6;
        input.totals.cloneHashSkips = 1;
        input.failedPaths = 1;
        input.folders = &folders;
        input.useSha256 = true;
    }
};

// Hex dump, 16 bytes a line, with the wall-clock field blanked.
std::string hexDump(std::string bytes) {
    if (bytes.size() >= 40) std::memset(bytes.data() + 32, 0, 8);
    // The scan id is random: blanked too.
    if (bytes.size() >= 296 && bytes.compare(0, 8, "KVSTORE1") == 0) std::memset(bytes.data() + 280, 0, 16);
    std::string out;
    char line[80];
    for (size_t i = 0; i < bytes.size(); i += 16) {
        int n = std::snprintf(line, sizeof line, "%06zx:", i);
        out.append(line, size_t(n));
        for (size_t j = i; j < i + 16 && j < bytes.size(); ++j) {
            n = std::snprintf(line, sizeof line, " %02x", uint8_t(bytes[j]));
            out.append(line, size_t(n));
        }
        out.push_back('\n');
    }
    return out;
}

TEST(ResultsWriter, SmallFixtureIsByteExact) {
    TempDir dir;
    Fixture f;
    ASSERT_EQ(writeResultsFile(dir / "last.kvs", f.input), EngineError::None);
    const std::string dump = hexDump(readAll(dir / "last.kvs"));
    const std::string expectedPath = std::string(KELVARO_TEST_DATA_DIR) + "/store_small_fixture.hex";
    if (std::getenv("KELVARO_UPDATE_EXPECTED") != nullptr) writeAll(expectedPath, dump);
    EXPECT_EQ(dump, readAll(expectedPath));
    EXPECT_FALSE(exists(dir / "last.kvs.partial"));
}

// One group of two files, no folder analysis, BLAKE3: every byte below is
// laid out field by field from the format's table, not by the writer's code.
TEST(ResultsWriter, OneGroupLaidOutByHand) {
    TempDir dir;
    ResultsWriterInput input;
    DuplicateGroup g;
    g.size = 5;
    g.digest = digestOf(0xC0);
    g.members = {{"/a", -1, 0}, {"/bc", 100, 0}};
    g.storageCopies = 2;
    g.savings = 5;
    const std::vector<DuplicateGroup> groups{g};
    input.groups = groups;
    input.totals.filesScanned = 2;
    input.totals.bytesScanned = 10;
    input.totals.duplicateGroups = 1;
    input.totals.duplicateFiles = 1;
    input.totals.spaceSavings = 5;
    input.totals.scanTimeNs = 7;
    input.totals.excludedEntries = 8;
    input.totals.overlappingRoots = 0;
    input.totals.datalessSkipped = 3;
    input.totals.datalessBytes = 4;
    input.totals.cloneHashSkips = 6;
    input.failedPaths = 9;
    ASSERT_EQ(writeResultsFile(dir / "r.kvs", input), EngineError::None);

    std::string e;
    auto le = [&](uint64_t v, int width) {
        for (int i = 0; i < width; ++i) e.push_back(char((v >> (8 * i)) & 0xFF));
    };
    // Header, 320 bytes.
    e += "KVSTORE1";
    le(2, 4);    // version
    le(320, 4);  // header size
    le(0, 8);    // flags: no folder analysis, BLAKE3
    le(429, 8);  // file length: the pool's end, 424 + 5
    le(0, 8);    // generated_at (the wall clock: blanked on both sides)
    for (uint64_t v : {2, 10, 1, 1, 5, 7, 8, 0, 9, 0, 0}) le(v, 8);  // totals to dirs_incomplete
    // Table index: T0 at 320 (1 group), T1 at 320 + 56 = 376 (2 members),
    // T2 to T5 empty at 376 + 48 = 424, T6 the pool at 424 (5 bytes), no T7.
    for (uint64_t v : {320, 1, 376, 2, 424, 0, 424, 0, 424, 0, 424, 0, 424, 5, 0, 0}) le(v, 8);
    for (uint64_t v : {3, 4, 6}) le(v, 8);  // dataless_skipped, dataless_bytes, clone_hash_skips
    e.append(16, '\0');                     // scan id (random: blanked on both sides)
    e.append(24, '\0');
    ASSERT_EQ(e.size(), 320u);
    // T0: digest, size, first member, member count, clones (2 members - 2 copies).
    for (int i = 0; i < 32; ++i) e.push_back(char(0xC0 + i));
    le(5, 8);
    le(0, 8);
    le(2, 4);
    le(0, 4);
    // T1: pool offset, mtime (signed), path length, clone tag.
    le(0, 8);
    le(uint64_t(-1), 8);
    le(2, 4);
    le(0, 4);
    le(2, 8);
    le(100, 8);
    le(3, 4);
    le(0, 4);
    // T6: the paths, back to back.
    e += "/a/bc";
    ASSERT_EQ(e.size(), 429u);

    EXPECT_EQ(hexDump(readAll(dir / "r.kvs")), hexDump(e));
}

TEST(ResultsWriter, EmptyScanIsAHeaderAlone) {
    TempDir dir;
    ResultsWriterInput input;
    ASSERT_EQ(writeResultsFile(dir / "r.kvs", input), EngineError::None);
    const std::string bytes = readAll(dir / "r.kvs");
    ASSERT_EQ(bytes.size(), 320u);
    const ResultsHeader h = decodeHeader(reinterpret_cast<const uint8_t*>(bytes.data()), true);
    EXPECT_EQ(h.version, 2u);
    EXPECT_EQ(h.headerSize, 320u);
    EXPECT_EQ(h.fileLength, 320u);
    EXPECT_EQ(h.flags, 0u);
    for (unsigned t = 0; t < kTableSpace; ++t) {
        EXPECT_EQ(h.tables[t].offset, 320u) << t;
        EXPECT_EQ(h.tables[t].count, 0u) << t;
    }
    EXPECT_EQ(h.tables[kTableSpace].offset, 0u);
    EXPECT_EQ(h.tables[kTableSpace].count, 0u);
    EXPECT_TRUE(hasScanId(h.scanId));
    EXPECT_EQ(bytes.substr(296, 24), std::string(24, '\0'));
}

TEST(ResultsWriter, FlagsFollowSha256AndFolderAnalysis) {
    TempDir dir;
    FolderAnalysis none;
    ResultsWriterInput input;
    input.folders = &none;
    ASSERT_EQ(writeResultsFile(dir / "r.kvs", input), EngineError::None);
    kv_results* h = open_results((dir / "r.kvs").c_str(), nullptr);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->header.flags, kFlagFolderAnalysis);
    close_results(h);
}

TEST(ResultsWriter, APairSideKeepsItsOnlyCountButAtMostAHundredOnlyPaths) {
    TempDir dir;
    FolderAnalysis folders;
    OverlapPairRecord pair;
    pair.relation = OverlapRelation::Overlap;
    pair.a.path = "/a";
    pair.a.onlyCount = 150;
    for (int i = 0; i < 150; ++i) pair.a.only.push_back("/a/" + std::to_string(1000 + i));
    pair.b.path = "/b";
    pair.b.onlyCount = 1;
    pair.b.only = {"/b/x"};
    folders.pairs = {pair};
    ResultsWriterInput input;
    input.folders = &folders;
    ASSERT_EQ(writeResultsFile(dir / "r.kvs", input), EngineError::None);
    kv_results* h = open_results((dir / "r.kvs").c_str(), nullptr);
    ASSERT_NE(h, nullptr);
    PairRecord record;
    ASSERT_TRUE(h->pair(0, record));
    EXPECT_EQ(record.a.onlyCount, 150u);
    EXPECT_EQ(record.a.onlyStored, 100u);
    EXPECT_EQ(record.a.firstOnly, 0u);
    EXPECT_EQ(record.b.onlyStored, 1u);
    EXPECT_EQ(record.b.firstOnly, 100u);
    ASSERT_EQ(h->header.tables[kTableOnlyPaths].count, 101u);
    PoolRef ref;
    ASSERT_TRUE(h->onlyPath(99, ref));
    EXPECT_EQ(h->poolString(ref), "/a/1099");
    ASSERT_TRUE(h->onlyPath(100, ref));
    EXPECT_EQ(h->poolString(ref), "/b/x");
    // The pool holds the two side paths and the 101 stored paths, nothing more.
    EXPECT_EQ(h->header.tables[kTablePool].count, 2u + 2u + 100u * 7u + 4u);
    close_results(h);
}

TEST(ResultsWriter, FailuresLeaveNoPartialFile) {
    TempDir dir;
    Fixture f;
    EXPECT_EQ(writeResultsFile(std::string(4096, 'a'), f.input), EngineError::PathTooLong);
    EXPECT_EQ(writeResultsFile(dir / "missing/r.kvs", f.input), EngineError::CannotCreateFile);
    EXPECT_FALSE(exists(dir / "missing"));

    // A path that does not fit its length field fails the write; an earlier
    // results file under the name survives.
    dir.writeFile("r.kvs", "earlier");
    // Only the length is looked at: the check fails before any byte is read.
    const char stub[1] = {'/'};
    const std::string_view huge(stub, size_t(UINT32_MAX) + 1);
    DuplicateGroup g;
    g.size = 1;
    g.storageCopies = 2;
    g.members = {{"/a", 0, 0}, {huge, 0, 0}};
    ResultsWriterInput input;
    std::vector<DuplicateGroup> groups = {g};
    input.groups = groups;
    EXPECT_EQ(writeResultsFile(dir / "r.kvs", input), EngineError::StringTooLong);
    EXPECT_EQ(readAll(dir / "r.kvs"), "earlier");
    EXPECT_FALSE(exists(dir / "r.kvs.partial"));

    // A rename onto a folder fails after the whole file was written.
    dir.makeDir("d.kvs/x");
    EXPECT_EQ(writeResultsFile(dir / "d.kvs", f.input), EngineError::RenameFailed);
    EXPECT_FALSE(exists(dir / "d.kvs.partial"));
}

TEST(OpenResults, ReadsBackWhatWasWritten) {
    TempDir dir;
    Fixture f;
    ASSERT_EQ(writeResultsFile(dir / "last.kvs", f.input), EngineError::None);
    kv_results* h = open_results((dir / "last.kvs").c_str(), nullptr);
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->header.usesSha256());
    EXPECT_TRUE(h->header.folderAnalysisRan());
    EXPECT_EQ(h->header.filesScanned, 9u);
    EXPECT_EQ(h->header.failedPaths, 1u);
    EXPECT_EQ(h->header.dirsAnalyzed, 4u);
    EXPECT_EQ(h->header.cloneHashSkips, 1u);
    ASSERT_EQ(h->tableCount(kTableGroups), 2u);
    GroupRecord g;
    ASSERT_TRUE(h->group(1, g));
    EXPECT_EQ(g.size, 10u);
    EXPECT_EQ(g.firstMember, 3u);
    EXPECT_EQ(g.memberCount, 2u);
    ASSERT_TRUE(h->group(0, g));
    EXPECT_EQ(g.cloneMembers, 1u);
    EXPECT_FALSE(h->group(2, g));
    MemberRecord m;
    ASSERT_TRUE(h->member(3, m));
    EXPECT_EQ(m.mtime, -5);
    EXPECT_EQ(h->poolString(m.path), "/r/p");
    PairRecord p;
    ASSERT_TRUE(h->pair(0, p));
    EXPECT_EQ(p.relation, 1u);
    EXPECT_EQ(h->poolString(p.b.path), "/r/c");
    EXPECT_EQ(p.b.onlyStored, 1u);
    PoolRef only;
    ASSERT_TRUE(h->onlyPath(p.b.firstOnly, only));
    EXPECT_EQ(h->poolString(only), "/r/c/only");
    // No roots file: the common parent of every member and set folder.
    EXPECT_EQ(h->roots, std::vector<std::string>{"/r"});
    EXPECT_EQ(last_error(h), nullptr);
    close_results(h);
    close_results(nullptr);
}

TEST(OpenResults, RootsComeFromTheJsonThenTheSideFile) {
    TempDir dir;
    Fixture f;
    ASSERT_EQ(writeResultsFile(dir / "last.kvs", f.input), EngineError::None);
    dir.makeDir("real");
    ASSERT_EQ(::symlink((dir / "real").c_str(), (dir / "link").c_str()), 0);
    const std::string json = "[\"" + (dir / "link") + "\",\"/no/such/folder\"]";
    kv_results* h = open_results((dir / "last.kvs").c_str(), json.c_str());
    ASSERT_NE(h, nullptr);
    const std::vector<std::string> expected = {dir / "real", "/no/such/folder"};
    EXPECT_EQ(h->roots, expected);
    close_results(h);
    EXPECT_TRUE(exists(dir / "last.roots.json"));
    h = open_results((dir / "last.kvs").c_str(), nullptr);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->roots, expected);
    close_results(h);

    for (const char* bad : {"{}", "[1]", "[\"a\",null]", "nope"}) {
        EXPECT_EQ(open_results((dir / "last.kvs").c_str(), bad), nullptr) << bad;
    }
}

TEST(OpenResults, DerivedRootsTable) {
    struct Case {
        std::vector<std::string_view> members;
        std::vector<std::string> roots;
    } cases[] = {
        {{"/Users/a/Photos/2020/a.jpg", "/Users/a/Photos/2021/x/b.jpg"}, {"/Users/a/Photos"}},
        {{"/Users/a/x.txt", "/Volumes/B/y.txt"}, {"/"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        DuplicateGroup g;
        for (std::string_view m : c.members) g.members.push_back({m, 0, 0});
        std::vector<DuplicateGroup> groups;
        if (!g.members.empty()) groups.push_back(g);
        ResultsWriterInput input;
        input.groups = groups;
        ASSERT_EQ(writeResultsFile(dir / "r.kvs", input), EngineError::None);
        kv_results* h = open_results((dir / "r.kvs").c_str(), nullptr);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->roots, c.roots);
        close_results(h);
    }
}

TEST(OpenResults, AFreshOpenStartsANewRemovedSet) {
    TempDir dir;
    Fixture f;
    ASSERT_EQ(writeResultsFile(dir / "last.kvs", f.input), EngineError::None);
    kv_results* h = open_results((dir / "last.kvs").c_str(), nullptr);
    ASSERT_NE(h, nullptr);
    const std::string_view gone[] = {"/r/a/x.bin"};
    EXPECT_TRUE(saveRemovedPaths(h->removed, gone, 1));
    close_results(h);
    h = open_results((dir / "last.kvs").c_str(), nullptr);
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->removed.contains("/r/a/x.bin"));
    close_results(h);

    // A new scan written under the same name is opened with its roots: the
    // old removed paths must not hide its files, now or on a later reopen.
    h = open_results((dir / "last.kvs").c_str(), "[\"/r\"]");
    ASSERT_NE(h, nullptr);
    EXPECT_FALSE(h->removed.contains("/r/a/x.bin"));
    close_results(h);
    h = open_results((dir / "last.kvs").c_str(), nullptr);
    ASSERT_NE(h, nullptr);
    EXPECT_FALSE(h->removed.contains("/r/a/x.bin"));
    close_results(h);
}

// Each written file has a scan id of its own, and a removed-paths record of
// an earlier file under the same name hides nothing of a new one opened
// without roots.
TEST(OpenResults, ANewFileUnderTheSameNameIgnoresTheOldRemovedRecord) {
    TempDir dir;
    Fixture f;
    ASSERT_EQ(writeResultsFile(dir / "last.kvs", f.input), EngineError::None);
    kv_results* h = open_results((dir / "last.kvs").c_str(), "[\"/r\"]");
    ASSERT_NE(h, nullptr);
    const ScanId first = h->header.scanId;
    EXPECT_TRUE(hasScanId(first));
    const std::string_view gone[] = {"/r/a/x.bin"};
    EXPECT_TRUE(saveRemovedPaths(h->removed, gone, 1));
    close_results(h);

    ASSERT_EQ(writeResultsFile(dir / "last.kvs", f.input), EngineError::None);
    h = open_results((dir / "last.kvs").c_str(), nullptr);
    ASSERT_NE(h, nullptr);
    EXPECT_NE(h->header.scanId, first);
    EXPECT_FALSE(h->removed.contains("/r/a/x.bin"));
    close_results(h);
}

// Patches the u64 at `offset` of a copy of `bytes`.
std::string patched64(std::string bytes, size_t offset, uint64_t value) {
    std::memcpy(bytes.data() + offset, &value, 8);
    return bytes;
}

TEST(OpenResults, RefusesMalformedFiles) {
    TempDir dir;
    Fixture f;
    ASSERT_EQ(writeResultsFile(dir / "good.kvs", f.input), EngineError::None);
    const std::string good = readAll(dir / "good.kvs");
    const uint64_t t1 = loadU64(reinterpret_cast<const uint8_t*>(good.data()) + 128 + 16);
    const uint64_t poolOffset = loadU64(reinterpret_cast<const uint8_t*>(good.data()) + 128 + 16 * 6);

    std::string v1 = good.substr(0, 300);
    std::memcpy(v1.data() + 8, "\x01\0\0\0\x00\x01\0\0", 8);  // version 1, header 256

    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"short", good.substr(0, 319)},
        {"magic", std::string("KVSTORE2") + good.substr(8)},
        {"version 3", patched64(good, 8, uint64_t(320) << 32 | 3)},
        {"version 2 header 256", patched64(good, 8, uint64_t(256) << 32 | 2)},
        {"length + 1", patched64(good, 24, good.size() + 1)},
        {"length - 1", patched64(good, 24, good.size() - 1)},
        {"T1 misaligned", patched64(good, 128 + 16, t1 + 4)},
        {"T0 inside header", patched64(good, 128, 312)},
        {"T1 count overflows", patched64(good, 136 + 16, UINT64_MAX / 24 + 1)},
        {"T1 end overflows", patched64(patched64(good, 128 + 16, UINT64_MAX & ~7ull), 136 + 16, 1)},
        {"T4 past the end", patched64(good, 136 + 64, 1000)},
        {"empty T5 past the end", patched64(patched64(good, 128 + 80, good.size() + 8), 136 + 80, 0)},
        {"pool past the end", patched64(good, 136 + 96, good.size() - poolOffset + 1)},
        {"section past the end", patched64(patched64(good, 128 + 112, 320), 136 + 112, good.size())},
        {"section not a section", patched64(patched64(good, 128 + 112, 320), 136 + 112, 8)},
        {"version 1 of 300 bytes", v1},
    };
    for (const Case& c : cases) {
        writeAll(dir / "bad.kvs", c.bytes);
        kv_results* h = open_results((dir / "bad.kvs").c_str(), nullptr);
        EXPECT_EQ(h, nullptr) << c.name;
        close_results(h);
    }
    EXPECT_EQ(open_results((dir / "nothing.kvs").c_str(), nullptr), nullptr);
    EXPECT_EQ(open_results(dir.path().c_str(), nullptr), nullptr);
    ASSERT_EQ(::mkfifo((dir / "pipe.kvs").c_str(), 0600), 0);
    EXPECT_EQ(open_results((dir / "pipe.kvs").c_str(), nullptr), nullptr);  // refused, not waited on
    EXPECT_EQ(open_results(std::string(4096, 'a').c_str(), nullptr), nullptr);
    EXPECT_EQ(open_results(nullptr, nullptr), nullptr);
}

TEST(OpenResults, AcceptsVersionOne) {
    TempDir dir;
    std::string v1(400, '\0');
    std::memcpy(v1.data(), "KVSTORE1", 8);
    std::memcpy(v1.data() + 8, "\x01\0\0\0\x00\x01\0\0", 8);
    v1 = patched64(v1, 24, 400);
    for (unsigned t = 0; t < 7; ++t) v1 = patched64(v1, 128 + 16 * t, 256);
    v1 = patched64(v1, 256, 77);  // where a version-2 counter would be: not read
    writeAll(dir / "v1.kvs", v1);
    kv_results* h = open_results((dir / "v1.kvs").c_str(), nullptr);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->header.version, 1u);
    EXPECT_EQ(h->header.datalessSkipped, 0u);
    EXPECT_EQ(h->header.cloneHashSkips, 0u);
    EXPECT_TRUE(h->roots.empty());
    close_results(h);
}

// Reads everything a query could reach through the accessors.
void touchEverything(const kv_results& h) {
    uint64_t sum = 0;
    for (uint64_t g = 0; g < h.tableCount(kTableGroups); ++g) {
        GroupRecord group;
        if (!h.group(g, group)) continue;
        for (uint64_t m = 0; m < group.memberCount && m < 64; ++m) {
            MemberRecord member;
            if (h.member(group.firstMember + m, member)) {
                if (auto p = h.poolString(member.path)) sum += p->empty() ? 0 : uint8_t((*p)[0]);
            }
        }
    }
    for (uint64_t i = 0; i < h.tableCount(kTablePairs); ++i) {
        PairRecord pair;
        if (h.pair(i, pair)) {
            if (auto p = h.poolString(pair.a.path)) sum += p->size();
        }
    }
    for (const std::string& r : h.roots) sum += r.size();
    (void)sum;
}

TEST(OpenResults, RandomDamageNeverCrashes) {
    TempDir dir;
    Fixture f;
    ASSERT_EQ(writeResultsFile(dir / "good.kvs", f.input), EngineError::None);
    const std::string good = readAll(dir / "good.kvs");
    std::mt19937_64 rng(20261214);
    int opened = 0;
    for (int round = 0; round < 2000; ++round) {
        std::string bytes = good;
        const int edits = 1 + int(rng() % 4);
        for (int e = 0; e < edits; ++e) {
            switch (rng() % 4) {
            case 0:  // flip bytes
                for (size_t i = 0, n = 1 + rng() % 8, at = rng() % bytes.size(); i < n && at + i < bytes.size(); ++i)
                    bytes[at + i] = char(rng());
                break;
            case 1:  // cut the file short
                bytes.resize(rng() % bytes.size());
                break;
            case 2:  // a header field set to an edge value
                if (bytes.size() >= 320) {
                    const uint64_t values[] = {0, 1, 7, 320, UINT64_MAX, UINT64_MAX / 2, bytes.size()};
                    std::memcpy(bytes.data() + 8 * (rng() % 40), &values[rng() % 7], 8);
                }
                break;
            default:  // append junk
                bytes.append(rng() % 64, char(rng()));
            }
            if (bytes.empty()) break;
        }
        writeAll(dir / "fuzz.kvs", bytes);
        kv_results* h = open_results((dir / "fuzz.kvs").c_str(), nullptr);
        if (h != nullptr) {
            ++opened;
            touchEverything(*h);
        }
        close_results(h);
    }
    // Some damage leaves a valid file (a changed digest or counter).
    EXPECT_GT(opened, 0);
}

}  // namespace
}  // namespace kelvaro::engine
