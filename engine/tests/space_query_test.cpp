// The disk-space queries over a small results file: byte-exact answers, the
// error texts, the strict query rules and a fuzz run of every query export.
#include "support/space_results.h"
#include "support/temp_tree.h"

#include "store/removed_paths.h"
#include "store/results_handle.h"
#include "store/results_writer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace kelvaro::test {
namespace {

// A scan of /fixture: a few folders and files of every kind, one folder
// whose name is not valid UTF-8, skipped entries of three reasons.
SpaceFixture smallFixture() {
    SpaceFixture f;
    // Eight folders, so id 8 is the first id past the end, which the error tests rely on.
    // /fixture/media/raw carries extra fields and is also listed among the skips below.
    f.folders = {{"/fixture"},
                 {"/fixture/docs"},
                 {"/fixture/media"},
                 {"/fixture/media/raw", 1, true},
                 {"/fixture/proj"},
                 {"/fixture/proj/node_modules"},
                 {"/fixture/proj/target"},
                 {"/fixture/bad\xFFname"}};
    // /fixture/dl.part, at 2,000,000 bytes, is the only file above a million. The fourth values
    // include zero, a negative and a large one, so answers must handle each.
    f.files = {{"/fixture/big.iso", 49000, 50000, 1000},
               {"/fixture/docs/a.pdf", 8000, 8192, 1700000000},
               {"/fixture/docs/b.txt", 10, 4096, 0},
               {"/fixture/media/clip.mp4", 30000, 30000, -5},
               {"/fixture/media/raw/x.png", 100, 4096, 1},
               {"/fixture/media/raw/y.png", 100, 4096, 1},
               {"/fixture/proj/Cargo.toml", 50, 4096, 1},
               {"/fixture/proj/target/out.o", 20000, 20000, 1},
               {"/fixture/proj/node_modules/m.js", 10, 4096, 1, 2},
               {"/fixture/bad\xFFname/f\xFE.dat", 5, 4096, 1},
               {"/fixture/dl.part", 2000000, 2000000, 1},
               {"/fixture/media/raw/y2.png", 1, 4096, 1, 2, true}};
    // Two of the four skips sit under /fixture/docs, which skipped_docs.json narrows further by
    // reason.
    f.skips = {{"/fixture/docs/secret", 1, false},
               {"/fixture/media/raw", 3, true},
               {"/fixture/other", 4, true},
               {"/fixture/docs/a-key", 6, false}};
    // Counters and volume figures are fixed so the overview stays byte-exact. The volume values
    // keep available below free and free below total.
    f.excluded = 2;
    f.errors = 3;
    f.mount = "/";
    f.volumeTotal = 1000000000;
    f.volumeFree = 400000000;
    f.volumeAvailable = 350000000;
    return f;
}

class SpaceQueries : public ::testing::Test {
protected:
    void SetUp() override {
        m_path = m_dir / "space.kvs";
        // Each test gets a fresh results file written into its own TempDir and opened with
        // /fixture as the only root, so one test's removals or last error never reach another.
        // ASSERT in SetUp skips the test body when writing or opening fails.
        ASSERT_TRUE(writeSpaceResults(smallFixture(), m_path));
        m_results = openSpaceResults(m_path, "[\"/fixture\"]");
        ASSERT_NE(m_results, nullptr);
    }
    // Google Test runs TearDown even after a SetUp assertion failed, so this can receive the
    // initial nullptr.
    void TearDown() override { close_results(m_results); }

    // last_error may return null. Mapping that to an empty string lets it be streamed into failure
    // messages and compared with EXPECT_EQ.
    std::string error() const {
        const char* text = last_error(m_results);
        return text ? text : "";
    }

    TempDir m_dir;
    std::string m_path;
    kv_results* m_results = nullptr;
};

// Pairs a file name under the test data's space folder with the query whose answer must match it.
struct AnswerCase {
    const char* file;
    std::function<const char*(kv_results*)> call;
};

TEST_F(SpaceQueries, AnswersAreByteExact) {
    // Each entry exercises options. Nesting uses depth, nested_limit and limit; paging uses
    // offset. Other entries use a trailing slash on path, type groups with one row each, a numeric
    // by with a size-group name and node as a string, and largest narrowed by type under node 5.
    // The rest cover largest folders, skipped entries filtered by path and reason or paged, and
    // suggestions with a fixed now so the answer does not depend on the current time.
    const std::vector<AnswerCase> cases = {
        {"overview.json", [](kv_results* r) { return space_overview(r); }},
        {"children_root.json", [](kv_results* r) { return space_children(r, "{}"); }},
        {"children_nested.json",
         [](kv_results* r) { return space_children(r, R"({"depth":3,"nested_limit":2,"limit":3})"); }},
        {"children_offset.json", [](kv_results* r) { return space_children(r, R"({"offset":2,"limit":2})"); }},
        {"children_media.json", [](kv_results* r) { return space_children(r, R"({"path":"/fixture/media/"})"); }},
        {"children_type.json", [](kv_results* r) { return space_children(r, R"({"by":"type","per_group":1})"); }},
        {"children_size.json",
         [](kv_results* r) { return space_children(r, R"({"by":2,"group":"1m_10m","node":"0"})"); }},
        {"largest_files.json", [](kv_results* r) { return space_largest(r, R"({"limit":3})"); }},
        {"largest_code.json", [](kv_results* r) { return space_largest(r, R"({"type":"code","node":5})"); }},
        {"largest_folders.json", [](kv_results* r) { return space_largest(r, R"({"kind":"folders"})"); }},
        {"skipped_all.json", [](kv_results* r) { return space_skipped(r, "{}"); }},
        {"skipped_docs.json",
         [](kv_results* r) { return space_skipped(r, R"({"path":"/fixture/docs","reason":"denied"})"); }},
        {"skipped_offset.json", [](kv_results* r) { return space_skipped(r, R"({"offset":3,"limit":1})"); }},
        {"suggestions.json",
         [](kv_results* r) { return space_suggestions(r, R"({"now":100000000,"stale_min_bytes":20000})"); }},
    };
    // With KELVARO_UPDATE_EXPECTED set, the loop rewrites every expected file from the current
    // answers instead of comparing. After an intended change in output, all files are regenerated
    // in one run.
    const bool update = std::getenv("KELVARO_UPDATE_EXPECTED") != nullptr;
    for (const AnswerCase& c : cases) {
        const char* answer = c.call(m_results);
        // A null answer means the query failed. The handle's last error is printed to show why,
        // and ASSERT ends the test at the first failing query.
        ASSERT_NE(answer, nullptr) << c.file << ": " << error();
        // The answer is copied through withoutTimes at once. The same transformed text is written
        // in update mode and compared otherwise, so stored and compared forms agree.
        const std::string text = withoutTimes(answer);
        if (update) {
            // Writes with a trailing newline. KELVARO_TEST_DATA_DIR is a string macro that must be
            // defined at compile time.
            std::ofstream(std::string(KELVARO_TEST_DATA_DIR) + "/space/" + c.file) << text << "\n";
            continue;
        }
        EXPECT_EQ(text, expectedSpaceAnswer(c.file)) << c.file;
    }
}

TEST_F(SpaceQueries, TargetsResolveByNodeOrPath) {
    struct Case {
        const char* query;
        const char* nodeFragment;  // the start of the answer's "node" row
    };
    // {} targets the first root, id 0, and repeated trailing slashes are dropped. A null node
    // falls back to path, and a valid node wins over a path that does not exist. The folder whose
    // name is not valid UTF-8 is found when its bad byte is spelled as U+FFFD, giving id 1.
    const Case cases[] = {
        {"{}", R"({"node":{"kind":"dir","id":0,)"},
        {R"({"path":"/fixture///"})", R"({"node":{"kind":"dir","id":0,)"},
        {R"({"node":null,"path":"/fixture/docs"})", R"({"node":{"kind":"dir","id":2,)"},
        {R"({"node":2,"path":"/nowhere"})", R"({"node":{"kind":"dir","id":2,)"},
        {R"({"path":"/fixture/bad\uFFFDname"})", R"({"node":{"kind":"dir","id":1,)"},
    };
    for (const Case& c : cases) {
        const char* answer = space_children(m_results, c.query);
        ASSERT_NE(answer, nullptr) << c.query << ": " << error();
        // Only the prefix up to the node's id is compared, so sizes and later fields of the row
        // can change without affecting this test.
        EXPECT_EQ(std::string(answer).substr(0, std::string(c.nodeFragment).size()), c.nodeFragment) << c.query;
    }
}

TEST_F(SpaceQueries, ErrorsUseTheirTexts) {
    // One text covers every failed lookup, whatever the cause: a file path, an id past the last
    // folder, a path outside the roots, a relative path, or 4294967295, the largest 32-bit id.
    const std::string notFound = "that folder is not in these results (or was removed)";
    struct Case {
        std::function<const char*(kv_results*)> call;
        std::string error;
    };
    // Parse failures name the query kind. A non-object, truncated JSON, an unknown reason and a
    // negative limit all count as invalid JSON. history takes a bare path and rejects relative and
    // empty ones. The item list is checked before the callback, since {"itemz":[]} with no
    // callback still reports the list error.
    const std::vector<Case> cases = {
        {[](kv_results* r) { return space_children(r, R"({"path":"/fixture/big.iso"})"); }, notFound},
        {[](kv_results* r) { return space_children(r, R"({"node":8})"); }, notFound},
        {[](kv_results* r) { return space_children(r, R"({"path":"/elsewhere"})"); }, notFound},
        {[](kv_results* r) { return space_largest(r, R"({"node":99})"); }, notFound},
        {[](kv_results* r) { return space_skipped(r, R"({"path":"relative"})"); }, notFound},
        {[](kv_results* r) { return space_suggestions(r, R"({"node":4294967295})"); }, notFound},
        {[](kv_results* r) { return space_children(r, "[]"); }, "disk-space query is not valid JSON"},
        {[](kv_results* r) { return space_largest(r, "{"); }, "largest-items query is not valid JSON"},
        {[](kv_results* r) { return space_skipped(r, R"({"reason":"lost"})"); },
         "skipped-entries query is not valid JSON"},
        {[](kv_results* r) { return space_suggestions(r, R"({"limit":-1})"); }, "suggestion query is not valid JSON"},
        {[](kv_results* r) { return space_history(r, "relative/path"); },
         "history folder \"relative/path\" is not an absolute path"},
        {[](kv_results* r) { return space_history(r, ""); }, "history folder \"\" is not an absolute path"},
        {[](kv_results* r) { return space_trash_items(r, R"({"items":[]})", nullptr, nullptr); },
         "no Trash callback was provided"},
        {[](kv_results* r) { return space_trash_items(r, R"({"itemz":[]})", nullptr, nullptr); },
         "item list is not valid JSON"},
    };
    for (const Case& c : cases) {
        // Each failing call must return null and leave exactly this text as the handle's last
        // error.
        EXPECT_EQ(c.call(m_results), nullptr) << c.error;
        EXPECT_EQ(error(), c.error);
    }
    // NULL arguments return NULL and leave the last error as it was.
    EXPECT_EQ(space_children(m_results, nullptr), nullptr);
    EXPECT_EQ(space_history(m_results, nullptr), nullptr);
    // cases.back() is the itemz case, so the error must still read its item-list text.
    EXPECT_EQ(error(), cases.back().error);
    // A null handle also yields null, and there is no handle to read an error from.
    EXPECT_EQ(space_overview(nullptr), nullptr);
    EXPECT_EQ(space_children(nullptr, "{}"), nullptr);
}

TEST(SpaceQueriesOnDuplicateResults, EveryQuerySaysItIsNotADiskSpaceScan) {
    TempDir dir;
    const std::string path = dir / "last.kvs";
    // The general writer with default input produces a file that open_results accepts but that
    // holds no disk-space data. Every space query, history included, must refuse it with one text.
    ASSERT_EQ(engine::writeResultsFile(path, engine::ResultsWriterInput{}), engine::EngineError::None);
    kv_results* results = open_results(path.c_str(), "[]");
    ASSERT_NE(results, nullptr);
    const std::vector<std::function<const char*()>> calls = {
        [&] { return space_overview(results); },          [&] { return space_children(results, "{}"); },
        [&] { return space_largest(results, "{}"); },     [&] { return space_skipped(results, "{}"); },
        [&] { return space_suggestions(results, "{}"); }, [&] { return space_history(results, dir.path().c_str()); },
    };
    for (const auto& call : calls) {
        EXPECT_EQ(call(), nullptr);
        // The text is checked after each call, so each query must set it itself rather than lean
        // on an earlier call.
        EXPECT_STREQ(last_error(results), "these results are not a disk-space scan");
    }
    close_results(results);
}

// The query rules shared by every disk-space query: a key twice, a wrong
// type, an integer out of its field's range fail; numbers and enumerations
// may come as strings; null means absent for the optional keys.
TEST_F(SpaceQueries, StrictQueryRules) {
    // accepted says whether the query must yield an answer. Unknown keys are ignored however
    // deeply nested, but a duplicate key fails even inside such an unknown value. Trailing text
    // and a top-level string also fail, and skipped's reason takes the number 7 as well as a name.
    struct Case {
        const char* export_;
        const char* query;
        bool accepted;
    };
    // by 3 is out of range while 1 and 2 pass, and depth stops at 255. 2.0 and 1e1 count as
    // integers but 2.5 does not. 18446744073709551616 is 2^64, one past unsigned 64-bit, and node
    // and stale_days stop at 4294967295, so 4294967296 fails. now is signed 64-bit, so 2^63 fails
    // while -9223372036854775808 as a string passes. largest's type takes "6" but not "7".
    const Case cases[] = {
        {"children", R"({"limit":1,"limit":2})", false},
        {"children", R"({"by":"folders"})", false},
        {"children", R"({"by":3})", false},
        {"children", R"({"by":"1"})", true},
        {"children", R"({"depth":256})", false},
        {"children", R"({"depth":"255"})", true},
        {"children", R"({"depth":2.5})", false},
        {"children", R"({"depth":2.0})", true},
        {"children", R"({"limit":1e1})", true},
        {"children", R"({"limit":18446744073709551616})", false},
        {"children", R"({"limit":"12"})", true},
        {"children", R"({"limit":true})", false},
        {"children", R"({"node":4294967296})", false},
        {"children", R"({"node":null,"path":null,"group":null})", true},
        {"children", R"({"path":5})", false},
        {"children", R"({"unknown":{"deep":[1,2,{"x":null}]}})", true},
        {"children", R"({"a":{"k":1,"k":2}})", false},
        {"children", R"({} x)", false},
        {"children", R"("text")", false},
        {"largest", R"({"kind":"folders","type":null})", true},
        {"largest", R"({"kind":2})", false},
        {"largest", R"({"type":"7"})", false},
        {"largest", R"({"type":"6"})", true},
        {"skipped", R"({"reason":7})", true},
        {"skipped", R"({"reason":"credentials","offset":"1"})", true},
        {"skipped", R"({"offset":-1})", false},
        {"suggestions", R"({"now":-5,"stale_days":"0"})", true},
        {"suggestions", R"({"stale_days":4294967296})", false},
        {"suggestions", R"({"now":9223372036854775808})", false},
        {"suggestions", R"({"now":"-9223372036854775808"})", true},
        {"suggestions", R"({"now":null,"node":null})", true},
    };
    for (const Case& c : cases) {
        const std::string which = c.export_;
        // Dispatches on the export name. Any name other than the first three goes to
        // space_suggestions.
        const char* answer = which == "children"  ? space_children(m_results, c.query)
                             : which == "largest" ? space_largest(m_results, c.query)
                             : which == "skipped" ? space_skipped(m_results, c.query)
                                                  : space_suggestions(m_results, c.query);
        // Acceptance is read from the answer alone. Non-null means the query passed the rules, and
        // the last error is printed when the expectation fails.
        EXPECT_EQ(answer != nullptr, c.accepted) << which << " " << c.query << ": " << error();
    }
}

// A folder that is mostly one subfolder is left out in favour of it: the
// share of the largest subfolder is a ratio in double precision, which for
// petabyte sizes rounds differently from comparing against 0.9 × bytes.
TEST(SpaceLargestFolders, MostlyOneSubfolderIsLeftOut) {
    struct Case {
        uint64_t own;  // bytes of the folder's own file
        uint64_t sub;  // bytes of its single subfolder
        bool listed;
    };
    // The share is sub / (own + sub). 95/100 = 0.95 and 9/10 = 0.9 leave /r/a out, so the cut is
    // at 0.9 inclusive, while 8/10 = 0.8 keeps it. The last pair totals 2595245755087869 bytes,
    // where the double ratio lands below 0.9 and /r/a is listed.
    const Case cases[] = {
        {5, 95, false},
        {1, 9, false},  // exactly 0.9
        {2, 8, true},
        {2595245755087869ull - 2335721179579082ull, 2335721179579082ull, true},  // ratio rounds below 0.9
    };
    for (const Case& c : cases) {
        TempDir dir;
        SpaceFixture f;
        f.folders = {{"/r"}, {"/r/a"}, {"/r/a/b"}};
        // /r/a holds one file of c.own bytes and /r/a/b one of c.sub bytes. No other file exists,
        // so the share depends only on these two.
        f.files = {{"/r/a/own", 1, c.own, 1}, {"/r/a/b/sub", 1, c.sub, 1}};
        const std::string path = dir / "space.kvs";
        ASSERT_TRUE(writeSpaceResults(f, path));
        kv_results* results = openSpaceResults(path, "[\"/r\"]");
        ASSERT_NE(results, nullptr);
        const char* answer = space_largest(results, R"({"kind":"folders"})");
        ASSERT_NE(answer, nullptr);
        const std::string text = answer;
        // The closing quote and comma keep the /r/a pattern from matching the /r/a/b row.
        EXPECT_EQ(text.find(R"("path":"/r/a",)") != std::string::npos, c.listed) << c.own << " " << c.sub;
        // /r/a/b has no subfolder, so it is listed in every case.
        EXPECT_NE(text.find(R"("path":"/r/a/b",)"), std::string::npos) << c.own << " " << c.sub;
        // /r holds nothing but /r/a, a share of 1, so it is always left out.
        EXPECT_EQ(text.find(R"("path":"/r",)"), std::string::npos);
        close_results(results);
    }
}

// The largest files of the whole scan come from the recorded list of the
// 1,000 largest while it still yields the limit after removals, and from a
// walk of every file once removals emptied too much of it.
TEST(SpaceLargestFiles, RemovalsFallBackToAWalkOfEveryFile) {
    TempDir dir;
    SpaceFixture f;
    f.folders = {{"/r"}, {"/s"}};  // two roots: the whole scan is the target
    // With bytes i × 4096 for i from 1 to 1,100, there are more files than the recorded list of
    // 1,000 holds, and the largest 200 are f1100 down to f901.
    constexpr uint64_t kFiles = 1100;
    for (uint64_t i = 1; i <= kFiles; ++i) f.files.push_back({"/r/f" + std::to_string(i), 1, i * 4096, 1});
    const std::string path = dir / "space.kvs";
    ASSERT_TRUE(writeSpaceResults(f, path));
    kv_results* results = openSpaceResults(path, R"(["/r","/s"])");
    ASSERT_NE(results, nullptr);
    auto largestBytes = [&] {
        std::vector<uint64_t> bytes;
        const char* answer = space_largest(results, R"({"limit":200})");
        EXPECT_NE(answer, nullptr);
        // On a null answer no sizes are returned, so expectRun fails on the count instead of
        // parsing null.
        if (!answer) return bytes;
        const nlohmann::json parsed = nlohmann::json::parse(answer);
        for (const auto& item : parsed["items"]) bytes.push_back(item["bytes"]);
        return bytes;
    };
    // Expects exactly 200 sizes falling by one 4096-byte step, starting from largest × 4096.
    auto expectRun = [](const std::vector<uint64_t>& bytes, uint64_t largest) {
        ASSERT_EQ(bytes.size(), 200u);
        for (size_t i = 0; i < bytes.size(); ++i) EXPECT_EQ(bytes[i], (largest - i) * 4096) << i;
    };
    expectRun(largestBytes(), kFiles);
    // Remove the largest file, then the 900 largest.
    std::vector<std::string> removed;
    // Collects f1100 down to f201, the 900 largest.
    for (uint64_t i = kFiles; i > kFiles - 900; --i) removed.push_back("/r/f" + std::to_string(i));
    std::vector<std::string_view> first(removed.begin(), removed.begin() + 1);
    // Removing only f1100 leaves 999 recorded entries, more than the 200 asked, so the answer
    // starts at f1099.
    ASSERT_TRUE(engine::saveRemovedPaths(results->removed, first.data(), first.size()));
    expectRun(largestBytes(), kFiles - 1);
    std::vector<std::string_view> all(removed.begin(), removed.end());
    // This saves all 900 paths, f1100 among them. Only 100 recorded entries survive, fewer than
    // 200, so the answer must come from walking every file. The 200 left, f200 down to f1, form
    // the whole run.
    ASSERT_TRUE(engine::saveRemovedPaths(results->removed, all.data(), all.size()));
    expectRun(largestBytes(), kFiles - 900);
    close_results(results);
}

// Nesting in the folder listing: depth clamped to 1..3, the nested limit to
// 60, and one budget of 3,000 nested rows per answer spent depth first.
TEST(SpaceChildrenNesting, ClampsAndBudget) {
    TempDir dir;
    SpaceFixture f;
    // /r gets 301 children. One is /r/wide, with 70 empty subfolders and the only file. The other
    // 300 are d1000 to d1299, each a chain d/e/f with no files.
    f.folders = {{"/r"}, {"/r/wide"}};
    for (int i = 0; i < 70; ++i) f.folders.push_back({"/r/wide/w" + std::to_string(i)});
    f.files.push_back({"/r/wide/blob", 1, 4096, 1});  // the largest child of /r
    for (int i = 0; i < 300; ++i) {
        const std::string d = "/r/d" + std::to_string(1000 + i);
        f.folders.push_back({d});
        f.folders.push_back({d + "/e"});
        f.folders.push_back({d + "/e/f"});
    }
    const std::string path = dir / "space.kvs";
    ASSERT_TRUE(writeSpaceResults(f, path));
    kv_results* results = openSpaceResults(path, R"(["/r"])");
    ASSERT_NE(results, nullptr);
    auto children = [&](const std::string& query) {
        const char* answer = space_children(results, query.c_str());
        EXPECT_NE(answer, nullptr) << query;
        return answer ? nlohmann::json::parse(answer) : nlohmann::json();
    };
    // Rows carrying children anywhere in the answer.
    std::function<size_t(const nlohmann::json&)> nested = [&](const nlohmann::json& rows) {
        size_t count = 0;
        for (const auto& row : rows) {
            // Every row showing children must also show children_rest, and the reverse.
            EXPECT_EQ(row.contains("children"), row.contains("children_rest"));
            // A row with children counts itself plus every row with children below it.
            if (row.contains("children")) count += 1 + nested(row["children"]);
        }
        return count;
    };
    struct Case {
        const char* query;
        size_t rowsWithChildren;
    };
    // Depth 0 is clamped to 1, and depth 1 nests nothing, so both give 0. At depth 3, 250 equals
    // the 3,000-row budget divided by nested_limit 12. Depth 9 is clamped to 3, so it gives the
    // same count.
    const Case cases[] = {
        {R"({"path":"/r","depth":0,"limit":500})", 0},
        {R"({"path":"/r","depth":1,"limit":500})", 0},
        {R"({"path":"/r","depth":2,"limit":500})", 188},  // 187 × 16 and one row of 8
        {R"({"path":"/r","depth":3,"limit":500,"nested_limit":12})", 250},
        {R"({"path":"/r","depth":9,"limit":500,"nested_limit":12})", 250},
    };
    for (const Case& c : cases) {
        const nlohmann::json answer = children(c.query);
        EXPECT_EQ(nested(answer["groups"][0]["items"]), c.rowsWithChildren) << c.query;
    }
    // Listing /r/wide itself returns all 71 children as top-level rows.
    const nlohmann::json wide = children(R"({"path":"/r/wide","depth":2,"nested_limit":100})");
    EXPECT_EQ(wide["groups"][0]["items"].size(), 71u);  // 70 folders and the blob
    // /r/wide comes first because its blob makes it the only child of /r with bytes, and limit 1
    // keeps just that row.
    const nlohmann::json top = children(R"({"path":"/r","depth":2,"nested_limit":100,"limit":1})");
    const nlohmann::json& first = top["groups"][0]["items"][0];
    ASSERT_EQ(first["path"], "/r/wide");
    // nested_limit 100 is clamped to 60, leaving 71 − 60 = 11 for children_rest.
    EXPECT_EQ(first["children"].size(), 60u);
    EXPECT_EQ(first["children_rest"]["count"], 11);
    // The 300 d folders beyond the limit of 1 are reported as the group's rest.
    EXPECT_EQ(top["groups"][0]["rest"]["count"], 300);
    close_results(results);
}

// Type and size groups: the per-group cap of 200, offsets inside a group,
// and a group filter that matches nothing.
TEST(SpaceChildrenGroups, CapsOffsetsAndFilters) {
    TempDir dir;
    SpaceFixture f;
    f.folders = {{"/r"}};
    // 250 .c files of one type, sized i × 4096 so their order is fixed.
    for (uint64_t i = 1; i <= 250; ++i) f.files.push_back({"/r/f" + std::to_string(i) + ".c", 1, i * 4096, 1});
    const std::string path = dir / "space.kvs";
    ASSERT_TRUE(writeSpaceResults(f, path));
    kv_results* results = openSpaceResults(path, R"(["/r"])");
    ASSERT_NE(results, nullptr);
    struct Case {
        const char* query;
        size_t groups;
        size_t items;
        uint64_t restCount;
    };
    // per_group 1000 is capped at 200, leaving 50 in rest, and per_group 0 shows none with all 250
    // in rest. Offset 240 returns the last 10 with nothing after, and an offset past the end still
    // returns the group, empty. A size or type filter that matches no file returns no groups.
    const Case cases[] = {
        {R"({"by":"type","per_group":1000})", 1, 200, 50}, {R"({"by":"type","per_group":0})", 1, 0, 250},
        {R"({"by":"type","offset":240})", 1, 10, 0},       {R"({"by":"type","offset":100000})", 1, 0, 0},
        {R"({"by":"size","group":"over_1g"})", 0, 0, 0},   {R"({"by":"type","group":"media"})", 0, 0, 0},
    };
    for (const Case& c : cases) {
        const char* answer = space_children(results, c.query);
        ASSERT_NE(answer, nullptr) << c.query;
        const nlohmann::json groups = nlohmann::json::parse(answer)["groups"];
        ASSERT_EQ(groups.size(), c.groups) << c.query;
        if (c.groups == 0) continue;
        // files counts the whole group, regardless of paging and caps.
        EXPECT_EQ(groups[0]["files"], 250) << c.query;
        EXPECT_EQ(groups[0]["items"].size(), c.items) << c.query;
        EXPECT_EQ(groups[0]["rest"]["count"], c.restCount) << c.query;
    }
    close_results(results);
}

// Random bytes, truncations and splices of valid queries: every export either
// answers or fails with a last error, and never reads outside its buffers
// (this test runs under AddressSanitizer in CI).
TEST_F(SpaceQueries, FuzzedQueriesNeverBreakTheHandle) {
    // Seeds cover every export's keys, including one for trash_items. Each query goes to all five
    // exports, so most calls also see keys meant for another export.
    const std::vector<std::string> seeds = {
        R"({"node":1,"by":"type","per_group":3,"offset":1})",
        R"({"path":"/fixture/media","depth":3,"nested_limit":60})",
        R"({"kind":"folders","limit":200,"type":"code"})",
        R"({"reason":"denied","offset":0,"limit":500})",
        R"({"limit":5,"stale_days":1,"stale_min_bytes":1,"now":99999999999})",
        R"({"items":[{"kind":"file","id":3},{"kind":"dir","id":99}]})",
    };
    // Edits draw from JSON punctuation, digits, exponent signs, letters of the literals and two
    // bytes outside ASCII, so mutations stay close to valid JSON.
    const std::string alphabet = "{}[]\":,0123456789-.eE \\ntrufalsenulxyz\xFF\xC3";
    // A fixed seed makes the 3,000 rounds identical on every run, so a failing query can be
    // reproduced.
    std::mt19937_64 random(2024);
    for (int round = 0; round < 3000; ++round) {
        std::string query = seeds[random() % seeds.size()];
        // One to four edits per round: replace a byte, erase up to three, insert one, or cut the
        // query at a random point. The loop stops once the query is empty, because random() % 0
        // would be undefined.
        const int edits = 1 + static_cast<int>(random() % 4);
        for (int e = 0; e < edits && !query.empty(); ++e) {
            const size_t at = random() % query.size();
            switch (random() % 4) {
            case 0: query[at] = alphabet[random() % alphabet.size()]; break;
            case 1: query.erase(at, 1 + random() % 3); break;
            case 2: query.insert(at, 1, alphabet[random() % alphabet.size()]); break;
            default: query = query.substr(0, at); break;
            }
        }
        // Each answer is checked before the next call replaces it.
        const std::vector<std::function<const char*()>> calls = {
            [&] { return space_children(m_results, query.c_str()); },
            [&] { return space_largest(m_results, query.c_str()); },
            [&] { return space_skipped(m_results, query.c_str()); },
            [&] { return space_suggestions(m_results, query.c_str()); },
            [&] { return space_trash_items(m_results, query.c_str(), nullptr, nullptr); },
        };
        for (const auto& call : calls) {
            const char* answer = call();
            if (answer == nullptr) {
                // A failing call must still leave a last error to read.
                ASSERT_NE(last_error(m_results), nullptr) << query;
                continue;
            }
            const std::string text(answer);
            // An accepted answer must read as one JSON object, starting with { and ending with }.
            ASSERT_TRUE(text.front() == '{' && text.back() == '}') << query;
        }
    }
    // After all the malformed input, the handle must still answer a normal query.
    EXPECT_NE(space_overview(m_results), nullptr);
}

}  // namespace
}  // namespace kelvaro::test
