// A results file cut short on disk while a handle has it mapped: the next call
// fails with a clear error instead of dying of SIGBUS, the handle refuses
// every later call, and any other SIGBUS keeps its action.
#include "delete_fixture.h"
#include "store/results_handle.h"

#include <csignal>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif
#include <sys/mman.h>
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
