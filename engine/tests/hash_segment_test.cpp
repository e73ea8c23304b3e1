// BLAKE3 by 64 MiB segments gives the standard digest: checked against b3sum
// on sparse multi-segment files and against one-pass hashing for any feed.
#include "hash/segment_hasher.h"
#include "hash/content_hash.h"
#include "hash_test_support.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

using namespace kelvaro::engine;
using kelvaro::test::blake3Hex;
using kelvaro::test::firstWordOf;
using kelvaro::test::hex;
using kelvaro::test::pwriteAt;
using kelvaro::test::TempDir;

namespace {

constexpr uint64_t MiB = 1ull << 20;
constexpr uint64_t Seg = kSegmentBytes;

// Hashes every segment on its own (last to first, to show they are
// independent) and puts the digest together.
std::string segmentedDigest(const std::string& path, uint64_t size) {
    const uint64_t count = segmentCount(size);
    std::vector<Digest> values(count - 1);
    blake3_hasher last;
    for (uint64_t s = count; s-- > 0;) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        blake3_hasher h;
        startSegmentHasher(h, s);
        ByteAccount account{nullptr, UINT64_MAX};
        const RangeResult r = hashRangeSparse(h, fd, segmentStart(s), segmentEnd(s, size), nullptr, account);
        ::close(fd);
        if (r.error != EngineError::None || !r.complete) return "incomplete";
        if (s + 1 < count) {
            values[s] = segmentChainingValue(h, s);
        } else {
            last = h;
        }
    }
    return hex(combineSegments(values, last));
}

}  // namespace

TEST(Blake3Segments, CountAndBounds) {
    EXPECT_EQ(segmentCount(0), 1u);
    EXPECT_EQ(segmentCount(1), 1u);
    EXPECT_EQ(segmentCount(Seg), 1u);
    EXPECT_EQ(segmentCount(Seg + 1), 2u);
    EXPECT_EQ(segmentCount(200 * MiB), 4u);
    EXPECT_EQ(segmentEnd(3, 200 * MiB), 200 * MiB);
    EXPECT_EQ(segmentEnd(1, 200 * MiB), 2 * Seg);
}

TEST(Blake3Segments, SparseFilesMatchB3sum) {
    TempDir dir;
    const struct {
        const char* name;
        uint64_t size;
        std::vector<uint64_t> writes;  // offsets of short data runs
    } cases[] = {
        {"empty", 0, {}},
        {"tiny", 5, {0}},
        {"one chunk and a byte", 1025, {1000}},
        {"single segment", 10 * MiB + 123, {0, 4 * MiB + 1}},
        {"exactly one segment", Seg, {Seg - 3}},
        {"exactly two segments", 2 * Seg, {Seg - 2, Seg + 5}},
        {"two segments and a byte", 2 * Seg + 1, {2 * Seg}},
        {"200 MiB", 200 * MiB, {0, 3 * Seg + 7}},
        {"five segments and a tail",
         5 * Seg + 777777,
         {0, Seg - 5, 2 * Seg + 4096, 3 * Seg + 65535, 4 * Seg - 1, 5 * Seg + 777000}},
        {"eight segments and a tail", 8 * Seg + 1024, {7 * Seg + 9, 8 * Seg + 1000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.writeSparse("f", c.size);
        uint8_t tag = 1;
        for (uint64_t offset : c.writes) {
            const std::string data = "data run " + std::to_string(tag++) + " straddling";
            pwriteAt(path, offset, data.substr(0, size_t(std::min<uint64_t>(data.size(), c.size - offset))));
        }
        const std::string reference = firstWordOf("b3sum --no-names", path);
        ASSERT_EQ(reference.size(), 64u);
        EXPECT_EQ(segmentedDigest(path, c.size), reference);
        const DigestResult whole = hashFileAtPath(nullptr, false, path);
        ASSERT_TRUE(whole.ok());
        EXPECT_EQ(hex(whole.digest), reference);
        ::unlink(path.c_str());
    }
}

TEST(Blake3Segments, AnyFeedPatternGivesTheOnePassDigest) {
    // Two segments and a tail in memory, fed in uneven pieces: the segment
    // values must not depend on how the bytes arrive.
    std::string bytes(size_t(2 * Seg + 3000), '\0');
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = char((i * 2654435761u) >> 13);
    const std::string expected = blake3Hex(bytes);
    // Piece sizes taken in turn: fixed 64 KiB (as the readers feed), 1 MiB,
    // and a cycle of uneven sizes that lands on every kind of boundary.
    const std::vector<std::vector<size_t>> patterns = {
        {65536}, {1 << 20}, {1000, 65536, 1, 4097, 1024, 1 << 20, 333, 200000}};
    for (const std::vector<size_t>& pieces : patterns) {
        SCOPED_TRACE(pieces.size());
        std::vector<Digest> values;
        blake3_hasher h;
        size_t turn = 0;
        for (uint64_t s = 0; s < 3; ++s) {
            startSegmentHasher(h, s);
            const uint64_t end = segmentEnd(s, bytes.size());
            for (uint64_t at = segmentStart(s); at < end;) {
                const uint64_t step = std::min<uint64_t>(pieces[turn++ % pieces.size()], end - at);
                blake3_hasher_update(&h, bytes.data() + at, size_t(step));
                at += step;
            }
            if (s < 2) values.push_back(segmentChainingValue(h, s));
        }
        EXPECT_EQ(hex(combineSegments(values, h)), expected);
    }
}

TEST(Blake3Segments, LastSegmentRootValueComparesContent) {
    std::string a(size_t(Seg + 100), 'a');
    std::string b = a;
    b.back() = 'b';
    // Fed in pieces of `piece` bytes; only the segment's own bytes count.
    auto lastValue = [](const std::string& bytes, size_t piece) {
        blake3_hasher h;
        startSegmentHasher(h, 1);
        for (size_t at = size_t(Seg); at < bytes.size(); at += piece)
            blake3_hasher_update(&h, bytes.data() + at, std::min(piece, bytes.size() - at));
        return segmentRootValue(h, 1);
    };
    // Another file with the same last segment, whose first segment differs.
    std::string sameTail = a;
    sameTail.front() = 'z';
    EXPECT_EQ(lastValue(a, 100), lastValue(sameTail, 7));
    EXPECT_NE(lastValue(a, 100), lastValue(b, 100));
}
