// A results file cut short on disk while a handle has it mapped: the next call
// fails with a clear error instead of dying of SIGBUS, the handle refuses
// every later call, and any other SIGBUS keeps its action.
#include "cleanup/verify.h"
#include "delete_fixture.h"
#include "store/mapping_guard.h"
#include "store/open_results.h"
#include "store/results_handle.h"
#include "support/space_results.h"

#include <csignal>
#include <fcntl.h>
#include <functional>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kelvaro::test;

namespace {

constexpr const char* kChanged = "the results file changed on disk; scan again";

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// A sanitizer's own SIGBUS handler, which the guard hands other faults to,
// reports the fault and exits with an error instead of being killed by it.
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// The jump out of a faulting call may lose the working memory of the frames
// it skips, once per handle (store/mapping_guard.h); the leak checker is told
// so for the call that faults.
struct LostMemoryAllowed {
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler disabler;
#endif
};

bool diedOfSigbus(int status) {
    if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGBUS;
    return kSanitized && WIFEXITED(status) && WEXITSTATUS(status) != 0;
}

TEST(ResultsTruncated, CallsFailAndTheHandleRefusesEveryLaterCall) {
    TempDir dir;
    ResultsPtr r = openFixture(dir, queryFixture());
    ASSERT_NE(r, nullptr);
    TempDir other;
    ResultsPtr intact = openFixture(other, queryFixture());
    ASSERT_NE(intact, nullptr);
    const std::string overview = text(scan_overview(r.get()));
    ASSERT_NE(overview, "(null)");

    ASSERT_EQ(::truncate((dir / "r.kvs").c_str(), 0), 0);
    {
        [[maybe_unused]] LostMemoryAllowed allowed;
        EXPECT_EQ(scan_overview(r.get()), nullptr);
    }
    EXPECT_EQ(text(last_error(r.get())), kChanged);

    set_home(r.get(), "/home/u");  // clears nothing: the handle stays refused
    EXPECT_EQ(group_rows(r.get(), "{}"), nullptr);
    EXPECT_EQ(text(last_error(r.get())), kChanged);
    EXPECT_EQ(export_results(r.get(), "csv", (dir / "out.csv").c_str()), -1);
    EXPECT_EQ(text(last_error(r.get())), kChanged);
    EXPECT_EQ(delete_selection(r.get(), R"({"rule":{"filters":{}}})", 0, nullptr, nullptr), nullptr);
    EXPECT_EQ(text(last_error(r.get())), kChanged);
    EXPECT_EQ(space_overview(r.get()), nullptr);
    EXPECT_EQ(text(last_error(r.get())), kChanged);
    kv_delete_progress progress{};
    delete_progress(r.get(), &progress);
    EXPECT_EQ(progress.running, 0u);

    // Another handle is not touched by it.
    EXPECT_EQ(text(scan_overview(intact.get())), overview);
}

// An export that faults part way still leaves no descriptor open.
TEST(ResultsTruncated, AnExportThatFaultsClosesItsFile) {
    TempDir dir;
    ResultsPtr r = openFixture(dir, queryFixture());
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(::truncate((dir / "r.kvs").c_str(), 0), 0);
    const int before = ::dup(0);
    ::close(before);
    {
        [[maybe_unused]] LostMemoryAllowed allowed;
        EXPECT_EQ(export_results(r.get(), "json", (dir / "out.json").c_str()), -1);
    }
    EXPECT_EQ(text(last_error(r.get())), kChanged);
    const int after = ::dup(0);
    ::close(after);
    EXPECT_EQ(after, before);
}

TEST(ResultsTruncatedDeathTest, AnyOtherSigbusKeepsItsAction) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempDir dir;
    ResultsPtr r = openFixture(dir, queryFixture());  // the guard is installed from here on
    ASSERT_NE(r, nullptr);
    // Each child runs the test again up to its statement, with a folder of its
    // own, and dies without running destructors: it removes that folder
    // first. An open mapping outlives its file's removal.
    const std::string folder = dir.path();

    // Sent, not raised by a fault.
    EXPECT_EXIT(
        {
            removeTree(folder);
            ::raise(SIGBUS);
        },
        diedOfSigbus, "");

    // A fault in a mapping that is not a results file.
    const std::string other = dir.writeFile("other", std::string(8192, 'x'));
    EXPECT_EXIT(
        {
            const int fd = ::open(other.c_str(), O_RDONLY);
            auto* bytes = static_cast<volatile const char*>(::mmap(nullptr, 8192, PROT_READ, MAP_SHARED, fd, 0));
            const bool truncated = ::truncate(other.c_str(), 0) == 0;
            removeTree(folder);
            if (truncated) std::printf("%c", bytes[4096]);
            std::_Exit(0);
        },
        diedOfSigbus, "");

    // A fault in the results mapping outside any engine call.
    EXPECT_EXIT(
        {
            const bool truncated = ::truncate((dir / "r.kvs").c_str(), 0) == 0;
            removeTree(folder);
            if (truncated) std::printf("%c", *reinterpret_cast<volatile const char*>(r->map));
            std::_Exit(0);
        },
        diedOfSigbus, "");
}

}  // namespace

namespace kelvaro::test {
namespace {

// A small disk-space scan of /s with a few folders and files.
SpaceFixture spaceFixture() {
    SpaceFixture f;
    f.volumeTotal = 1u << 30;
    f.volumeFree = 1u << 29;
    f.folders = {{"/s"}, {"/s/a"}, {"/s/b"}};
    f.files = {{"/s/a/one", 4096, 4096, 1}, {"/s/b/two", 8192, 8192, 2}, {"/s/top", 512, 512, 3}};
    return f;
}

using Query = std::function<const char*(kv_results*, const TempDir&)>;
struct ChangedCase {
    const char* name;
    bool space;
    Query query;
};

const std::vector<ChangedCase>& changedCases() {
    static const std::vector<ChangedCase> cases = {
        {"scan_overview", false, [](kv_results* r, const TempDir&) { return scan_overview(r); }},
        {"group_rows", false, [](kv_results* r, const TempDir&) { return group_rows(r, "{}"); }},
        {"scan_skipped", false, [](kv_results* r, const TempDir&) { return scan_skipped(r, "{}"); }},
        {"plan_totals", false,
         [](kv_results* r, const TempDir&) {
             return plan_totals(r, R"({"filters":{},"keep":{"fallback":"oldest"}})");
         }},
        {"set_query", false, [](kv_results* r, const TempDir&) { return set_query(r, "{}"); }},
        {"identical_set_detail", false, [](kv_results* r, const TempDir&) { return identical_set_detail(r, 0); }},
        {"overlap_query", false, [](kv_results* r, const TempDir&) { return overlap_query(r, "{}"); }},
        {"export_results", false,
         [](kv_results* r, const TempDir& dir) {
             return export_results(r, "csv", (dir / "out.csv").c_str()) == 0 ? "exported" : nullptr;
         }},
        {"space_overview", true, [](kv_results* r, const TempDir&) { return space_overview(r); }},
        {"space_children", true, [](kv_results* r, const TempDir&) { return space_children(r, "{}"); }},
        {"space_history", true,
         [](kv_results* r, const TempDir& dir) { return space_history(r, (dir / "history").c_str()); }},
    };
    return cases;
}

// Opens the case's results as <dir>/r.kvs and checks that the query answers.
ResultsPtr openForCase(const TempDir& dir, const ChangedCase& c) {
    ResultsPtr r;
    if (c.space) {
        EXPECT_TRUE(writeSpaceResults(spaceFixture(), dir / "r.kvs"));
        r.reset(openSpaceResults(dir / "r.kvs", R"(["/s"])"));
        ::mkdir((dir / "history").c_str(), 0700);
    } else {
        r = openFixture(dir, queryFixture());
    }
    return r;
}

uint64_t fileSize(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? uint64_t(st.st_size) : 0;
}

// A cut inside the mapping's last page reads as zeros instead of faulting, and
// a path that now names another file holds other results: either way the
// query answers that the file changed, not zeros or the other file's rows.
TEST(ResultsChanged, QueriesRefuseAFileCutOrReplacedUnderThem) {
    struct Change {
        const char* what;
        std::function<void(const TempDir&)> apply;
    };
    const std::vector<Change> changes = {
        {"cut by one byte",
         [](const TempDir& dir) { ASSERT_EQ(::truncate((dir / "r.kvs").c_str(), fileSize(dir / "r.kvs") - 1), 0); }},
        {"replaced",
         [](const TempDir& dir) {
             const std::string copy = dir.writeFile("copy.kvs", readText(dir / "r.kvs"));
             ASSERT_EQ(::rename(copy.c_str(), (dir / "r.kvs").c_str()), 0);
         }},
    };
    for (const ChangedCase& c : changedCases()) {
        for (const Change& change : changes) {
            SCOPED_TRACE(std::string(c.name) + ", " + change.what);
            TempDir dir;
            ResultsPtr r = openForCase(dir, c);
            ASSERT_NE(r, nullptr);
            ASSERT_NE(c.query(r.get(), dir), nullptr) << text(last_error(r.get()));
            change.apply(dir);
            EXPECT_EQ(c.query(r.get(), dir), nullptr);
            EXPECT_EQ(text(last_error(r.get())), kChanged);
        }
    }
}

// The results file removed from its folder is not a change: the mapping holds
// it whole.
TEST(ResultsChanged, ARemovedFileStillAnswers) {
    for (const ChangedCase& c : changedCases()) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        ResultsPtr r = openForCase(dir, c);
        ASSERT_NE(r, nullptr);
        const std::string before = text(c.query(r.get(), dir));
        ASSERT_EQ(::unlink((dir / "r.kvs").c_str()), 0);
        EXPECT_EQ(text(c.query(r.get(), dir)), before) << text(last_error(r.get()));
    }
}

// A file cut after it was mapped and before open_results read it: the open
// fails, whether it derives the roots from the records or reads the
// disk-space section.
TEST(ResultsChanged, AnOpenOfAFileCutWhileItIsReadFails) {
    struct Case {
        const char* what;
        bool space;
        uint64_t keep;  // bytes left; the whole file less this when it would be 0
        bool fromEnd;
    };
    const std::vector<Case> cases = {
        {"duplicates, cut to nothing", false, 0, false},
        {"duplicates, cut by one byte", false, 1, true},
        {"disk space, cut to nothing", true, 0, false},
        {"disk space, cut by one byte", true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = dir / "r.kvs";
        if (c.space) {
            ASSERT_TRUE(writeSpaceResults(spaceFixture(), path));
        } else {
            queryFixture().write(path);
        }
        const uint64_t size = fileSize(path);
        // No roots given and none beside the file: the open derives them.
        ::unlink((dir / "r.roots.json").c_str());
        [[maybe_unused]] LostMemoryAllowed allowed;
        std::unique_ptr<kv_results> r = engine::openResultsFile(
            path.c_str(), nullptr, [&] { ASSERT_EQ(::truncate(path.c_str(), c.fromEnd ? size - c.keep : c.keep), 0); });
        EXPECT_EQ(r, nullptr);
    }
}

// A permanent delete's pre-hash runs on worker threads; the paths it hashes
// lie in the results mapping, and a cut of the file fails the call on the
// thread that armed the guard instead of ending the process on a worker.
TEST(ResultsChanged, APrehashOverACutMappingFailsTheGuardedCall) {
    TempDir dir;
    const std::string a = dir.writeFile("a", "first"), b = dir.writeFile("b", "second");
    const std::string mapped = dir.writeFile("mapped", std::string(4096, 'x') + a + b + std::string(100, '\0'));
    const int fd = ::open(mapped.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const uint64_t length = fileSize(mapped);
    void* mapping = ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    ASSERT_NE(mapping, MAP_FAILED);
    const auto* bytes = static_cast<const char*>(mapping);
    std::vector<engine::PrehashItem> items(2);
    items[0].path = std::string_view(bytes + 4096, a.size());
    items[0].size = 5;
    items[1].path = std::string_view(bytes + 4096 + a.size(), b.size());
    items[1].size = 6;
    ASSERT_EQ(items[1].path, b);

    engine::installMappingGuard();
    engine::ResultsHandle handle;
    handle.map = static_cast<const uint8_t*>(mapping);
    handle.mapLength = length;
    ASSERT_EQ(::truncate(mapped.c_str(), 0), 0);
    std::atomic<uint8_t> cancel{0};
    bool hashed = false;
    {
        [[maybe_unused]] LostMemoryAllowed allowed;
        hashed = engine::guardResultsCall<bool>(handle, false, [&] {
            engine::prehashItems(items, cancel);
            return true;
        });
    }
    EXPECT_FALSE(hashed);
    EXPECT_TRUE(handle.changedOnDisk);
    EXPECT_EQ(text(handle.lastError ? handle.lastError->c_str() : nullptr), kChanged);
    handle.map = nullptr;  // unmapped here, not by the handle
    ::munmap(mapping, length);
}

}  // namespace
}  // namespace kelvaro::test
