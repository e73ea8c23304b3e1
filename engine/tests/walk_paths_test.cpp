// Path routines beside the walk: canonical paths, long-path opens, the walk's
// path storage and its workers' file lists.
#include "platform/paths.h"
#include "platform/unique_fd.h"
#include "support/temp_tree.h"
#include "support/walk_fixture.h"
#include "walk/entry_rules.h"
#include "walk/found_files.h"
#include "walk/path_storage.h"

#include <gtest/gtest.h>

#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kelvaro::engine;
using kelvaro::test::TempDir;

TEST(CanonicalPath, ResolvesLinksAndDots) {
    TempDir t;
    t.makeDir("real/inner");
    ASSERT_EQ(::symlink((t / "real").c_str(), (t / "link").c_str()), 0);
    struct Case {
        std::string input;
        std::string expected;
    };
    // canonicalPath resolves the link and the dot segments, or gives an empty string for a missing
    // path or empty input; canonicalPathOrCopy returns the input unchanged in those cases.
    const Case cases[] = {
        {t / "link/inner", t / "real/inner"},
        {t / "real/./inner/../inner/", t / "real/inner"},
        {t / "link//", t / "real"},
        {"/", "/"},
        {"///", "/"},
        {t / "missing", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(canonicalPath(c.input), c.expected) << c.input;
        EXPECT_EQ(canonicalPathOrCopy(c.input), c.expected.empty() ? c.input : c.expected) << c.input;
    }
    const ByteStringList list{t / "link", t / "nothing/here", "relative-nowhere"};
    // canonicalPathList resolves the entries that exist and keeps the rest, even relative ones,
    // exactly as given.
    EXPECT_EQ(canonicalPathList(list), (ByteStringList{t / "real", t / "nothing/here", "relative-nowhere"}));
}

TEST(CanonicalPath, ResultsLongerThanTheLimitAreNotResolved) {
    TempDir t;
    std::string rel;
    while (t.path().size() + rel.size() < kCanonicalPathMax + 50) rel += std::string(100, 'n') + "/";
    // Drops the trailing slash left by the last segment.
    rel.pop_back();
    const std::string deep = t.makeDir(rel);
    ASSERT_GT(deep.size(), kCanonicalPathMax);
    ASSERT_LT(deep.size(), size_t(PATH_MAX));
    // A result longer than kCanonicalPathMax yields an empty string, and canonicalPathOrCopy falls
    // back to the input.
    EXPECT_EQ(canonicalPath(deep), "");
    EXPECT_EQ(canonicalPathOrCopy(deep), deep);
    // A short link to it resolves to the long path, so it too stays unresolved.
    ASSERT_EQ(::symlink(deep.c_str(), (t / "short").c_str()), 0);
    EXPECT_EQ(canonicalPath(t / "short"), "");
}

TEST(LongPaths, OpenAnyLengthReachesFoldersPastPathMax) {
    TempDir t;
    std::string rel;
    while (t.path().size() + rel.size() < size_t(PATH_MAX) + 300) rel += std::string(250, 'p') + "/";
    rel.pop_back();
    const std::string deep = kelvaro::test::makeDeepDir(t.path(), rel);
    struct Cleanup {
        std::string base;
        ~Cleanup() { kelvaro::test::removeDeepTree(base); }
    } cleanup{t / rel.substr(0, 250)};
    ASSERT_GT(deep.size(), size_t(PATH_MAX));
    // A plain open of the full path fails, while openAnyLength reaches the same folder.
    EXPECT_LT(::open(deep.c_str(), O_RDONLY | O_DIRECTORY), 0);
    UniqueFd fd(openAnyLength(deep.c_str(), deep.size(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(fd);
    struct stat viaFd {};
    ASSERT_EQ(::fstat(fd.get(), &viaFd), 0);
    EXPECT_TRUE(S_ISDIR(viaFd.st_mode));
    const std::string missing = deep + "/none";
    EXPECT_LT(openAnyLength(missing.c_str(), missing.size(), O_RDONLY), 0);
    // For a missing final entry, openAnyLength returns a negative value and leaves ENOENT in
    // errno.
    EXPECT_EQ(errno, ENOENT);
}

TEST(PathStorage, CopiesStayValidAcrossBlocksAndMoves) {
    PathStorage storage;
    std::vector<std::string_view> views;
    // 5000 joined paths and a 100000-byte copy span several blocks; checking the views after the
    // move shows that neither later blocks nor the move relocate earlier bytes.
    for (int i = 0; i < 5000; ++i) views.push_back(storage.joinChild("/root/", "name" + std::to_string(i)));
    const std::string big(100000, 'b');
    const std::string_view bigView = storage.copy(big);
    PathStorage moved = std::move(storage);
    EXPECT_EQ(views[0], "/root/name0");
    EXPECT_EQ(views[4999], "/root/name4999");
    EXPECT_EQ(bigView, big);
    EXPECT_EQ(moved.joinChild("/", "a"), "/a");
    EXPECT_EQ(moved.copy(""), "");
}

// The list spans several blocks: every record comes back once, in order, and
// the list is empty after a drain, also one that stops with an exception.
TEST(FoundFileList, DrainsEveryRecordInOrderAcrossBlocks) {
    // The counts cover an empty list, a single record, the sizes on either side of 4096, and many
    // blocks.
    for (const size_t count : {size_t(0), size_t(1), size_t(4096), size_t(4097), size_t(20000)}) {
        detail::FoundFileList list;
        // Each record carries size i and inode i + 1, which the drain checks to prove the order.
        for (size_t i = 0; i < count; ++i) list.push_back({"p", i, i + 1, 7, 0, 0, 1});
        EXPECT_EQ(list.size(), count);
        size_t next = 0;
        list.drain([&](const detail::FoundFile& f) {
            EXPECT_EQ(f.size, next) << count;
            EXPECT_EQ(f.inode, next + 1) << count;
            ++next;
        });
        EXPECT_EQ(next, count);
        EXPECT_EQ(list.size(), 0u);
        // A push after the drain shows the list is usable again.
        list.push_back({"q", 1, 1, 1, 0, 0, 1});
        EXPECT_EQ(list.size(), 1u);
    }
    detail::FoundFileList list;
    for (size_t i = 0; i < 10000; ++i) list.push_back({"p", i, i, 7, 0, 0, 1});
    size_t seen = 0;
    // Throwing at the 5000th record still leaves the list empty afterwards.
    EXPECT_THROW(list.drain([&](const detail::FoundFile&) {
        if (++seen == 5000) throw std::bad_alloc();
    }),
                 std::bad_alloc);
    EXPECT_EQ(list.size(), 0u);
}
