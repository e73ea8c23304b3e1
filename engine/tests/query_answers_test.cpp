// Byte-exact answers of every query over a small fixture, kept in
// tests/data/queries/ and reviewed as diffs.
#include "query_fixture.h"

#include <functional>

using namespace kelvaro::test;

namespace {

struct Golden {
    const char* file;
    std::function<const char*(kv_results*)> ask;
};

std::string dataPath(const std::string& name) { return std::string(KELVARO_TEST_DATA_DIR) + "/queries/" + name; }

}  // namespace

TEST(QueryAnswers, MatchTheExpectedFilesByteForByte) {
    TempDir dir;
    auto r = openFixture(dir, queryFixture());
    ASSERT_TRUE(r);
    const Golden goldens[] = {
        {"overview.json", [](kv_results* h) { return scan_overview(h); }},
        {"group_rows_default.json", [](kv_results* h) { return group_rows(h, "{}"); }},
        {"group_rows_size_page_bulk.json",
         [](kv_results* h) { return group_rows(h, R"({"sort":"size","offset":1,"limit":1,"bulk":{"ext":".TXT"}})"); }},
        {"group_rows_keep_rules.json",
         [](kv_results* h) {
             return group_rows(h, R"({"filters":{"text":" jpg "},"keep":{"prefer_under":["/r/backup"]}})");
         }},
        {"plan_preview_default.json", [](kv_results* h) { return plan_preview(h, R"({"filters":{}})"); }},
        {"plan_preview_excluded.json",
         [](kv_results* h) {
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
    const bool update = std::getenv("KELVARO_UPDATE_EXPECTED") != nullptr;
    for (const auto& g : goldens) {
        const std::string answer = text(g.ask(r.get()));
        if (update) {
            std::ofstream(dataPath(g.file), std::ios::binary) << answer << '\n';
            continue;
        }
        std::string expected = readText(dataPath(g.file));
        if (!expected.empty() && expected.back() == '\n') expected.pop_back();
        EXPECT_EQ(answer, expected) << g.file;
    }
}
