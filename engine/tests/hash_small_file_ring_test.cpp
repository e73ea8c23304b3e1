// The small-file ring: which files it settles, that its digests are the plain
// path's, that it leaves no descriptor open, and that a pool gives the same
// digests and counts with the ring as without it.
#include "core/progress.h"
#include "hash/content_hash.h"
#include "hash/hash_pool.h"
#include "hash/small_file_ring.h"
#include "hash_test_support.h"
#include "platform/io_ring.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace kelvaro::engine;
using kelvaro::test::hex;
using kelvaro::test::pattern;
using kelvaro::test::TempDir;

namespace {

size_t openDescriptors() {
    size_t n = 0;
    DIR* d = ::opendir("/proc/self/fd");
    if (d == nullptr) return 0;
    while (::readdir(d) != nullptr) ++n;
    ::closedir(d);
    return n;
}

std::string plainDigest(const std::string& path, bool sha) {
    const DigestResult r = hashCandidateFile(nullptr, sha, AT_FDCWD, path, false, 0, 0);
    return r.ok() ? hex(r.digest) : "absent";
}

// Switches the ring off for one scope.
class RingOff {
public:
    RingOff() { setIoRingAllowed(false); }
    ~RingOff() { setIoRingAllowed(true); }
};

}  // namespace

TEST(SmallFileRing, SettlesOnlyFilesReadCleanlyToTheirEnd) {
    std::unique_ptr<SmallFileRing> ring = SmallFileRing::open();
    if (!ring) GTEST_SKIP() << "the kernel gives no io_uring here";
    TempDir dir;
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
        uint64_t walkSize;  // the size the walk saw
        bool settled;
    };
    auto file = [](size_t bytes) {
        return [bytes](const std::string& path) {
            const std::string data = pattern(bytes, uint8_t(bytes));
            FILE* f = std::fopen(path.c_str(), "wb");
            ASSERT_NE(f, nullptr);
            std::fwrite(data.data(), 1, data.size(), f);
            std::fclose(f);
        };
    };
    const std::vector<Case> cases = {
        {"one", file(1), 1, true},
        {"line", file(63), 63, true},
        {"page", file(4096), 4096, true},
        {"largest", file(kRingFileBytes), kRingFileBytes, true},
        // Grew past the buffer since the walk: the plain path reads it.
        {"grown", file(5000), 10, false},
        // Shrank: the plain path reads it.
        {"shrunk", file(10), 5000, false},
        {"link", [&](const std::string& path) { ASSERT_EQ(::symlink("page", path.c_str()), 0); }, 4096, true},
        {"missing", [](const std::string&) {}, 10, false},
        {"folder", [](const std::string& path) { ASSERT_EQ(::mkdir(path.c_str(), 0700), 0); }, 4096, false},
        // A pipe where the walk saw a file must neither block the open nor
        // pass for the file.
        {"pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, 10, false},
        {"sparse",
         [&](const std::string& path) {
             dir.writeSparse("sparse", 40000);
             kelvaro::test::pwriteAt(path, 30000, "mark");
         },
         40000, true},
    };
    std::vector<RingFile> files;
    for (const Case& c : cases) {
        c.make(dir / c.name);
        files.push_back({c.name, c.walkSize});
    }
    EXPECT_FALSE(SmallFileRing::takes(0));  // empty files never come to the ring
    EXPECT_FALSE(SmallFileRing::takes(kRingFileBytes + 1));
    // The round takes what fits its buffer; the rest is checked in a second.
    const UniqueFd folder(::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(folder);
    const size_t before = openDescriptors();
    ContentHasher scratch(DigestAlgorithm::Blake3);
    size_t i = 0;
    while (i < files.size()) {
        unsigned k = 0;
        uint64_t bytes = 0;
        while (i + k < files.size() && SmallFileRing::fits(k, bytes, files[i + k].size)) {
            bytes += SmallFileRing::bufferFor(files[i + k].size);
            ++k;
        }
        ASSERT_GT(k, 0u);
        std::vector<RingOutcome> out(k);
        ring->hashRound(scratch, folder.get(), std::span(files).subspan(i, k), out);
        for (unsigned j = 0; j < k; ++j) {
            const Case& c = cases[i + j];
            SCOPED_TRACE(c.name);
            EXPECT_EQ(out[j].settled, c.settled);
            if (out[j].settled) {
                EXPECT_EQ(hex(out[j].digest), plainDigest(dir / c.name, false));
            }
        }
        i += k;
    }
    EXPECT_TRUE(ring->usable());
    EXPECT_EQ(openDescriptors(), before);
}

TEST(SmallFileRing, NoneWhenSwitchedOff) {
    const RingOff off;
    EXPECT_EQ(SmallFileRing::open(), nullptr);
}

// Every kind of small file a walk can leave behind, in several folders, with
// quick jobs and a large file between them: the pool's digests, absences and
// counts are the same through the ring and without it.
TEST(HashPool, RingAndPlainPathsAgree) {
    TempDir dir;
    using Rec = kelvaro::test::PoolRecord;
    std::vector<Rec> recs;
    auto add = [&](const std::string& path, uint64_t walkSize) { recs.push_back({path, walkSize, 0, 0, {}, {}}); };
    for (int f = 0; f < 3; ++f) {
        const std::string folder = std::string("d").append(std::to_string(f)).append("/");
        for (int i = 0; i < 90; ++i) {
            const size_t bytes = size_t(i * 997 % 9000);
            add(dir.writeFile(folder + "f" + std::to_string(i), pattern(bytes, uint8_t(i + f))), bytes);
        }
        add(dir.writeFile(folder + "big", pattern(200000, 7)), 200000);
        add(dir.writeFile(folder + "grown", pattern(3000, 8)), 100);
        add(dir.writeFile(folder + "shrunk", pattern(100, 9)), 3000);
        add(dir.makeDir(folder + "folder"), 4096);
        add(dir / (folder + "missing"), 50);
        ASSERT_EQ(::mkfifo((dir / (folder + "pipe")).c_str(), 0600), 0);
        add(dir / (folder + "pipe"), 10);
        add(dir.writeFile(folder + "empty", ""), 0);
    }
    std::vector<HashJob> jobs;
    for (uint64_t i = 0; i < recs.size(); ++i) jobs.push_back({i, i % 7 == 3});

    struct Run {
        std::vector<std::string> digests;
        uint64_t done = 0;
        uint64_t bytesDone = 0;
    };
    auto run = [&](uint32_t threads, bool sha) {
        for (Rec& r : recs) {
            r.quickDigest.clear();
            r.fullDigest.clear();
        }
        RecordsOf<Rec> records(recs);
        ProgressBlock block;
        EXPECT_EQ(kelvaro::test::runPool(records, jobs, block, threads, sha), EngineError::None);
        Run out;
        for (uint64_t i = 0; i < recs.size(); ++i) {
            const OptionalDigest& d = jobs[i].quick ? recs[i].quickDigest : recs[i].fullDigest;
            out.digests.push_back(d.present ? hex(d.bytes) : "absent");
        }
        out.done = block.done.load();
        out.bytesDone = block.bytesDone.load();
        return out;
    };
    for (uint32_t threads : {1u, 3u}) {
        for (bool sha : {false, true}) {
            SCOPED_TRACE(std::to_string(threads) + (sha ? " sha" : " b3"));
            const Run withRing = run(threads, sha);
            Run plain;
            {
                const RingOff off;
                plain = run(threads, sha);
            }
            EXPECT_EQ(withRing.digests, plain.digests);
            EXPECT_EQ(withRing.done, recs.size());
            EXPECT_EQ(withRing.done, plain.done);
            EXPECT_EQ(withRing.bytesDone, plain.bytesDone);
            // The odd files are absent on both paths, the rest present.
            for (size_t i = 0; i < recs.size(); ++i) {
                const bool odd = recs[i].path.ends_with("folder") || recs[i].path.ends_with("missing") ||
                                 recs[i].path.ends_with("pipe");
                EXPECT_EQ(withRing.digests[i] == "absent", odd) << recs[i].path;
            }
        }
    }
}
