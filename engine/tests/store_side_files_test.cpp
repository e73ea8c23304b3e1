// Side files of a results file (roots, removed paths), their JSON and Base64,
// the common-parent rule and the handle's error texts.
#include "store/file_io.h"
#include "store/removed_paths.h"
#include "store/results_handle.h"
#include "store/side_json.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <thread>
#include <vector>

namespace kelvaro::engine {
namespace {

using test::TempDir;

TEST(SideFilePath, ReplacesTheLastComponentsExtension) {
    struct Case {
        const char* results;
        const char* expected;
    } cases[] = {
        {"/a/last.kvs", "/a/last.roots.json"},   {"/a/.kvs", "/a/.kvs.roots.json"},
        {"/a/results", "/a/results.roots.json"}, {"/a.b/results", "/a.b/results.roots.json"},
        {"/a/x.y.kvs", "/a/x.y.roots.json"},     {"last.kvs", "last.roots.json"},
    };
    for (const Case& c : cases) EXPECT_EQ(sideFilePath(c.results, "roots.json"), c.expected) << c.results;
}

TEST(NarrowCommonParent, FindsTheDeepestSharedFolder) {
    struct Case {
        std::vector<std::string> paths;
        std::string expected;  // "" = unset
    } cases[] = {
        {{"/Users/a/Photos/2020/a.jpg", "/Users/a/Photos/2021/x/b.jpg"}, "/Users/a/Photos"},
        {{"/Users/a/x.txt", "/Volumes/B/y.txt"}, "/"},
        {{"/Users/ab/x", "/Users/a/y"}, "/Users"},
        {{"/x"}, "/"},
        {{"relative", "/"}, ""},
        {{"/a/b/c", "/a/b/d", "/a/b/e/f"}, "/a/b"},
    };
    for (const Case& c : cases) {
        std::string common;
        bool isSet = false;
        for (const std::string& p : c.paths) narrowCommonParent(common, isSet, p);
        EXPECT_EQ(isSet ? common : std::string(), c.expected) << c.paths.front();
    }
}

TEST(SideJson, StringArraysAreReadStrictly) {
    EXPECT_EQ(parseStringArray(R"( ["/a","b\"c","\u00e9\ud83d\ude00"] )"),
              (std::vector<std::string>{"/a", "b\"c", "\xc3\xa9\xf0\x9f\x98\x80"}));
    EXPECT_EQ(parseStringArray("[]"), std::vector<std::string>{});
    for (const char* bad : {"", "{}", "[1]", "[\"a\",]", "[\"a\"] x", "[\"a\\q\"]", "[\"\\udc00\"]", "[\"a"}) {
        EXPECT_FALSE(parseStringArray(bad)) << bad;
    }
    EXPECT_EQ(stringArrayJson({std::string("a\"\\/\x01\x1f\x7f\xff", 8), "\b\f\n\r\t", ""}),
              "[\"a\\\"\\\\/\\u0001\\u001f\x7f\xff\",\"\\b\\f\\n\\r\\t\",\"\"]");
    EXPECT_EQ(stringArrayJson({}), "[]");
    // Bytes that are not UTF-8 survive a round trip.
    const std::vector<std::string> raw = {std::string("/r/\xff\xfe\x01", 6), "tab\there"};
    EXPECT_EQ(parseStringArray(stringArrayJson(raw)), raw);
}

TEST(SideJson, RemovedDocumentRules) {
    auto doc = parseRemovedDocument(R"({"x":[1,{"y":null}],"paths_b64":["L2E="],"overflowed":false})");
    ASSERT_TRUE(doc);
    EXPECT_FALSE(doc->overflowed);
    EXPECT_EQ(doc->pathsB64, std::vector<std::string>{"L2E="});
    doc = parseRemovedDocument("{}");
    ASSERT_TRUE(doc);
    EXPECT_FALSE(doc->overflowed);
    for (const char* bad : {R"({"overflowed":true,"overflowed":false})", R"({"overflowed":1})", R"({"paths_b64":"x"})",
                            "[]", R"({"a":1} {})", R"({"a":{"b":1,"b":2}})"}) {
        EXPECT_FALSE(parseRemovedDocument(bad)) << bad;
    }
}

// Members the document does not know are skipped: their strings follow the
// strict escape rules, their numbers may carry leading zeros.
TEST(SideJson, UnknownMembersAreSkippedByTheirOwnRules) {
    struct Case {
        std::string member;
        bool accepted;
    } cases[] = {
        {"01", true},
        {"-00.50e+1", true},
        {"0E-0", true},
        {R"("\u00C9\/\b")", true},
        {R"("\ud83d\ude00")", true},
        {std::string(300, '[') + std::string(300, ']'), false},
        {std::string(100000, '['), false},
        {"1.", false},
        {".5", false},
        {"-", false},
        {"1e", false},
        {"+1", false},
        {"0x1", false},
        {R"("\ud83d")", false},
        {R"("\ud83d\u0041")", false},
        {R"("\ude00\ud83d")", false},
        {R"("\u12")", false},
        {R"("\u12g4")", false},
        {R"("\x")", false},
        {"\"a\x01\"", false},
        {R"("a)", false},
    };
    for (const Case& c : cases) {
        const std::string text = R"({"x":)" + c.member + "}";
        EXPECT_EQ(parseRemovedDocument(text).has_value(), c.accepted) << c.member;
    }
    EXPECT_EQ(parseStringArray(R"(["\u00C9\/"])"), std::vector<std::string>{"\xc3\x89/"});
}

TEST(Base64, EncodesAndRejectsMalformedText) {
    for (std::string s : {"", "f", "fo", "foo", "foob", "fooba", "foobar", "\xff\x00\x80"}) {
        EXPECT_EQ(base64Decode(base64Encode(s)), s);
    }
    EXPECT_EQ(base64Encode("foobar"), "Zm9vYmFy");
    EXPECT_EQ(base64Encode("fo"), "Zm8=");
    for (const char* bad : {"abc", "ab=c", "a===", "ab!d", "Zm8=Zm8="}) EXPECT_FALSE(base64Decode(bad)) << bad;
}

TEST(RemovedPaths, SaveAndReloadKeepTheSet) {
    TempDir dir;
    const std::string results = dir / "last.kvs";
    RemovedPaths saved;
    loadRemovedPaths(saved, results, {}, false);
    const std::string_view paths[] = {"/a/x", std::string_view("/a/\xff", 4), "/a/x"};
    EXPECT_TRUE(saveRemovedPaths(saved, paths, 3));
    EXPECT_EQ(saved.count(), 2u);
    struct stat st {};
    ASSERT_EQ(::stat((dir / "last.removed.json").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    RemovedPaths reloaded;
    loadRemovedPaths(reloaded, results, {}, false);
    EXPECT_EQ(reloaded.paths, saved.paths);
    EXPECT_GT(reloaded.generation, 0u);
}

TEST(RemovedPaths, InvalidEntriesAreSkippedOnLoad) {
    TempDir dir;
    dir.writeFile("r.removed.json", R"({"overflowed":false,"paths_b64":["L2E=","bad","L2I="]})");
    RemovedPaths record;
    loadRemovedPaths(record, dir / "r.kvs", {}, false);
    EXPECT_EQ(record.paths, (std::unordered_set<std::string>{"/a", "/b"}));
}

TEST(RemovedPaths, OverflowEmptiesTheSetForGood) {
    TempDir dir;
    RemovedPaths record;
    loadRemovedPaths(record, dir / "r.kvs", {}, false);
    record.limit = 3;
    const std::string_view first[] = {"/1", "/2", "/3"};
    EXPECT_TRUE(saveRemovedPaths(record, first, 3));
    const std::string_view next[] = {"/4"};
    EXPECT_FALSE(saveRemovedPaths(record, next, 1));
    EXPECT_TRUE(record.overflowed);
    EXPECT_EQ(record.count(), 0u);
    EXPECT_EQ(readSmallFile(dir / "r.removed.json", 1000), R"({"overflowed":true,"paths_b64":[]})");
    EXPECT_FALSE(saveRemovedPaths(record, first, 1));
}

TEST(RemovedPaths, FreshLoadClearsAnEarlierScansFile) {
    TempDir dir;
    dir.writeFile("r.removed.json", R"({"overflowed":true,"paths_b64":[]})");
    RemovedPaths record;
    loadRemovedPaths(record, dir / "r.kvs", {}, true);
    EXPECT_FALSE(record.needsRescan());
    RemovedPaths reopened;
    loadRemovedPaths(reopened, dir / "r.kvs", {}, false);
    EXPECT_FALSE(reopened.overflowed);
}

// The record names the results it belongs to; one written for other results
// under the same name (or with no name, for results that have an id) hides
// nothing and is replaced. Results written before ids read records written
// before ids.
TEST(RemovedPaths, ARecordOfOtherResultsIsIgnoredAndReplaced) {
    ScanId ours{};
    ours.fill(0x11);
    const std::string oursHex(32, '1');
    struct Case {
        const char* what;
        ScanId results;
        std::string recordId;  // empty: the record has no "results_id"
        bool kept;
    };
    const std::vector<Case> cases = {
        {"same results", ours, oursHex, true},
        {"other results", ours, std::string(32, '2'), false},
        {"record without an id", ours, "", false},
        {"neither has an id", ScanId{}, "", true},
        {"results without an id", ScanId{}, oursHex, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string id = c.recordId.empty() ? "" : R"("results_id":")" + c.recordId + "\",";
        dir.writeFile("r.removed.json", "{" + id + R"("overflowed":false,"paths_b64":["L2E="]})");
        RemovedPaths record;
        loadRemovedPaths(record, dir / "r.kvs", c.results, false);
        EXPECT_EQ(record.contains("/a"), c.kept);
        const std::optional<std::string> after = readSmallFile(dir / "r.removed.json", 1000);
        ASSERT_TRUE(after);
        EXPECT_EQ(after->find("L2E=") != std::string::npos, c.kept) << *after;
        if (!c.kept && hasScanId(c.results)) {
            EXPECT_NE(after->find(oursHex), std::string::npos) << *after;
        }
    }
}

// Two handles of the same results (two windows, or two processes) each save
// their removals: neither loses the other's, in turn or at the same time.
TEST(RemovedPaths, HandlesOfTheSameResultsMergeTheirRemovals) {
    ScanId id{};
    id.fill(0x42);
    TempDir dir;
    const std::string results = dir / "r.kvs";
    RemovedPaths first, second;
    loadRemovedPaths(first, results, id, false);
    loadRemovedPaths(second, results, id, false);
    const std::string_view a[] = {"/a"};
    const std::string_view b[] = {"/b"};
    EXPECT_TRUE(saveRemovedPaths(first, a, 1));
    EXPECT_TRUE(saveRemovedPaths(second, b, 1));
    EXPECT_TRUE(second.contains("/a"));

    constexpr int kEach = 40;
    auto saveMany = [&](char prefix) {
        RemovedPaths record;
        loadRemovedPaths(record, results, id, false);
        for (int i = 0; i < kEach; ++i) {
            const std::string path = std::string{'/', prefix}.append(std::to_string(i));
            const std::string_view one[] = {path};
            EXPECT_TRUE(saveRemovedPaths(record, one, 1));
        }
    };
    std::thread other([&] { saveMany('x'); });
    saveMany('y');
    other.join();
    RemovedPaths reopened;
    loadRemovedPaths(reopened, results, id, false);
    EXPECT_EQ(reopened.count(), 2u + 2 * kEach);
}

// The record's lock file is gone again after each update. Whatever else is
// in its place (a link, a FIFO, a folder) is never followed, opened or
// removed; the update then goes ahead unlocked and is written all the same.
TEST(RemovedPaths, TheLockFileGoesAndWhatIsInItsPlaceStays) {
    enum class InTheWay { Nothing, Link, Fifo, Folder };
    for (InTheWay way : {InTheWay::Nothing, InTheWay::Link, InTheWay::Fifo, InTheWay::Folder}) {
        SCOPED_TRACE(int(way));
        TempDir dir;
        TempDir outside;
        const std::string lock = dir / "r.removed.lock";
        const std::string target = outside / "made-through-a-link";
        switch (way) {
        case InTheWay::Nothing: break;
        case InTheWay::Link: ASSERT_EQ(::symlink(target.c_str(), lock.c_str()), 0); break;
        case InTheWay::Fifo: ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); break;
        case InTheWay::Folder: ASSERT_EQ(::mkdir(lock.c_str(), 0700), 0); break;
        }
        RemovedPaths record;
        loadRemovedPaths(record, dir / "r.kvs", {}, false);
        const std::string_view paths[] = {"/a"};
        EXPECT_TRUE(saveRemovedPaths(record, paths, 1));
        RemovedPaths reopened;
        loadRemovedPaths(reopened, dir / "r.kvs", {}, false);
        EXPECT_TRUE(reopened.contains("/a"));

        struct stat st {};
        const bool present = ::lstat(lock.c_str(), &st) == 0;
        switch (way) {
        case InTheWay::Nothing: EXPECT_FALSE(present); break;
        case InTheWay::Link: EXPECT_TRUE(present && S_ISLNK(st.st_mode)); break;
        case InTheWay::Fifo: EXPECT_TRUE(present && S_ISFIFO(st.st_mode)); break;
        case InTheWay::Folder: EXPECT_TRUE(present && S_ISDIR(st.st_mode)); break;
        }
        EXPECT_NE(::access(target.c_str(), F_OK), 0);
    }
}

TEST(RemovedPaths, AFailedWriteAsksForARescan) {
    TempDir dir;
    RemovedPaths record;
    loadRemovedPaths(record, dir / "gone/r.kvs", {}, false);  // its folder does not exist
    const std::string_view paths[] = {"/a"};
    EXPECT_FALSE(saveRemovedPaths(record, paths, 1));
    EXPECT_TRUE(record.needsRescan());
    EXPECT_FALSE(record.overflowed);
}

TEST(ResultsHandleErrors, TextsFollowTheCode) {
    kv_results handle;
    EXPECT_EQ(last_error(&handle), nullptr);
    struct Case {
        EngineError error;
        const char* text;
    } cases[] = {
        {EngineError::AccessDenied, "AccessDenied"},
        {EngineError::OutOfRange, "scan results file is corrupted"},
        {EngineError::Invalid, "scan results file is invalid"},
        {EngineError::OutOfMemory, "out of memory"},
        {EngineError::StringTooLong, "StringTooLong"},
    };
    for (const Case& c : cases) {
        setErrorFromCode(handle, c.error);
        EXPECT_STREQ(last_error(&handle), c.text);
    }
    setErrorText(handle, "/tmp/x.csv");
    EXPECT_STREQ(last_error(&handle), "cannot write /tmp/x.csv");
    EXPECT_EQ(last_error(nullptr), nullptr);
}

// Error texts repeat at most 200 bytes of what the caller gave, cut before a
// character the limit would split, so a path of megabytes never comes back.
TEST(ResultsHandleErrors, QuotedInputIsCutAtACharacterBoundary) {
    const std::string ellipsis = "\xE2\x80\xA6";
    const std::string euro = "\xE2\x82\xAC";  // three bytes
    struct Case {
        std::string input;
        std::string quoted;
    } cases[] = {
        {"", ""},
        {std::string(200, 'a'), std::string(200, 'a')},
        {std::string(201, 'a'), std::string(200, 'a') + ellipsis},
        {std::string(12u << 20, 'a'), std::string(200, 'a') + ellipsis},
        // The limit falls after the first, second and third byte of a character.
        {std::string(199, 'a') + euro, std::string(199, 'a') + ellipsis},
        {std::string(198, 'a') + euro + "b", std::string(198, 'a') + ellipsis},
        {std::string(197, 'a') + euro + "bc", std::string(197, 'a') + euro + ellipsis},
        // Bytes that are not UTF-8 are cut where they stand.
        {std::string(199, 'a') + "\xFF\xFE", std::string(199, 'a') + "\xFF" + ellipsis},
        {std::string(300, '\x80'), std::string(197, '\x80') + ellipsis},
    };
    for (const Case& c : cases) EXPECT_EQ(quotedInput(c.input), c.quoted) << c.input.size();

    kv_results handle;
    setErrorText(handle, std::string(5000, '/'));
    EXPECT_EQ(std::string(last_error(&handle)), "cannot write " + std::string(200, '/') + ellipsis);
    const std::string relative(1u << 20, 'x');
    EXPECT_EQ(set_home(&handle, relative.c_str()), -1);
    EXPECT_EQ(std::string(last_error(&handle)),
              "home \"" + std::string(200, 'x') + ellipsis + "\" is not an absolute path");
    EXPECT_EQ(set_protected(&handle, ("[\"" + relative + "\"]").c_str()), -1);
    EXPECT_EQ(std::string(last_error(&handle)),
              "protected location \"" + std::string(200, 'x') + ellipsis + "\" is not an absolute path");
}

}  // namespace
}  // namespace kelvaro::engine
