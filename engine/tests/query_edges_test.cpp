// The edge cases of the query family, each over a fixture built to show it:
// page limits and clamping, keepers beyond the listed copies, clone twins,
// locked and excluded copies in plans, the plan's breakdown by root, facet
// keys and their order, set and pair filters, and orders recomputed after a
// removal.
#include "json/json_writer.h"
#include "query_fixture.h"
#include "queries/facets.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>

using namespace kelvaro::test;

namespace {

// Each search resumes one byte past the previous match, so overlapping matches count; "aaa" holds
// "aa" twice.
size_t occurrences(const std::string& haystack, const std::string& needle) {
    size_t n = 0;
    for (size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1)) ++n;
    return n;
}

// Elements of the first flat array written under `key` (strings must hold no comma).
size_t arrayLength(const std::string& answer, const std::string& key) {
    // Returns SIZE_MAX when the key is absent, so a missing array never equals an expected length.
    const size_t open = answer.find("\"" + key + "\":[");
    if (open == std::string::npos) return SIZE_MAX;
    // Skips the opening quote, the key, the closing quote, the colon and the bracket to land on
    // the first element.
    const size_t from = open + key.size() + 4;
    // Only the first ']' is searched for, so an array nested inside the elements would be cut
    // short.
    const size_t close = answer.find(']', from);
    if (close == from) return 0;
    // The comma count plus one gives the length: ["a","b"] has one comma and two elements.
    return occurrences(answer.substr(from, close - from), ",") + 1;
}

// The "index" values of a set page, in order.
std::vector<int> setOrder(const std::string& answer) {
    std::vector<int> out;
    // Nine bytes skip the literal {"index": so atoi reads the number that follows.
    for (size_t at = answer.find("{\"index\":"); at != std::string::npos; at = answer.find("{\"index\":", at + 1))
        out.push_back(std::atoi(answer.c_str() + at + 9));
    return out;
}

// The first byte of each "hash" of a group page, as two hex digits.
std::vector<std::string> groupOrder(const std::string& answer) {
    std::vector<std::string> out;
    // Eight bytes skip "hash":" and the next two hex digits are the digest's first byte.
    for (size_t at = answer.find("\"hash\":\""); at != std::string::npos; at = answer.find("\"hash\":\"", at + 1))
        out.push_back(answer.substr(at + 8, 2));
    return out;
}

// The 64 hex digits of filledDigest(b).
std::string hexFilled(uint8_t b) {
    // "%02x" writes lowercase, matching the hashes in the answers; 32 repeats give the 64 digits
    // of a 32-byte digest.
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02x", b);
    std::string out;
    for (int i = 0; i < 32; ++i) out += pair;
    return out;
}

// Zero padding keeps text order equal to numeric order: numbered("n", 7) is "n007", and a width of
// 2 gives "c05".
std::string numbered(const char* prefix, int n, int width = 3) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%0*d", width, n);
    return std::string(prefix) + digits;
}

}  // namespace

// The overview's reclaimable total is the sum over sets of bytes × (count − 1), capped at the
// largest 64-bit value.
TEST(QueryEdges, OverviewSumsSetsAndSaturates) {
    struct Case {
        const char* name;
        uint64_t flags;
        std::vector<FixtureSet> sets;
        // Only the tail of each overview is compared, so fields before it are free to vary.
        const char* tail;
    } cases[] = {
        {"no folder analysis",
         0,
         {},
         R"("has_directories":false,"dirs_analyzed":0,"dirs_incomplete":0,"identical_sets":0,"overlaps":0,"redundant_pairs":0,"reclaimable":0})"},
        {"3 × 10 and 2 × 5, an empty set adds nothing",
         1,
         {{filledDigest(1), 1, 10, {{"/s/a"}, {"/s/b"}, {"/s/c"}}},
          {filledDigest(2), 1, 5, {{"/t/a"}, {"/t/b"}}},
          {filledDigest(3), 1, 7, {}}},
         R"("identical_sets":3,"overlaps":0,"redundant_pairs":0,"reclaimable":25})"},
        {"products and the sum saturate",
         1,
         {{filledDigest(1), 1, UINT64_MAX / 2 + 1, {{"/s/a"}, {"/s/b"}, {"/s/c"}}},
          {filledDigest(2), 1, 1, {{"/t/a"}, {"/t/b"}}}},
         R"("reclaimable":18446744073709551615})"},
    };
    // Each case gets its own directory and fixture, so no state carries over between cases.
    for (const auto& c : cases) {
        TempDir dir;
        ResultsFixture f;
        f.flags = c.flags;
        f.sets = c.sets;
        auto r = openFixture(dir, f);
        // The second case gives 10 × (3 − 1) + 5 × (2 − 1) = 25, and the empty set adds nothing
        // rather than a negative count; the third gives (UINT64_MAX/2 + 1) × 2, which overflows,
        // so the total is capped and the later + 1 cannot wrap it.
        const std::string answer = text(scan_overview(r.get()));
        EXPECT_TRUE(answer.size() >= std::strlen(c.tail) && answer.ends_with(c.tail)) << c.name << "\n" << answer;
    }
}

// Seconds are turned into milliseconds and capped at INT64_MAX rather than wrapping negative.
TEST(QueryEdges, GenerationTimeSaturatesInsteadOfTurningNegative) {
    struct Case {
        uint64_t seconds;
        const char* millis;
    } cases[] = {
        {0, "0"},
        {1700000000, "1700000000000"},
        {9223372036854775, "9223372036854775000"},
        {9223372036854776, "9223372036854775807"},
        {uint64_t(INT64_MAX), "9223372036854775807"},
        {uint64_t(INT64_MAX) + 1, "9223372036854775807"},
        {UINT64_MAX, "9223372036854775807"},
    };
    // 9223372036854775 × 1000 still fits under INT64_MAX, while 9223372036854776 × 1000 does not
    // and is capped; every value from INT64_MAX up is capped too, never read as signed.
    for (const auto& c : cases) {
        TempDir dir;
        ResultsFixture f;
        f.generatedAt = c.seconds;
        auto r = openFixture(dir, f);
        const std::string answer = text(scan_overview(r.get()));
        // The surrounding commas ensure the whole number is matched, not a prefix of it.
        EXPECT_NE(answer.find(std::string(",\"generated_at\":") + c.millis + ","), std::string::npos)
            << c.seconds << " " << answer;
    }
}

TEST(QueryEdges, TimesSaturateAtTheSignedBounds) {
    TempDir dir;
    ResultsFixture f;
    // Each time is multiplied by 1000; both products pass the signed 64-bit range and are capped
    // at INT64_MIN and INT64_MAX.
    f.groups.push_back({filledDigest(1), 5, {{"/r/a", -9223372036854776, 0}, {"/r/b", 9223372036854776, 0}}, 0});
    auto r = openFixture(dir, f);
    const std::string rows = text(group_rows(r.get(), "{}"));
    EXPECT_NE(rows.find(R"("mtimes":[-9223372036854775808,9223372036854775807])"), std::string::npos) << rows;
}

// Every page type is capped at its maximum even when a larger limit is asked for, while the total
// still counts every item.
TEST(QueryEdges, PagesReturnAtMostTheirLimit) {
    TempDir dir;
    ResultsFixture f;
    f.flags = 1;
    // 205 items of each kind; the digest byte i stays below 256, so every digest is distinct.
    for (int i = 0; i < 205; ++i) {
        const std::string name = numbered("n", i);
        const std::string file = name + "/f" + name;
        // Both copies of a group share one file name, so a name facet has one key per group.
        f.groups.push_back({filledDigest(uint8_t(i)), 10, {{"/r/x/" + file, 1, 0}, {"/r/y/" + file, 2, 0}}, 0});
        f.sets.push_back({filledDigest(uint8_t(i)), 1, 10, {{"/r/s/" + name + "/a"}, {"/r/s/" + name + "/b"}}});
        FixturePair pair;
        pair.a = {"/r/pa/" + name, 1, 10, 0, 0, 1, 1, 10, 0, {}, true};
        pair.b = {"/r/pb/" + name, 1, 10, 0, 0, 1, 1, 10, 0, {}, true};
        f.pairs.push_back(pair);
    }
    auto r = openFixture(dir, f);
    const std::string groups = text(group_rows(r.get(), R"({"limit":1000})"));
    // A limit of 1000 is capped at 200 rows.
    EXPECT_EQ(occurrences(groups, "{\"hash\":"), 200u);
    EXPECT_TRUE(groups.ends_with(R"("total":205,"offset":0})"));
    const std::string sets = text(set_query(r.get(), R"({"limit":1000,"sort":"size"})"));
    EXPECT_EQ(occurrences(sets, "{\"index\":"), 200u);
    EXPECT_TRUE(sets.ends_with(R"("total":205,"offset":0})"));
    // With no sort given, set rows stay in stored order, so offset 200 gives indexes 200 to 204.
    const std::string storedSets = text(set_query(r.get(), R"({"offset":200,"limit":1000})"));
    EXPECT_EQ(setOrder(storedSets), (std::vector<int>{200, 201, 202, 203, 204}));
    // The limit is given as a string and is still accepted.
    const std::string pairs = text(overlap_query(r.get(), R"({"limit":"1000"})"));
    EXPECT_EQ(occurrences(pairs, "{\"relation\":"), 200u);
    EXPECT_TRUE(pairs.ends_with(R"("total":205,"offset":0})"));
    // Facet pages cap lower: a limit of 500 gives 100 keys of the 205.
    const std::string facets = text(facet_query(r.get(), R"({"by":"name","limit":500})"));
    EXPECT_EQ(occurrences(facets, "{\"key\":"), 100u);
    EXPECT_TRUE(facets.ends_with(R"("total":205})"));
    // The defaults: 50 rows, 50 facets, 20 breakdown entries.
    EXPECT_EQ(occurrences(text(group_rows(r.get(), "{}")), "{\"hash\":"), 50u);
    EXPECT_EQ(occurrences(text(set_query(r.get(), "{}")), "{\"index\":"), 50u);
    EXPECT_EQ(occurrences(text(overlap_query(r.get(), "{}")), "{\"relation\":"), 50u);
    EXPECT_EQ(occurrences(text(facet_query(r.get(), R"({"by":"name"})")), "{\"key\":"), 50u);
    EXPECT_EQ(occurrences(text(plan_preview(r.get(), R"({"filters":{},"under":"/r/y"})")), "{\"key\":"), 20u);
    // Offset 204 with limit 5 gives only the last pair.
    EXPECT_EQ(occurrences(text(overlap_query(r.get(), R"({"offset":204,"limit":5})")), "\"/r/pa/n204\""), 1u);
    // An explicit breakdown limit of 500 is capped at 100, and the total inside "from" still
    // counts 205 keys.
    const std::string plan = text(plan_preview(r.get(), R"({"filters":{},"under":"/r/y","limit":500})"));
    EXPECT_EQ(occurrences(plan, "{\"key\":"), 100u);
    EXPECT_TRUE(plan.ends_with(R"("total":205}})")) << plan.substr(plan.size() - 40);
}

// Group pages and plans are checked over groups built to show the 50-copy list cap, clone twins,
// locked copies, hand exclusions and the plan's breakdown by root.
TEST(QueryEdges, GroupRowsAndPlans) {
    TempDir dir;
    ResultsFixture f;
    FixtureGroup many{filledDigest(1), 100, {}, 0};
    // Sixty copies with mtimes 1 to 60 and no shared clones.
    for (int i = 0; i < 60; ++i) many.members.push_back({numbered("/Users/a/g/c", i, 2), i + 1, 0});
    f.groups.push_back(many);
    // Both copies carry clone id 5, so they are clone twins.
    f.groups.push_back({filledDigest(2), 10, {{"/Users/a/t/a", 1, 5}, {"/Users/a/t/b", 2, 5}}, 2});
    f.groups.push_back({filledDigest(3), 10, {{"/Users/a/L/a", 1, 0}, {"/Users/a/L/b", 2, 0}}, 0});
    f.groups.push_back({filledDigest(4), 10, {{"/Users/a/e/a", 1, 0}, {"/Users/a/e/b", 2, 0}}, 0});
    f.groups.push_back({filledDigest(5),
                        10,
                        {{"/Users/a/keep.txt", 1, 0},
                         {"/Users/a/Downloads/old/x.txt", 2, 0},
                         {"/Users/a/y.txt", 3, 0},
                         {"/elsewhere/z.txt", 4, 0},
                         {"/other/w.txt", 5, 0}},
                        0});
    // One root, /Users/a, so its path becomes the breakdown base.
    auto r = openFixture(dir, f, R"(["/Users/a"])");
    ASSERT_TRUE(r);

    // 60 copies: 50 listed, the whole group counted, the keeper beyond the list.
    const std::string big = text(
        group_rows(r.get(), R"({"filters":{"under":"/Users/a/g"},"keep":{"prefer_under":["/Users/a/g/c59"]}})"));
    // Savings count all 60 copies, 100 × (60 − 1) = 5900, though only 50 are listed.
    EXPECT_NE(big.find(R"("count":60,"size":100,"savings":5900,)"), std::string::npos) << big;
    // Each per-copy array is cut to the same 50 entries, so index i means the same copy in all of
    // them.
    for (const char* key : {"files", "mtimes", "locked", "targets", "clones", "linked"})
        EXPECT_EQ(arrayLength(big, key), 50u) << key;
    // The keeper c59 is the 60th copy, outside the listed 50, and is still named.
    EXPECT_NE(big.find(R"("keeper":"/Users/a/g/c59")"), std::string::npos) << big;
    // Exactly 50 "true" values means every listed target flag is true and every other flag is
    // false.
    EXPECT_EQ(occurrences(big, "true"), 50u) << big;  // every listed copy is a target

    // Clone twins: nothing saved, and deleting one frees nothing.
    EXPECT_NE(text(group_rows(r.get(), R"({"filters":{"under":"/Users/a/t"}})")).find(R"("savings":0,)"),
              std::string::npos);
    // The plan frees no bytes, yet the breakdown still weighs the file by its size of 10.
    EXPECT_EQ(
        text(plan_preview(r.get(), R"({"filters":{"under":"/Users/a/t"}})")),
        R"({"groups":1,"files":1,"bytes":0,"locked":0,"untouched":0,"from":{"base":"/Users/a","facets":[{"key":"/Users/a/t","count":1,"bytes":10}],"total":1}})");

    // Every copy locked: the first is reported, nothing is a target.
    ASSERT_EQ(set_protected(r.get(), R"(["/Users/a/L"])"), 0);
    // The first copy is reported as keeper, no copy is a target, and the row's savings stay at 10.
    EXPECT_EQ(
        text(group_rows(r.get(), R"({"filters":{"under":"/Users/a/L"}})")),
        R"({"rows":[{"hash":")" + hexFilled(3) +
            R"(","count":2,"size":10,"savings":10,"files":["/Users/a/L/a","/Users/a/L/b"],"mtimes":[1000,2000],"keeper":"/Users/a/L/a","locked":[true,true],"targets":[false,false],"clones":[0,0],"linked":[false,false],"bulk":false}],"total":1,"offset":0})");
    // plan_totals takes the filters themselves, so "under" sits at the top level here; the group
    // is counted with no file to delete.
    EXPECT_EQ(text(plan_totals(r.get(), R"({"under":"/Users/a/L"})")), R"({"groups":1,"files":0,"bytes":0})");
    // Both locked copies are counted, and the group is counted as untouched rather than planned.
    EXPECT_EQ(
        text(plan_preview(r.get(), R"({"filters":{"under":"/Users/a/L"}})")),
        R"({"groups":0,"files":0,"bytes":0,"locked":2,"untouched":1,"from":{"base":"/Users/a","facets":[],"total":0}})");

    // The only target excluded by hand: the group is untouched.
    EXPECT_EQ(
        text(plan_preview(r.get(), R"({"filters":{"under":"/Users/a/e"},"excluded":["/Users/a/e/b"]})")),
        R"({"groups":0,"files":0,"bytes":0,"locked":0,"untouched":1,"from":{"base":"/Users/a","facets":[],"total":0}})");

    // One root: keys are the first folders below it; a copy outside it adds no key.
    EXPECT_EQ(
        text(plan_preview(r.get(), R"({"filters":{"text":"KEEP.txt"}})")),
        R"({"groups":1,"files":4,"bytes":40,"locked":0,"untouched":0,"from":{"base":"/Users/a","facets":[{"key":"/Users/a","count":1,"bytes":10},{"key":"/Users/a/Downloads","count":1,"bytes":10}],"total":2}})");
    // Two roots: no base, each key the root that holds the copy.
    TempDir other;
    // With /elsewhere also a root, x.txt and y.txt both fall under /Users/a; /other is still
    // outside every root.
    auto two = openFixture(other, f, R"(["/Users/a","/elsewhere"])");
    ASSERT_TRUE(two);
    EXPECT_EQ(
        text(plan_preview(two.get(), R"({"filters":{"text":"keep.txt"}})")),
        R"({"groups":1,"files":4,"bytes":40,"locked":0,"untouched":0,"from":{"base":null,"facets":[{"key":"/Users/a","count":2,"bytes":20},{"key":"/elsewhere","count":1,"bytes":10}],"total":2}})");
}

// Group and set orders are checked in their stored form and again after entries are removed, when
// they must be recomputed from the live copies.
TEST(QueryEdges, OrdersAreRecomputedOnceSomethingIsRemoved) {
    ResultsFixture f;
    f.flags = 1;
    // Stored by savings as the pipeline writes them; the clone twins' stored
    // rank is above what their shared storage really saves.
    f.groups.push_back({filledDigest(0xA1), 100, {{"/r/A/1", 1, 7}, {"/r/A/2", 2, 7}}, 2});
    f.groups.push_back({filledDigest(0xB1), 10, {{"/r/B/1", 1, 0}, {"/r/B/2", 2, 0}}, 0});
    f.groups.push_back({filledDigest(0xC1), 50, {{"/r/C/1", 1, 0}, {"/r/C/2", 2, 0}, {"/r/C/3", 3, 0}}, 0});
    // Sets reclaim 10 × 2 = 20, 15 × 1 = 15 and 1 × 3 = 3, so the default order is 0, 1, 2 to
    // begin with.
    f.sets.push_back({filledDigest(0xD0), 1, 10, {{"/r/S0/a"}, {"/r/S0/b"}, {"/r/S0/c"}}});
    f.sets.push_back({filledDigest(0xD1), 1, 15, {{"/r/S1/a"}, {"/r/S1/b"}}});
    f.sets.push_back({filledDigest(0xD2), 1, 1, {{"/r/S2/a"}, {"/r/S2/b"}, {"/r/S2/c"}, {"/r/S2/d"}}});

    struct Case {
        const char* query;
        std::vector<int> before, after;
    } setCases[] = {
        {"{}", {0, 1, 2}, {1, 0, 2}},
        {R"({"sort":"count"})", {2, 0, 1}, {2, 0, 1}},
        {R"({"sort":"size"})", {1, 0, 2}, {1, 0, 2}},
        {R"({"sort":2,"filters":{"redundant_only":true}})", {2, 0, 1}, {2, 0, 1}},
    };
    TempDir dir;
    {
        auto r = openFixture(dir, f);
        // Before any removal the stored group order is kept as written.
        EXPECT_EQ(groupOrder(text(group_rows(r.get(), "{}"))), (std::vector<std::string>{"a1", "b1", "c1"}));
        for (const auto& c : setCases) EXPECT_EQ(setOrder(text(set_query(r.get(), c.query))), c.before) << c.query;
    }
    // Removing C/3 leaves C1 two copies and 50 saved, and removing S0/c leaves S0 reclaiming 10.
    writeRemoved(dir, {"/r/C/3", "/r/S0/c"});
    ResultsPtr r(open_results((dir / "r.kvs").c_str(), nullptr));
    ASSERT_TRUE(r);
    // Recomputed from real savings: C1 frees 50, B1 frees 10 and the clone twins in A1 free 0.
    EXPECT_EQ(groupOrder(text(group_rows(r.get(), "{}"))), (std::vector<std::string>{"c1", "b1", "a1"}));
    // Each group now has two copies, and the answer lists them a1, b1, c1.
    EXPECT_EQ(groupOrder(text(group_rows(r.get(), R"({"sort":"count"})"))),
              (std::vector<std::string>{"a1", "b1", "c1"}));
    // By default S1's 15 now ranks above S0's 10; with S0 at two folders it ties S1 on count, and
    // both count orders still put S2's four folders first.
    for (const auto& c : setCases) EXPECT_EQ(setOrder(text(set_query(r.get(), c.query))), c.after) << c.query;
    // The second row in reclaim order is S0, now with two folders, reclaimable 10 and only two
    // paths listed.
    const std::string sets = text(set_query(r.get(), R"({"limit":1,"offset":1})"));
    EXPECT_NE(
        sets.find(
            R"("count":2,"common_parent":"/r/S0","file_count":1,"bytes":10,"reclaimable":10,"dirs":[{"path":"/r/S0/a")"),
        std::string::npos)
        << sets;
    EXPECT_EQ(occurrences(sets, "\"path\":"), 2u);
}

// The "reclaimable" values of an answer, in order.
std::vector<uint64_t> reclaimables(const std::string& answer) {
    std::vector<uint64_t> out;
    const std::string key = "\"reclaimable\":";
    // strtoull reads the digits that follow the key, up to the next non-digit.
    for (size_t at = answer.find(key); at != std::string::npos; at = answer.find(key, at + 1))
        out.push_back(std::strtoull(answer.c_str() + at + key.size(), nullptr, 10));
    return out;
}

// A protected copy always stays, so a set frees its other copies only, and a
// set whose copies are all protected frees nothing: in its row and in the
// reclaim order. The overview's total is the file as written, the sum over
// every set of bytes × (count − 1): protection and removed folders leave it
// as it was (here 10×2 + 100×1 + 15×1 + 7×3 = 156).
TEST(QueryEdges, SetReclaimKeepsProtectedCopies) {
    ResultsFixture f;
    f.flags = 1;
    f.sets.push_back({filledDigest(0xD0), 1, 10, {{"/r/S0/a"}, {"/r/S0/b"}, {"/r/S0/c"}}});
    f.sets.push_back({filledDigest(0xD1), 1, 100, {{"/usr/share/a"}, {"/usr/lib/a"}}});
    f.sets.push_back({filledDigest(0xD2), 1, 15, {{"/kept/S2"}, {"/r/S2"}}});
    f.sets.push_back({filledDigest(0xD3), 1, 7, {{"/kept/S3/a"}, {"/kept/S3/b"}, {"/r/S3/c"}, {"/r/S3/d"}}});
    TempDir dir;
    {
        auto r = openFixture(dir, f);
        ASSERT_TRUE(r);
        EXPECT_EQ(set_protected(r.get(), R"(["/kept"])"), 0);
        const std::string sets = text(set_query(r.get(), "{}"));
        // S0 frees 20; S2 keeps /kept/S2 and frees 15; S3 keeps two protected copies and frees 7 ×
        // 2 = 14; S1 sits only in system folders and frees 0.
        EXPECT_EQ(setOrder(sets), (std::vector<int>{0, 2, 3, 1}));
        EXPECT_EQ(reclaimables(sets), (std::vector<uint64_t>{20, 15, 14, 0}));
        // The overview total stays 10×2 + 100×1 + 15×1 + 7×3 = 156 whatever is protected.
        EXPECT_EQ(reclaimables(text(scan_overview(r.get()))), (std::vector<uint64_t>{156}));
        // Without the protected list only the system copies stay.
        EXPECT_EQ(set_protected(r.get(), "[]"), 0);
        // Without /kept, S3 frees 7 × 3 = 21, while S1 still frees 0.
        EXPECT_EQ(reclaimables(text(set_query(r.get(), "{}"))), (std::vector<uint64_t>{21, 20, 15, 0}));
        EXPECT_EQ(reclaimables(text(scan_overview(r.get()))), (std::vector<uint64_t>{156}));
    }
    writeRemoved(dir, {"/r/S0/c", "/r/S2"});
    ResultsPtr r(open_results((dir / "r.kvs").c_str(), nullptr));
    ASSERT_TRUE(r);
    EXPECT_EQ(set_protected(r.get(), R"(["/kept"])"), 0);
    // After removal S0 frees 10, and S2, with one folder left, is no longer a set, so only three
    // rows remain.
    EXPECT_EQ(reclaimables(text(set_query(r.get(), "{}"))), (std::vector<uint64_t>{14, 10, 0}));
    EXPECT_EQ(reclaimables(text(scan_overview(r.get()))), (std::vector<uint64_t>{156}));
}

// A set's detail tells for each folder the bytes of its files that keep a
// name outside it: two folders holding the same hard-linked files free
// nothing when either goes, and a folder whose files are its own frees all.
TEST(QueryEdges, SetDetailCountsFilesNamedElsewhere) {
    // The detail reports, for each folder of a set, the bytes of its files that also have a name
    // outside that folder.
    TempDir dir;
    const std::string a = dir.makeDir("a");
    const std::string b = dir.makeDir("b");
    const std::string c = dir.makeDir("c");
    dir.writeFile("a/one.bin", std::string(600, 'x'));
    dir.writeFile("a/sub/two.bin", std::string(300, 'y'));
    dir.makeDir("b/sub");
    // link() gives a and b hard links to the same two files, 600 + 300 = 900 bytes, while c holds
    // separate copies.
    ASSERT_EQ(::link((a + "/one.bin").c_str(), (b + "/one.bin").c_str()), 0);
    ASSERT_EQ(::link((a + "/sub/two.bin").c_str(), (b + "/sub/two.bin").c_str()), 0);
    dir.writeFile("c/one.bin", std::string(600, 'x'));
    dir.writeFile("c/sub/two.bin", std::string(300, 'y'));
    ResultsFixture f;
    f.flags = 1;
    f.sets.push_back({filledDigest(0xE0), 2, 900, {{a}, {b}, {c}}});
    TempDir results;
    auto r = openFixture(results, f);
    ASSERT_TRUE(r);
    const std::string detail = text(identical_set_detail(r.get(), 0));
    // a and b each report 900, since every file keeps a name in the other; c reports 0.
    EXPECT_EQ(occurrences(detail, "\"linked_bytes\":900}"), 2u) << detail;
    EXPECT_EQ(occurrences(detail, "\"linked_bytes\":0}"), 1u) << detail;
    // A set row's copies are not walked.
    EXPECT_EQ(occurrences(text(set_query(r.get(), "{}")), "linked_bytes"), 0u);
}

TEST(QueryEdges, SetsAndPairsFollowTheirFilters) {
    TempDir dir;
    ResultsFixture f;
    f.flags = 1;
    // Twelve folders of 4 bytes reclaim 4 × 11 = 44.
    FixtureSet twelve{filledDigest(0x12), 1, 4, {}};
    for (int i = 0; i < 12; ++i) twelve.folders.push_back({numbered("/r/k/", i, 2), i, 0});
    f.sets.push_back(twelve);
    // These folders share only "/", so that becomes the common parent.
    f.sets.push_back({filledDigest(0x13), 1, 3, {{"/r/m/a"}, {"/q/a"}}});
    FixturePair wide;
    wide.relation = 3;
    // Side A lists 100 paths of its own while its count field says 250; the page must show the
    // count as stored alongside the listed paths.
    wide.a = {"/r/u/a", 9, 1000, 0, 0, 2, 2, 20, 250, {}, true};
    for (int i = 0; i < 100; ++i) wide.a.only.push_back(numbered("/r/u/a/o", i));
    wide.b = {"/x/b", 9, 1000, 0, 0, 2, 2, 30, 0, {}, true};
    f.pairs.push_back(wide);
    FixturePair same;
    same.relation = 0;
    same.a = {"/r/v/a", 1, 5, 0, 0, 1, 1, 5, 0, {}, true};
    same.b = {"/r/v/b", 1, 5, 0, 0, 1, 1, 5, 0, {}, true};
    f.pairs.push_back(same);
    auto r = openFixture(dir, f);
    ASSERT_TRUE(r);

    const std::string sets = text(set_query(r.get(), "{}"));
    EXPECT_NE(sets.find(R"("count":12,"common_parent":"/r/k","file_count":1,"bytes":4,"reclaimable":44,)"),
              std::string::npos)
        << sets;
    EXPECT_NE(sets.find(R"("count":2,"common_parent":"/","file_count":1,"bytes":3,"reclaimable":3,)"),
              std::string::npos)
        << sets;
    // The row lists 8 of the 12 folders; the common parent "/r/k" has no trailing slash and adds
    // no match.
    EXPECT_EQ(occurrences(sets, "/r/k/"), 8u);
    // The detail lists all twelve folders.
    EXPECT_EQ(occurrences(text(identical_set_detail(r.get(), 0)), "\"path\":"), 12u);
    // Both sets here count as redundant, so the filter changes nothing.
    EXPECT_EQ(text(set_query(r.get(), R"({"filters":{"redundant_only":true}})")), sets);

    struct Case {
        const char* query;
        uint64_t total;
    } cases[] = {
        {R"({"filters":{"min_bytes":30}})", 1},  // the larger shared_bytes, not bytes
        {R"({"filters":{"min_bytes":31}})", 0},
        {R"({"filters":{"under":"/r/u"}})", 1},  // side A alone passes
        {R"({"filters":{"under":"/x"}})", 1},    // side B alone passes
        {R"({"filters":{"text":"V/B"}})", 1},
        {R"({"filters":{"redundant_only":true}})", 1},
        {R"({"filters":{"under":"/r/v/a","redundant_only":true}})", 1},
        {R"({"filters":{"under":"/r/u","redundant_only":true}})", 0},
        {R"({"sort":"count"})", 2},
    };
    // Each filter changes only the total, which sits at the end of the page.
    for (const auto& c : cases) {
        const std::string answer = text(overlap_query(r.get(), c.query));
        EXPECT_TRUE(answer.ends_with(R"("total":)" + std::to_string(c.total) + R"(,"offset":0})"))
            << c.query << " " << answer;
    }
    const std::string pairs = text(overlap_query(r.get(), R"({"limit":1})"));
    // Listed paths come in numbered order, and only_count reports 250 as stored.
    EXPECT_NE(pairs.find(R"("only_count":250,"only":["/r/u/a/o000",)"), std::string::npos);
    EXPECT_EQ(arrayLength(pairs, "only"), 100u);
    // Past the end, the pair page is empty with the total still 2.
    EXPECT_EQ(text(overlap_query(r.get(), R"({"offset":7})")), R"({"rows":[],"total":2,"offset":7})");
    // Folder items are keyed by the folders themselves, weighed by what they free.
    EXPECT_EQ(
        text(facet_query(r.get(), R"({"kind":"sets"})")),
        R"({"base":"/r","facets":[{"key":"/r/k","count":1,"bytes":44},{"key":"/r/m","count":1,"bytes":3}],"total":2})");
    // Each pair is keyed by the folder that holds its two sides and weighed by the larger shared
    // size, 30 for the /r/u pair.
    EXPECT_EQ(
        text(facet_query(r.get(), R"({"kind":"overlaps"})")),
        R"({"base":"/r","facets":[{"key":"/r/u","count":1,"bytes":30},{"key":"/r/v","count":1,"bytes":5}],"total":2})");
    // The numeric kind 2 picks the same items as "overlaps", and the redundant filter keeps only
    // the /r/v pair.
    EXPECT_EQ(text(facet_query(r.get(), R"({"kind":2,"filters":{"redundant_only":true}})")),
              R"({"base":"/r","facets":[{"key":"/r/v","count":1,"bytes":5}],"total":1})");
    // "bytes" is not a sort that pairs accept, so the query is refused with its message.
    EXPECT_EQ(overlap_query(r.get(), R"({"sort":"bytes"})"), nullptr);
    EXPECT_STREQ(last_error(r.get()), "overlap query is not valid JSON");
}

// A group adds to each of its keys only once, weighed by what it frees rather than by its size per
// copy.
TEST(QueryEdges, FacetsKeyEachItemOncePerKey) {
    TempDir dir;
    ResultsFixture f;
    // Three copies of 100 bytes free 200, and the extension ".JPG" is folded to ".jpg" while the
    // names keep their case.
    f.groups.push_back({filledDigest(1),
                        100,
                        {{"/Users/a/x/1/p.JPG", 1, 0}, {"/Users/a/y/p.jpg", 2, 0}, {"/Users/b/p.jpg", 3, 0}},
                        0});
    // Names with no extension fall under the empty type key.
    f.groups.push_back({filledDigest(2), 10, {{"/n/Makefile", 1, 0}, {"/m/GNUmakefile", 2, 0}}, 0});
    // Two roots give no base to a location facet.
    auto r = openFixture(dir, f, R"(["/Users","/n"])");
    ASSERT_TRUE(r);
    struct Case {
        const char* query;
        const char* expected;
    } cases[] = {
        {R"({"by":"type"})",
         R"({"base":null,"facets":[{"key":".jpg","count":1,"bytes":200},{"key":"","count":1,"bytes":10}],"total":2})"},
        {R"({"by":"name"})",
         R"({"base":null,"facets":[{"key":"p.JPG","count":1,"bytes":200},{"key":"p.jpg","count":1,"bytes":200},{"key":"GNUmakefile","count":1,"bytes":10},{"key":"Makefile","count":1,"bytes":10}],"total":4})"},
        {R"({"filters":{"under":"/Users/a"}})",
         R"({"base":"/Users/a","facets":[{"key":"/Users/a/x","count":1,"bytes":200},{"key":"/Users/a/y","count":1,"bytes":200}],"total":2})"},
        {R"({"filters":{"under":"/Users/a/"}})",
         R"({"base":"/Users/a/","facets":[{"key":"/Users/a/x","count":1,"bytes":200},{"key":"/Users/a/y","count":1,"bytes":200}],"total":2})"},
        {"{}",
         R"({"base":null,"facets":[{"key":"/Users","count":1,"bytes":200},{"key":"/n","count":1,"bytes":10}],"total":2})"},
        {R"({"by":"name","filters":{"under":"/Users/a"}})",
         R"({"base":null,"facets":[{"key":"p.JPG","count":1,"bytes":200},{"key":"p.jpg","count":1,"bytes":200}],"total":2})"},
        {R"({"kind":"sets"})", R"({"base":null,"facets":[],"total":0})"},
        {R"({"kind":"overlaps","by":"type","limit":0})", R"({"base":null,"facets":[],"total":0})"},
    };
    // Under /Users/a the base is the filter's own text, trailing slash included, and the copy
    // under /Users/b adds no key; a name facet never has a base.
    for (const auto& c : cases) EXPECT_EQ(text(facet_query(r.get(), c.query)), c.expected) << c.query;
}

TEST(QueryEdges, FacetKeysAndTheirOrder) {
    using kelvaro::engine::FacetBy;
    using kelvaro::engine::facetKey;
    // "/r/s/t" lies under both roots, and the case expects "/r".
    const std::vector<std::string> roots = {"/r", "/"};
    struct Case {
        FacetBy by;
        const char* path;
        std::optional<std::string> base;
        std::vector<std::string> roots;
        std::optional<std::string> expected;
    } cases[] = {
        {FacetBy::Location, "/Users/a/Music/x", "/Users/a", {}, "/Users/a/Music"},
        {FacetBy::Location, "/Users/a/Music", "/Users/a", {}, "/Users/a/Music"},
        {FacetBy::Location, "/Users/a", "/Users/a", {}, "/Users/a"},
        {FacetBy::Location, "/Users/a/", "/Users/a", {}, "/Users/a/"},
        {FacetBy::Location, "/Users/ab/x", "/Users/a", {}, std::nullopt},
        {FacetBy::Location, "/Users/a/M/x", "/Users/a/", {}, "/Users/a/M"},
        {FacetBy::Location, "/x/y/z", "/", {}, "/x"},
        {FacetBy::Location, "/", "/", {}, "/"},
        {FacetBy::Location, "/r/s/t", std::nullopt, roots, "/r"},
        {FacetBy::Location, "/q/s", std::nullopt, roots, "/"},
        {FacetBy::Location, "/q/s", std::nullopt, {}, std::nullopt},
        {FacetBy::Type, "/x/a.JPG", std::nullopt, {}, ".jpg"},
        {FacetBy::Type, "/x/.bashrc", std::nullopt, {}, ""},
        {FacetBy::Type, "/x.d/notes.", std::nullopt, {}, ""},
        {FacetBy::Name, "/x/A b.txt", std::nullopt, {}, "A b.txt"},
        {FacetBy::Name, "bare", std::nullopt, {}, "bare"},
    };
    // A location key is the first folder below the base, or the path itself when it adds no
    // folder; "/Users/ab/x" is not under "/Users/a" because the match must end at a folder
    // boundary. A type key is the lowercased extension, empty for a leading or trailing dot; a
    // name key is the last path part, or the whole text when it holds no slash.
    for (const auto& c : cases) EXPECT_EQ(facetKey(c.by, c.path, c.base, c.roots), c.expected) << c.path;

    // Bytes, then count, largest first; then key bytes as unsigned values, a prefix first.
    kelvaro::engine::FacetTally tally;
    tally["/b"] = {1, 5};
    tally["/a/b"] = {1, 5};
    // This key's first byte, 0xC3, is above '/' when compared as unsigned, so it sorts after the
    // ASCII keys.
    tally["\xC3\xA9"] = {1, 5};
    tally["/a"] = {1, 5};
    tally["/c"] = {2, 5};
    tally["/d"] = {1, 6};
    std::string out;
    kelvaro::engine::json::Writer w(out);
    // A null base and a limit of 50 that lists all six keys, with the total counting every key.
    kelvaro::engine::writeFacetPage(w, tally, std::nullopt, 50);
    EXPECT_EQ(
        out,
        "{\"base\":null,\"facets\":[{\"key\":\"/d\",\"count\":1,\"bytes\":6},{\"key\":\"/c\",\"count\":2,\"bytes\":5},"
        "{\"key\":\"/a\",\"count\":1,\"bytes\":5},{\"key\":\"/a/b\",\"count\":1,\"bytes\":5},"
        "{\"key\":\"/b\",\"count\":1,\"bytes\":5},{\"key\":\"\xC3\xA9\",\"count\":1,\"bytes\":5}],\"total\":6}");
}
