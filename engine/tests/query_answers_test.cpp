// Byte-exact answers of every query over a small fixture, kept in
// tests/data/queries/ and reviewed as diffs.
#include "query_fixture.h"

#include <functional>

using namespace kelvaro::test;

namespace {

// Pairs one expected-answer file with a callback that asks one query of the open handle; the
// callback returns the export's raw C string, which text() turns into a std::string before it is
// compared or written.
struct Golden {
    const char* file;
    std::function<const char*(kv_results*)> ask;
};

// Both the update write and the comparison read build their path here, so they always address the
// same file under the test data directory.
std::string dataPath(const std::string& name) { return std::string(KELVARO_TEST_DATA_DIR) + "/queries/" + name; }

}  // namespace

// Every golden query runs on one shared handle in array order, so one query's answer could depend
// on what earlier queries left behind on that handle.
TEST(QueryAnswers, MatchTheExpectedFilesByteForByte) {
    TempDir dir;
    auto r = openFixture(dir, queryFixture());
    // Without a handle every query below would be asked of a null pointer, so the test stops here.
    ASSERT_TRUE(r);
    const Golden goldens[] = {
        {"overview.json", [](kv_results* h) { return scan_overview(h); }},
        {"group_rows_default.json", [](kv_results* h) { return group_rows(h, "{}"); }},
        {"group_rows_size_page_bulk.json",
         [](kv_results* h) { return group_rows(h, R"({"sort":"size","offset":1,"limit":1,"bulk":{"ext":".TXT"}})"); }},
        {"group_rows_keep_rules.json",
         [](kv_results* h) {
             // The text filter is sent with its surrounding spaces as written; the golden file
             // fixes how they are handled.
             return group_rows(h, R"({"filters":{"text":" jpg "},"keep":{"prefer_under":["/r/backup"]}})");
         }},
        {"plan_preview_default.json", [](kv_results* h) { return plan_preview(h, R"({"filters":{}})"); }},
        {"plan_preview_excluded.json",
         [](kv_results* h) {
             // Two exact paths are excluded and the breakdown is limited to one entry, so the file
             // also fixes how that limit is applied.
             return plan_preview(h, R"({"filters":{},"excluded":["/r/backup/a.jpg","/r/docs/copy.txt"],"limit":1})");
         }},
        {"plan_totals.json", [](kv_results* h) { return plan_totals(h, R"({"min_bytes":"300"})"); }},
        {"facets_location.json", [](kv_results* h) { return facet_query(h, "{}"); }},
        {"facets_type.json", [](kv_results* h) { return facet_query(h, R"({"by":"type"})"); }},
        {"facets_sets_by_name.json", [](kv_results* h) { return facet_query(h, R"({"kind":"sets","by":1})"); }},
        {"facets_overlaps.json",
         [](kv_results* h) { return facet_query(h, R"({"kind":"overlaps","filters":{"redundant_only":true}})"); }},
        {"sets_default.json", [](kv_results* h) { return set_query(h, "{}"); }},
        {"sets_by_count_filtered.json",
         [](kv_results* h) { return set_query(h, R"({"sort":"count","filters":{"under":"/r/p/y"}})"); }},
        {"set_detail.json", [](kv_results* h) { return identical_set_detail(h, 0); }},
        {"overlaps_default.json", [](kv_results* h) { return overlap_query(h, "{}"); }},
        {"protection_report.json", [](kv_results* h) { return protection_report(h); }},
    };
    // Only the presence of the variable is checked, so setting it to any value, even an empty one,
    // switches every golden from comparing to rewriting.
    const bool update = std::getenv("KELVARO_UPDATE_EXPECTED") != nullptr;
    for (const auto& g : goldens) {
        const std::string answer = text(g.ask(r.get()));
        if (update) {
            // Binary mode stops newline translation and one newline is appended; the continue
            // skips the comparison, so an update run passes without checking anything.
            std::ofstream(dataPath(g.file), std::ios::binary) << answer << '\n';
            continue;
        }
        std::string expected = readText(dataPath(g.file));
        // Only the single trailing newline added at 56 is dropped, so a file edited by hand to end
        // in two newlines no longer matches.
        if (!expected.empty() && expected.back() == '\n') expected.pop_back();
        // Streaming the file name shows which golden failed when several differ.
        EXPECT_EQ(answer, expected) << g.file;
    }
}

// A page of one group written out by hand from the row's documented keys:
// a clone pair counts once towards the savings, the oldest copy stays,
// times are in milliseconds, and the offset comes back as it was asked.
TEST(QueryAnswers, OneGroupPageAsDocumented) {
    TempDir dir;
    ResultsFixture f;
    // Copies y and z share clone id 1, so they count as one copy: savings are 7 × (2 stored copies
    // − 1) = 7, not 7 × 2; the second field of each copy comes back multiplied by 1000 in
    // "mtimes".
    f.groups.push_back({filledDigest(0x5A), 7, {{"/r/x/a", 1, 0}, {"/r/y/a", 2, 1}, {"/r/z/a", 3, 1}}, 1});
    auto r = openFixture(dir, f);
    ASSERT_TRUE(r);
    std::string hash;
    // The expected hash is the 32-byte digest filled with 0x5A written as 64 lowercase hex digits.
    for (int i = 0; i < 32; ++i) hash += "5a";
    const struct {
        const char* query;
        std::string expected;
    } cases[] = {
        {R"({"bulk":{}})",
         R"({"rows":[{"hash":")" + hash +
             R"(","count":3,"size":7,"savings":7,"files":["/r/x/a","/r/y/a","/r/z/a"],"mtimes":[1000,2000,3000],)"
             R"("keeper":"/r/x/a","locked":[false,false,false],"targets":[false,true,true],"clones":[0,1,1],)"
             R"("linked":[false,false,false],"bulk":true}],"total":1,"offset":0})"},
        {R"({"offset":3,"limit":1})", R"({"rows":[],"total":1,"offset":3})"},
    };
    // The second case asks offset 3 of a single group: no rows, the total still 1, and the offset
    // echoed unchanged.
    for (const auto& c : cases) EXPECT_EQ(text(group_rows(r.get(), c.query)), c.expected) << c.query;
}
