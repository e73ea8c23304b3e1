// Files whose absolute path is 4,096 bytes or longer: found, hashed, grouped,
// re-verified and removed like any other; what the Trash cannot take (a path
// of that length) is a counted failure, never a silent skip.
#include "delete_fixture.h"
#include "store/results_handle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kelvaro::test;

namespace {

constexpr size_t kDepth = 17;
const std::string kContents = "the same bytes in three places";

// A chain of folders with 250-byte names, built and removed relative to
// folder descriptors (the kernel refuses the whole path in one call).
class DeepTree {
public:
    DeepTree() {
        base = canonicalOf(dir.path());
        int at = ::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        deep = base;
        for (size_t i = 0; i < kDepth; ++i) {
            const std::string name = std::string(248, 'd') + char('a' + i / 10) + char('a' + i % 10);
            EXPECT_EQ(::mkdirat(at, name.c_str(), 0700), 0);
            const int next = ::openat(at, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ::close(at);
            at = next;
            m_names.push_back(name);
            deep += "/" + name;
        }
        for (const char* file : {"a.bin", "b.bin"}) writeAt(at, file);
        ::close(at);
        dir.writeFile("c.bin", kContents);
    }
    ~DeepTree() {
        // Bottom up, each folder opened relative to the one above.
        std::vector<int> fds{::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
        for (const std::string& name : m_names)
            fds.push_back(::openat(fds.back(), name.c_str(), O_RDONLY | O_DIRECTORY));
        for (const char* file : {"a.bin", "b.bin"}) ::unlinkat(fds.back(), file, 0);
        for (size_t i = m_names.size(); i > 0; --i) {
            ::close(fds[i]);
            ::unlinkat(fds[i - 1], m_names[i - 1].c_str(), AT_REMOVEDIR);
        }
        ::close(fds[0]);
    }

    bool present(const char* file) const {
        struct stat st {};
        int at = ::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        for (const std::string& name : m_names) {
            const int next = ::openat(at, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ::close(at);
            at = next;
        }
        const bool found = ::fstatat(at, file, &st, AT_SYMLINK_NOFOLLOW) == 0;
        ::close(at);
        return found;
    }

    TempDir dir;
    std::string base;
    std::string deep;

private:
    static void writeAt(int at, const char* file) {
        const int fd = ::openat(at, file, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, kContents.data(), kContents.size()), ssize_t(kContents.size()));
        ::close(fd);
    }
    std::vector<std::string> m_names;
};

ResultsPtr scanned(const DeepTree& tree) {
    kv_options* options = options_new();
    EXPECT_EQ(add_root(options, tree.base.c_str()), 0);
    const std::string results = tree.base + "/r.kvs";
    EXPECT_EQ(run_scan(options, results.c_str()), 0);
    options_free(options);
    return ResultsPtr(open_results(results.c_str(), ("[\"" + tree.base + "\"]").c_str()));
}

TEST(LongPaths, AreGroupedReverifiedAndRemoved) {
    DeepTree tree;
    ASSERT_GE(tree.deep.size(), 4096u);
    ResultsPtr r = scanned(tree);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->header.duplicateGroups, 1u);
    EXPECT_EQ(r->header.duplicateFiles, 2u);  // the copies beyond the first
    EXPECT_NE(text(group_rows(r.get(), "{}")).find(R"("count":3,)"), std::string::npos);
    EXPECT_EQ(r->header.failedPaths, 0u);

    // The Trash callback takes a path: the long one is a counted failure.
    const std::string b = tree.deep + "/b.bin";
    const std::string pick = R"({"extra":)" + jsonList({b}) + "}";
    MoveTrash trash(tree.base);
    const std::string toTrash = text(delete_selection(r.get(), pick.c_str(), 1, &MoveTrash::callback, &trash));
    EXPECT_EQ(toTrash, R"({"deleted":0,"freed_bytes":0,"skipped_changed":0,"failed_count":1,"failed":[[")" + b +
                           R"(","path is too long"]],"cancelled":false,"needs_rescan":false})");
    EXPECT_TRUE(trash.calls.empty());
    EXPECT_TRUE(tree.present("b.bin"));

    // Permanently: hashed again through its folders and removed.
    const std::string permanent = text(delete_selection(r.get(), pick.c_str(), 0, nullptr, nullptr));
    EXPECT_EQ(permanent, R"({"deleted":1,"freed_bytes":30,"skipped_changed":0,"failed_count":0,"failed":[],)"
                         R"("cancelled":false,"needs_rescan":false})");
    EXPECT_FALSE(tree.present("b.bin"));
    EXPECT_TRUE(tree.present("a.bin"));
    EXPECT_TRUE(exists(tree.base + "/c.bin"));
}

}  // namespace
