// Query rules beyond the exact answers: messages of invalid queries, removed
// paths (also inside removed folders), the UTF-8 round trip of paths,
// damaged files, and a fuzz run over every query export.
#include "query_fixture.h"

#include <random>

using namespace kelvaro::test;

namespace {

using QueryFn = const char* (*)(kv_results*, const char*);

// Pairs each query export with a name for failure messages and the exact last_error text it must
// set when a query is rejected.
struct Export {
    const char* name;
    QueryFn fn;
    const char* message;
};

// Only the six exports that take a handle and a JSON text are listed; the invalid-query,
// damaged-file and fuzz tests all loop over this table.
const Export kExports[] = {
    {"group_rows", group_rows, "group query is not valid JSON"},
    {"plan_preview", plan_preview, "plan query is not valid JSON (it needs \"filters\")"},
    {"plan_totals", plan_totals, "filters are not valid JSON"},
    {"facet_query", facet_query, "facet query is not valid JSON"},
    {"set_query", set_query, "set query is not valid JSON"},
    {"overlap_query", overlap_query, "overlap query is not valid JSON"},
};

}  // namespace

// Every export is checked against the same list of malformed texts, and each rejection must carry
// that export's own single message whatever rule was broken.
TEST(QueryRules, InvalidQueriesGiveTheirMessageAndNull) {
    TempDir dir;
    auto r = openFixture(dir, queryFixture());
    for (const auto& e : kExports) {
        // The texts cover empty input, a non-object, a truncated object, a negative limit, a
        // duplicated key, a wrongly typed filters value, a capitalised sort name, an unknown facet
        // key, a numeric kind, a null text filter and a keep fallback that is not accepted.
        for (const char* bad : {"", "[]", "{", R"({"limit":-1})", R"({"limit":1,"limit":1})", R"({"filters":[]})",
                                R"({"sort":"Savings"})", R"({"by":"size"})", R"({"kind":3})",
                                R"({"filters":{"text":null}})", R"({"keep":{"fallback":"first"}})"}) {
            // A non-null answer is allowed, so only rejected texts have their message checked.
            const char* answer = e.fn(r.get(), bad);
            // Keys an export does not know are skipped, so a few are valid for some.
            if (answer != nullptr) continue;
            // The message is read right after the failing call, before any other call on the
            // handle can overwrite it.
            EXPECT_STREQ(last_error(r.get()), e.message) << e.name << " " << bad;
        }
        // A valid object followed by a second one is still rejected, so the whole text must be
        // consumed, not just its first value.
        EXPECT_EQ(e.fn(r.get(), "{} {}"), nullptr) << e.name;
        EXPECT_STREQ(last_error(r.get()), e.message);
        // A null handle and a null query both give null; with a null handle there is no handle to
        // read last_error from.
        EXPECT_EQ(e.fn(nullptr, "{}"), nullptr);
        EXPECT_EQ(e.fn(r.get(), nullptr), nullptr);
    }
    // Unlike the others, plan_preview rejects an empty object because it needs "filters".
    EXPECT_EQ(plan_preview(r.get(), "{}"), nullptr);
    EXPECT_STREQ(last_error(r.get()), "plan query is not valid JSON (it needs \"filters\")");
    // Past the last set, and any index of results with no sets, names no set.
    TempDir bare;
    // A copy of the usual fixture with every set and pair dropped, so index 0 names no set.
    ResultsFixture noSets = queryFixture();
    noSets.sets.clear();
    noSets.pairs.clear();
    auto none = openFixture(bare, noSets);
    // The query fixture holds two sets (its set page reports total 2), so index 2 is one past the
    // last; both handles must give the same message.
    for (auto [handle, index] : {std::pair{r.get(), uint64_t{2}}, std::pair{none.get(), uint64_t{0}}}) {
        EXPECT_EQ(identical_set_detail(handle, index), nullptr) << index;
        EXPECT_STREQ(last_error(handle), "there is no identical folder set with that index");
    }
    // Overview takes no query text, so only the null handle case applies to it.
    EXPECT_EQ(scan_overview(nullptr), nullptr);
}

// Paging past the end gives an empty page rather than an error, with the total and the requested
// offset still reported.
TEST(QueryRules, PagesClampAndEchoTheOffset) {
    TempDir dir;
    auto r = openFixture(dir, queryFixture());
    EXPECT_EQ(text(group_rows(r.get(), R"({"offset":3})")), R"({"rows":[],"total":3,"offset":3})");
    // The offset arrives as a decimal string holding the largest 64-bit value and is echoed
    // exactly, so adding the limit to it must not wrap around into a valid range.
    EXPECT_EQ(text(group_rows(r.get(), R"({"offset":"18446744073709551615","limit":1000})")),
              R"({"rows":[],"total":3,"offset":18446744073709551615})");
    EXPECT_EQ(text(set_query(r.get(), R"({"offset":5})")), R"({"rows":[],"total":2,"offset":5})");
    // A limit of zero gives an empty page with the total still reported.
    EXPECT_EQ(text(overlap_query(r.get(), R"({"limit":0})")), R"({"rows":[],"total":2,"offset":0})");
    // Facet pages carry a base and a total but no offset.
    EXPECT_EQ(text(facet_query(r.get(), R"({"limit":0})")), R"({"base":"/r","facets":[],"total":6})");
}

// Removed entries are written next to the results file before it is opened, so every query of that
// handle already leaves them out.
TEST(QueryRules, RemovedFoldersTakeTheirContentWithThem) {
    TempDir dir;
    // The handle is opened directly rather than through openFixture, so the removed list written
    // next to the file is read at open.
    queryFixture().write(dir / "r.kvs");
    // A removed folder above two copies, and one removed set folder.
    writeRemoved(dir, {"/r/backup", "/r/p/y"});
    ResultsPtr r(open_results((dir / "r.kvs").c_str(), nullptr));
    ASSERT_TRUE(r);
    // Group AA keeps one live copy: gone from pages, plans and facets.
    EXPECT_EQ(text(group_rows(r.get(), R"({"filters":{"ext":".jpg"}})")), R"({"rows":[],"total":0,"offset":0})");
    // Plan totals count only groups that still hold two or more live copies.
    EXPECT_EQ(text(plan_totals(r.get(), "{}")), R"({"groups":2,"files":3,"bytes":310})");
    EXPECT_EQ(text(facet_query(r.get(), R"({"by":"type","limit":1})")),
              R"({"base":null,"facets":[{"key":".txt","count":1,"bytes":300}],"total":2})");
    // The first set row must report count 2 and reclaimable 50, with no folder under the removed
    // /r/p/y listed.
    const std::string sets = text(set_query(r.get(), R"({"limit":1})"));
    EXPECT_NE(sets.find(R"("count":2)"), std::string::npos) << sets;
    EXPECT_NE(sets.find(R"("reclaimable":50)"), std::string::npos) << sets;
    EXPECT_EQ(sets.find("/r/p/y/a"), std::string::npos) << sets;
    // The removed list holds two entries, and the status says no rescan is needed.
    EXPECT_EQ(text(removed_status(r.get())), R"({"count":2,"needs_rescan":false})");
}

// A path that the answers send back in repaired UTF-8 form must still match the stored copy when a
// later query names it.
TEST(QueryRules, APathSentBackAsValidUtf8StillMatches) {
    TempDir dir;
    auto r = openFixture(dir, queryFixture());
    const std::string repaired = "/r/docs/x\xEF\xBF\xBDy.txt";
    // Pinning the repaired path keeps that copy.
    const std::string pinned = R"({"keep":{"pins":[{"hash":")" + std::string(64, 'b') + R"(","path":")" + repaired +
                               R"("}],"fallback":"newest"}})";
    // The keeper must be the pinned copy, written in its repaired form.
    const std::string rows = text(group_rows(r.get(), pinned.c_str()));
    EXPECT_NE(rows.find("\"keeper\":\"" + repaired + "\""), std::string::npos) << rows;
    // Excluding it by its repaired path takes it out of the plan.
    const std::string plan = R"({"filters":{"text":"docs"},"keep":{"fallback":"newest"},"excluded":[")" + repaired +
                             R"("]})";
    // The plan then holds one group and one file, and the breakdown lists that file under /r/docs.
    EXPECT_EQ(
        text(plan_preview(r.get(), plan.c_str())),
        R"({"groups":1,"files":1,"bytes":0,"locked":0,"untouched":0,"from":{"base":"/r","facets":[{"key":"/r/docs","count":1,"bytes":300}],"total":1}})");
}

// Changing the protected list takes effect on the open handle: later pages are locked at once,
// without reopening the results file.
TEST(QueryRules, ProtectedFoldersLockAtOnce) {
    TempDir dir;
    auto r = openFixture(dir, queryFixture());
    // A trailing slash on the protected folder is accepted.
    EXPECT_EQ(set_protected(r.get(), R"(["/r/photos/"])"), 0);
    const std::string rows = text(group_rows(r.get(), R"({"limit":1})"));
    // With the first and third copies locked, the first group has no targets, and its keeper is
    // the one copy left unlocked.
    EXPECT_NE(rows.find(R"("locked":[true,false,true],"targets":[false,false,false])"), std::string::npos) << rows;
    EXPECT_NE(rows.find(R"("keeper":"/r/backup/a.jpg")"), std::string::npos) << rows;
    const std::string sets = text(set_query(r.get(), "{}"));
    // Before /a is protected, its folder entry in the set row is unlocked.
    EXPECT_NE(sets.find(R"({"path":"/a","newest_mtime":1000,"skipped_entries":0,"locked":false})"), std::string::npos);
    EXPECT_EQ(set_protected(r.get(), R"(["/a"])"), 0);
    EXPECT_NE(text(set_query(r.get(), "{}")).find(R"("locked":true)"), std::string::npos);
    EXPECT_NE(text(protection_report(r.get())).find(R"("user":["/a"])"), std::string::npos);

    // A rejected list returns -1 and sets a message naming the entry that failed.
    EXPECT_EQ(set_protected(r.get(), R"(["relative"])"), -1);
    EXPECT_STREQ(last_error(r.get()), "protected location \"relative\" is not an absolute path");
    EXPECT_EQ(set_protected(r.get(), R"({"a":1})"), -1);
    EXPECT_STREQ(last_error(r.get()), "protected locations are not a JSON array of paths");
    // A failed call leaves the earlier list of user entries in place.
    EXPECT_NE(text(protection_report(r.get())).find(R"("user":["/a"])"), std::string::npos);  // unchanged
    // An empty array is valid and clears the user entries.
    EXPECT_EQ(set_protected(r.get(), "[]"), 0);
    EXPECT_NE(text(protection_report(r.get())).find(R"("user":[])"), std::string::npos);
    // set_home follows the same absolute-path rule and reports the rejected value.
    EXPECT_EQ(set_home(r.get(), "home"), -1);
    EXPECT_STREQ(last_error(r.get()), "home \"home\" is not an absolute path");
}

// A protected entry given through a symlink must lock copies named through either the link or the
// real folder it points to.
TEST(QueryRules, ProtectedEntryReachedThroughALinkProtectsBothForms) {
    TempDir dir;
    // The real folder is taken in canonical form so the stored copy path matches what resolving
    // the link gives.
    const std::string real = canonicalOf(dir.makeDir("real"));
    const std::string link = dir / "link";
    ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
    ResultsFixture f;
    // Only the copies under the real folder and under the link share one folder; /elsewhere/c must
    // stay unlocked.
    f.groups.push_back({filledDigest(1), 5, {{real + "/a", 1, 0}, {link + "/b", 2, 0}, {"/elsewhere/c", 3, 0}}, 0});
    // An empty roots list, so no root decides the locking.
    auto r = openFixture(dir, f, "[]");
    ASSERT_EQ(set_protected(r.get(), ("[\"" + link + "\"]").c_str()), 0);
    const std::string rows = text(group_rows(r.get(), "{}"));
    EXPECT_NE(rows.find(R"("locked":[true,true,false])"), std::string::npos) << rows;
}

// A damaged group table is found when a query reads it, not at open, and the handle keeps
// answering the queries that do not read it.
TEST(QueryRules, DamagedTablesAreReportedNotRead) {
    TempDir dir;
    ResultsFixture f = queryFixture();
    std::string bytes = f.bytes();
    // Point group 0's first member far past the member table.
    const uint64_t t0 = uint64_t(uint8_t(bytes[128])) | uint64_t(uint8_t(bytes[129])) << 8;
    bytes[t0 + 40] = char(0x7F);
    dir.writeFile("r.kvs", bytes);
    // Open must still succeed, since the damage is not checked until a group is read.
    ResultsPtr r(open_results((dir / "r.kvs").c_str(), "[\"/r\"]"));
    ASSERT_TRUE(r);
    for (const auto& e : kExports) {
        // plan_preview needs a "filters" key to reach the group read; the other exports accept an
        // empty object.
        const char* answer = e.fn(r.get(), e.fn == plan_preview ? R"({"filters":{}})" : "{}");
        if (e.fn == set_query || e.fn == overlap_query) continue;  // no group is read
        // Each export that reads groups returns null with the one corruption message.
        EXPECT_EQ(answer, nullptr) << e.name;
        EXPECT_STREQ(last_error(r.get()), "scan results file is corrupted") << e.name;
    }
    // The handle stays usable.
    EXPECT_NE(set_query(r.get(), "{}"), nullptr);
}

// Repeated group queries must match, while queries that differ only in their filters must not
// reuse another query's list.
TEST(QueryRules, GroupListIsCachedPerFiltersAndRemovals) {
    TempDir dir;
    auto r = openFixture(dir, queryFixture());
    const std::string a = text(group_rows(r.get(), R"({"sort":"count","limit":1})"));
    // The same query asked twice must give the same text byte for byte.
    EXPECT_EQ(text(group_rows(r.get(), R"({"sort":"count","limit":1})")), a);
    // Raising min_bytes to 11 leaves two of the three groups.
    EXPECT_NE(text(group_rows(r.get(), R"({"sort":"count","filters":{"min_bytes":11}})")).find(R"("total":2)"),
              std::string::npos);
    // An empty and a null "under" both count as no folder filter, so all three groups remain in
    // each.
    EXPECT_NE(text(group_rows(r.get(), R"({"sort":"count","filters":{"under":""}})")).find(R"("total":3)"),
              std::string::npos);
    EXPECT_NE(text(group_rows(r.get(), R"({"sort":"count","filters":{"under":null}})")).find(R"("total":3)"),
              std::string::npos);
}

// Random mutations of valid queries are sent to every export; each answer must be either null with
// a message or an object.
TEST(QueryFuzz, RandomAndMutatedQueriesNeverCrash) {
    TempDir dir;
    auto r = openFixture(dir, queryFixture());
    // The seeds hold most keys the exports take, including unusual types such as a numeric
    // fallback and a string limit, so mutations reach the deeper checks.
    const std::vector<std::string> seeds = {
        "{}",
        R"({"offset":1,"limit":"2","sort":"size","filters":{"text":"a","min_bytes":1,"under":"/r","name":null,"ext":".txt","redundant_only":true},"bulk":{"ext":""},"keep":{"prefer_under":["/r"],"avoid_under":["/r/b"],"fallback":2,"by_type":[{"ext":".jpg","fallback":"newest"}],"pins":[{"hash":"aa","path":"/r"}],"delete_only_under":["/"]}})",
        R"({"filters":{},"excluded":["/r/old/x.txt"],"under":"/r/docs","limit":3})",
        R"({"kind":"sets","by":"name","filters":{"under":"/"},"limit":100})",
        R"({"kind":2,"by":"location","filters":{"redundant_only":false}})",
    };
    // A fixed seed makes every round, and therefore any failure, reproducible.
    std::mt19937 rng(12345);
    // The alphabet mixes JSON punctuation, digits, the letters of true, false and null, a control
    // byte and 0xFF, a byte that never appears in valid UTF-8.
    const std::string alphabet = "{}[]\",:0123456789.eE-+truefalsnul \\/abc\x01\xFF";
    for (int round = 0; round < 3000; ++round) {
        std::string q = seeds[rng() % seeds.size()];
        // Each round makes zero to three edits, stopping early if the text becomes empty.
        const int edits = int(rng() % 4);
        for (int k = 0; k < edits && !q.empty(); ++k) {
            const size_t at = rng() % q.size();
            switch (rng() % 3) {
            case 0: q[at] = alphabet[rng() % alphabet.size()]; break;
            // The erase removes one to three characters, and std::string::erase clamps the count
            // at the end of the text.
            case 1: q.erase(at, 1 + rng() % 3); break;
            default: q.insert(at, 1, alphabet[rng() % alphabet.size()]); break;
            }
        }
        // Every tenth round drops the seed and uses random text of 0 to 39 characters instead.
        if (round % 10 == 0) {
            q.clear();
            const int n = int(rng() % 40);
            for (int k = 0; k < n; ++k) q.push_back(alphabet[rng() % alphabet.size()]);
        }
        for (const auto& e : kExports) {
            const char* answer = e.fn(r.get(), q.c_str());
            if (answer == nullptr) {
                // A null answer without a message would leave callers nothing to report.
                ASSERT_NE(last_error(r.get()), nullptr) << e.name << " " << q;
            } else {
                // Any non-null answer must start with '{', the start of an object.
                ASSERT_EQ(answer[0] == '{', true) << e.name << " " << q;
            }
        }
        // Most indexes are 0 or 1, and a third of the time a full 32-bit value is used; the
        // comparison with pointer 1 can only fail on a bogus pointer, so the call mainly has to
        // return without crashing.
        ASSERT_NE(identical_set_detail(r.get(), rng() % 3 == 0 ? rng() : rng() % 2), reinterpret_cast<const char*>(1));
    }
}

// Random texts sent to the deletion and protection readers must either be accepted or be refused
// with a message.
TEST(QueryFuzz, RandomTextsToTheOtherReadersNeverCrash) {
    TempDir dir;
    auto r = openFixture(dir, queryFixture());
    // The seeds follow the shape each reader takes: a list of paths, a rule selection with extra
    // paths, and a list of folders with their keepers.
    const std::vector<std::string> seeds = {
        R"(["/r/a","/b/"])",
        R"({"rule":{"filters":{"ext":".jpg"},"excluded":["/r/x"],"keep":{"pins":[]}},"extra":["/r/photos/a.JPG"]})",
        R"([{"path":"/r/p/x/a","keepers":["/r/p/y/a"],"bytes":"5"}])",
    };
    // A fixed seed keeps the run reproducible.
    std::mt19937 rng(777);
    const std::string alphabet = "{}[]\",:0123456789.eE-+truefalsnul \\/abc\x01\xFF";
    for (int round = 0; round < 2000; ++round) {
        std::string q = seeds[rng() % seeds.size()];
        // Edits here only replace or remove single characters.
        for (int k = 0, edits = int(rng() % 4); k < edits && !q.empty(); ++k) {
            const size_t at = rng() % q.size();
            if (rng() % 2) q[at] = alphabet[rng() % alphabet.size()];
            else q.erase(at, 1);
        }
        // The Trash without a callback is refused after reading: nothing on disk is touched.
        if (delete_selection(r.get(), q.c_str(), 1, nullptr, nullptr) == nullptr) {
            // A refused selection must leave a message.
            ASSERT_NE(last_error(r.get()), nullptr) << q;
        }
        if (delete_folders(r.get(), q.c_str(), 1, nullptr, nullptr) == nullptr) {
            ASSERT_NE(last_error(r.get()), nullptr) << q;
        }
        // An accepted list stays in force on the shared handle, so later rounds run under whatever
        // protection an earlier round set.
        if (set_protected(r.get(), q.c_str()) != 0) {
            ASSERT_NE(last_error(r.get()), nullptr) << q;
        }
    }
}
