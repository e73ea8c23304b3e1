// What a duplicate scan left out: the live count, failed_paths and the list
// that scan_skipped pages agree, for folders that cannot be opened, files that
// cannot be read while hashing and paths past the length limit.
#include "query_fixture.h"
#include "store/results_handle.h"
#include "support/walk_fixture.h"
#include "walk/walker.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace kelvaro::engine;
using namespace kelvaro::test;

namespace {

std::string item(const char* reason, const std::string& path, bool dir) {
    return std::string(R"({"reason":")") + reason + R"(","path":")" + path + R"(","dir":)" + (dir ? "true" : "false") +
           "}";
}

// One small tree with every kind of entry a scan leaves out: a copy that
// cannot be read (it is a candidate, so the hashing meets it), a folder that
// cannot be opened, and a folder chain that runs past the path limit. The
// scan runs as an unprivileged user (root reads everything).
TEST(LeftOut, CountListAndProgressAgree) {
    TempDir dir;
    const std::string t = dir / "t";
    dir.writeFile("t/a", "same content");
    dir.writeFile("t/b", "same content");
    dir.writeFile("t/locked-file", "same content");
    dir.writeFile("t/locked-folder/inner", "same content");
    std::string rel = "t";
    std::string tooLong;  // the first folder of the chain past the limit
    while (dir.path().size() + rel.size() < kMaxWalkPath + 300) {
        rel += "/" + std::string(250, 'p');
        if (tooLong.empty() && dir.path().size() + 1 + rel.size() > kMaxWalkPath) tooLong = dir / rel;
    }
    makeDeepDir(dir.path(), rel);
    struct Cleanup {
        std::string base;
        ~Cleanup() { removeDeepTree(base); }
    } cleanup{dir / ("t/" + std::string(250, 'p'))};
    giveToUnprivileged(dir.path());
    ASSERT_EQ(::chmod((t + "/locked-file").c_str(), 0), 0);
    ASSERT_EQ(::chmod((t + "/locked-folder").c_str(), 0), 0);

    const std::string results = dir / "r.kvs";
    std::string why;
    const auto seen = runUnprivileged(
        [&] {
            kv_options* o = options_new();
            add_root(o, t.c_str());
            std::string out = "status " + std::to_string(run_scan(o, results.c_str())) + "\n";
            kv_progress_snapshot snap{};
            progress(o, &snap);
            out += "unreadable " + std::to_string(snap.unreadable) + "\n";
            options_free(o);
            kv_results* r = open_results(results.c_str(), nullptr);
            if (r == nullptr) return out + "not opened\n";
            const std::string overview = text(scan_overview(r));
            const size_t at = overview.find("\"failed_paths\":");
            out += "overview " +
                   (at == std::string::npos ? overview : overview.substr(at, overview.find(',', at) - at)) + "\n";
            out += "groups " + std::to_string(r->header.duplicateGroups) + "\n";
            out += text(scan_skipped(r, "{}")) + "\n";
            out += text(scan_skipped(r, R"({"offset":1,"limit":1})")) + "\n";
            out += text(scan_skipped(r, R"({"offset":5})")) + "\n";
            close_results(r);
            return out;
        },
        why);
    if (!seen) GTEST_SKIP() << why;
    const std::string file = item("denied", t + "/locked-file", false);
    const std::string folder = item("denied", t + "/locked-folder", true);
    const std::string deep = item("too_long", tooLong, true);
    const std::string expected =
        "status 0\nunreadable 3\noverview \"failed_paths\":3\ngroups 1\n"
        "{\"items\":[" +
        file + "," + folder + "," + deep +
        "],\"total\":3,\"offset\":0}\n"
        "{\"items\":[" +
        folder +
        "],\"total\":3,\"offset\":1}\n"
        "{\"items\":[],\"total\":3,\"offset\":5}\n";
    EXPECT_EQ(*seen, expected);
}

// Results written before the list (and disk-space results) have none.
// Queries: text that is not one JSON object is "not valid JSON"; valid JSON
// whose "offset" or "limit" is no whole number of 0 or more (a number given
// as a string included) names the key instead, and is never read as a page.
TEST(LeftOut, FilesWithoutTheListAndBadQueries) {
    TempDir dir;
    ResultsFixture fixture;
    fixture.counters[8] = 4;  // failed_paths counted, but no list stored
    fixture.groups.push_back({filledDigest(0xAA), 10, {{"/r/a", 1, 0}, {"/r/b", 2, 0}}, 0});
    ResultsPtr r = openFixture(dir, fixture);
    ASSERT_NE(r, nullptr);
    const std::string notJson = "skipped-entries query is not valid JSON";
    const std::string offset = R"(skipped-entries query: "offset" must be a whole number of 0 or more)";
    const std::string limit = R"(skipped-entries query: "limit" must be a whole number of 0 or more)";
    struct Case {
        const char* query;
        std::string answer;  // empty: refused with `error`
        std::string error;
    } cases[] = {
        {"{}", R"({"items":[],"total":0,"offset":0})", ""},
        {R"({"limit":500,"offset":0})", R"({"items":[],"total":0,"offset":0})", ""},
        {R"({"offset":1e1,"limit":2.0})", R"({"items":[],"total":0,"offset":10})", ""},
        {R"({"offset":-0})", R"({"items":[],"total":0,"offset":0})", ""},
        {"", "", notJson},
        {"[]", "", notJson},
        {"{", "", notJson},
        {R"({"offset":1,"offset":2})", "", notJson},
        {R"({"offset":-1})", "", offset},
        {R"({"offset":1.5})", "", offset},
        {R"({"offset":"10"})", "", offset},
        {R"({"offset":null})", "", offset},
        {R"({"offset":true})", "", offset},
        {R"({"offset":1e30})", "", offset},
        {R"({"limit":"many"})", "", limit},
        {R"({"limit":-5,"offset":0})", "", limit},
        {R"({"limit":[1]})", "", limit},
    };
    for (const Case& c : cases) {
        const char* answer = scan_skipped(r.get(), c.query);
        if (c.answer.empty()) {
            EXPECT_EQ(answer, nullptr) << c.query;
            EXPECT_EQ(text(last_error(r.get())), c.error) << c.query;
        } else {
            EXPECT_EQ(text(answer), c.answer) << c.query;
        }
    }
    EXPECT_EQ(scan_skipped(nullptr, "{}"), nullptr);
    EXPECT_EQ(scan_skipped(r.get(), nullptr), nullptr);
}

}  // namespace
