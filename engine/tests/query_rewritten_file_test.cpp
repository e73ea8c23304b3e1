// Answers stay valid JSON while another program rewrites the results file in
// place: a path is read from the mapping once, and the copy alone is checked
// and written.
#include "query_fixture.h"
#include "queries/path_names.h"

#include <atomic>
#include <fcntl.h>
#include <functional>
#include <nlohmann/json.hpp>
#include <thread>

using namespace kelvaro::engine;
using namespace kelvaro::test;

namespace {

// Writes `bytes` over the first occurrence of `at` in the file, in place.
void rewriteInPlace(const std::string& file, const std::string& at, const std::string& bytes) {
    const size_t offset = readText(file).find(at);
    ASSERT_NE(offset, std::string::npos) << at;
    ASSERT_EQ(bytes.size(), at.size());
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::pwrite(fd, bytes.data(), bytes.size(), off_t(offset)), ssize_t(bytes.size()));
    ::close(fd);
}

// Parses strictly: raw control bytes or bytes that are not UTF-8 in a string
// fail the parse.
bool isValidJson(const char* answer) { return answer != nullptr && nlohmann::json::accept(answer); }

// The path-checked seam, calling `action` once with the first path it sees
// whose source bytes equal `path`.
struct PathHook {
    std::string path;
    std::function<void()> action;
    bool fired = false;

    PathHook(std::string p, std::function<void()> a) : path(std::move(p)), action(std::move(a)) {
        detail::setPathCheckedHook(&PathHook::call, this);
    }
    ~PathHook() { detail::setPathCheckedHook(nullptr, nullptr); }
    PathHook(const PathHook&) = delete;
    PathHook& operator=(const PathHook&) = delete;

    static void call(std::string_view source, void* context) {
        auto* self = static_cast<PathHook*>(context);
        if (self->fired || source != self->path) return;
        self->fired = true;
        self->action();
    }
};

struct RewriteCase {
    const char* name;
    std::function<const char*(kv_results*)> query;
    std::string path;         // as stored, and as the answer must show it
    std::string replacement;  // the same length: a NUL, a stray 0xFF, a quote
    std::string shown;        // what the answer holds, as the path was read
};

TEST(RewrittenResults, APathRewrittenBetweenItsCheckAndItsWriteIsWrittenAsRead) {
    const RewriteCase cases[] = {
        {"a file of a group turned to a NUL and a stray byte", [](kv_results* h) { return group_rows(h, "{}"); },
         "/r/photos/a.JPG", std::string("/r/photos/\0\xFF.JPG", 15), R"("/r/photos/a.JPG")"},
        {"a name that is not UTF-8 turned to a quote", [](kv_results* h) { return group_rows(h, "{}"); },
         "/r/docs/x\xFFy.txt", "/r/docs/x\"y.txt", R"("files_bytes":[)"},
        {"a folder of a set turned to a stray byte", [](kv_results* h) { return set_query(h, "{}"); }, "/r/p/y/a",
         "/r/p/y/\xFF", R"("/r/p/y/a")"},
    };
    for (const RewriteCase& c : cases) {
        TempDir dir;
        ResultsPtr r = openFixture(dir, queryFixture());
        ASSERT_NE(r, nullptr);
        const std::string file = dir / "r.kvs";
        PathHook hook(c.path, [&] { rewriteInPlace(file, c.path, c.replacement); });
        const char* answer = c.query(r.get());
        EXPECT_TRUE(hook.fired) << c.name;
        ASSERT_TRUE(isValidJson(answer)) << c.name << ": " << text(answer);
        EXPECT_NE(std::string(answer).find(c.shown), std::string::npos) << c.name << ": " << answer;
    }
}

// Another program rewriting a path back and forth while queries run: every
// answer parses.
TEST(RewrittenResults, QueriesWhileAPathIsRewrittenOverAndOver) {
    TempDir dir;
    ResultsPtr r = openFixture(dir, queryFixture());
    ASSERT_NE(r, nullptr);
    const std::string file = dir / "r.kvs";
    const std::string path = "/r/photos/a.JPG";
    const size_t offset = readText(file).find(path);
    ASSERT_NE(offset, std::string::npos);
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
        const std::string forms[] = {path, std::string("/r/photos/\0\xFF.JPG", 15), "/r/photos/\"\\.JPG"};
        for (size_t i = 0; fd >= 0 && !stop.load(std::memory_order_relaxed); ++i) {
            const std::string& bytes = forms[i % 3];
            if (::pwrite(fd, bytes.data(), bytes.size(), off_t(offset)) != ssize_t(bytes.size())) break;
        }
        if (fd >= 0) ::close(fd);
    });
    int invalid = 0;
    for (int i = 0; i < 300; ++i) {
        const char* answer = group_rows(r.get(), "{}");
        if (!isValidJson(answer)) ++invalid;
    }
    stop.store(true);
    writer.join();
    EXPECT_EQ(invalid, 0);
}

}  // namespace
