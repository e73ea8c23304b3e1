// The disk-space history file and space_history: recording, strict reading,
// merging and trimming, growth and shrink between scans of the same roots.
#include "json/valid_utf8.h"
#include "queries/history.h"
#include "store/side_json.h"
#include "support/space_results.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <sys/stat.h>

namespace kelvaro::test {
namespace {

using nlohmann::json;
// Decimal megabyte, so sizes in the expectations read as whole numbers, for example 10 * MB is
// 10000000 bytes.
constexpr uint64_t MB = 1000000;

// Reads a whole file into a string; a file that cannot be opened gives an empty string rather than
// an error, so callers compare the text or parse it.
std::string readFile(const std::string& path) {
    std::ifstream stream(path);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// A scan of /fixture whose folders hold the given allocated bytes, stamped
// with `seconds` as its scan time.
kv_results* openScan(TempDir& dir, const std::string& name, int64_t seconds,
                     const std::vector<std::pair<std::string, uint64_t>>& folders, const std::string& root = "/fixture",
                     const std::string& mount = "/") {
    // Every scan shares a 100 MB volume with 60 MB free, so the recorded used space is always 40
    // MB, whatever the folders hold.
    SpaceFixture f;
    f.mount = mount;
    f.volumeTotal = 100 * MB;
    f.volumeFree = 60 * MB;
    // The root is listed first, and each named folder gets exactly one data file, so a folder's
    // bytes and the root's total are easy to trace: a root with 10 MB and 5 MB folders holds 15
    // MB.
    f.folders.push_back({root});
    for (const auto& [folder, bytes] : folders) {
        f.folders.push_back({root + "/" + folder});
        f.files.push_back({root + "/" + folder + "/data", bytes, bytes, 1});
    }
    const std::string path = dir / name;
    EXPECT_TRUE(writeSpaceResults(f, path));
    // Overwrites the 8 bytes at offset 32 with the raw, native-order seconds; the history reports
    // this stamp multiplied by 1000, so 1000 seconds appears as 1000000.
    pwriteAt(path, 32, std::string(reinterpret_cast<const char*>(&seconds), 8));
    // Roots that are valid UTF-8 are passed as a plain JSON string array; other roots are passed
    // as an object carrying the base64 of their bytes, so they are never repaired before they
    // reach the engine.
    const std::string roots = kelvaro::engine::isValidUtf8(root)
                                  ? json::array({root}).dump()
                                  : R"([{"bytes":")" + kelvaro::engine::base64Encode(root) + R"("}])";
    return openSpaceResults(path, roots.c_str());
}

// Calls space_history and parses its JSON; on a null answer the failure is reported with the
// library's last error, and an empty json is returned so the test can go on.
json history(kv_results* results, const std::string& folder) {
    const char* answer = space_history(results, folder.c_str());
    EXPECT_NE(answer, nullptr) << (last_error(results) ? last_error(results) : "");
    return answer ? json::parse(answer) : json();
}

// The history file name depends only on the mount, and trailing slashes on the folder are
// collapsed; each parse case is then checked both for acceptance and for its number of entries.
TEST(SpaceHistoryFile, NamesAndStrictReading) {
    using kelvaro::engine::space::historyFilePath;
    using kelvaro::engine::space::parseHistory;
    EXPECT_EQ(historyFilePath("/h", "/"), "/h/space-history-165d314300e5aadc.json");
    EXPECT_EQ(historyFilePath("/h///", "/"), "/h/space-history-165d314300e5aadc.json");
    EXPECT_EQ(historyFilePath("/", ""), "//space-history-0409638ee2bde459.json");
    EXPECT_EQ(historyFilePath("///", ""), "/space-history-0409638ee2bde459.json");
    struct Case {
        const char* text;
        bool valid;
        size_t entries;
    };
    // The accepted cases show that generated_at may be a string, and that an entry needs only
    // generated_at and roots. The rejected cases cover a missing roots field, a types list of six
    // values where seven are wanted, a negative or fractional size, roots given as a string, a
    // repeated key, a non-numeric version, trailing text and a top-level array.
    const Case cases[] = {
        {R"({"version":1,"mount":"/","entries":[]})", true, 0},
        {R"({})", true, 0},
        {R"({"entries":[{"generated_at":"-5","roots":["/a"],"used":7}]})", true, 1},
        {R"({"entries":[{"generated_at":5,"roots":["/a"],"types":[1,2,3,4,5,6,7],"folders":[{"path":"/a","bytes":"3"}]}]})",
         true, 1},
        {R"({"entries":[{"generated_at":5}]})", false, 0},
        {R"({"entries":[{"generated_at":5,"roots":["/a"],"types":[1,2,3,4,5,6]}]})", false, 0},
        {R"({"entries":[{"generated_at":5,"roots":["/a"],"total":-1}]})", false, 0},
        {R"({"entries":[{"generated_at":5,"roots":["/a"],"free":1.5}]})", false, 0},
        {R"({"entries":[{"generated_at":5,"roots":"/a"}]})", false, 0},
        {R"({"version":1,"version":1})", false, 0},
        {R"({"version":"x"})", false, 0},
        {R"({"entries":[]} [])", false, 0},
        {R"([])", false, 0},
        {R"({"entries":[{"generated_at":5,"roots":[],"folders":[{"path":"/a"}]}]})", false, 0},
    };
    for (const Case& c : cases) {
        auto parsed = parseHistory(c.text);
        EXPECT_EQ(parsed.has_value(), c.valid) << c.text;
        if (parsed) {
            EXPECT_EQ(parsed->size(), c.entries) << c.text;
        }
    }
}

// The first call on a fresh folder writes one entry; a second call on the same results must give
// the same answer without touching the file.
TEST(SpaceHistory, FirstCallRecordsOnceAndSecondCallWritesNothing) {
    TempDir dir;
    const std::string folder = dir.makeDir("space-history");
    kv_results* results = openScan(dir, "a.kvs", 1000, {{"grow", 10 * MB}});
    ASSERT_NE(results, nullptr);
    // The trailing slash is passed on purpose; the second call omits it and must still find the
    // same file.
    json first = history(results, folder + "/");
    EXPECT_EQ(first["mount"], "/");
    // With no earlier scan there is nothing to compare with, so previous is null and both change
    // lists are empty.
    EXPECT_EQ(first["current"], 1000000);
    EXPECT_TRUE(first["previous"].is_null());
    ASSERT_EQ(first["entries"].size(), 1u);
    EXPECT_EQ(first["entries"][0]["same_roots"], true);
    // Used is total minus free: 100 MB - 60 MB = 40 MB. It appears in the answer but not in the
    // written file.
    EXPECT_EQ(first["entries"][0]["used"], 40 * MB);
    EXPECT_TRUE(first["growth"].empty());
    EXPECT_TRUE(first["shrink"].empty());
    const std::string file = folder + "/space-history-165d314300e5aadc.json";
    const std::string written = readFile(file);
    // The exact written text: the type counts have seven slots, and only the last holds the 10 MB.
    // The root is recorded alongside its one folder, each with 10 MB.
    EXPECT_EQ(written,
              R"({"version":1,"mount":"/","entries":[{"generated_at":1000000,"roots":["/fixture"],"total":100000000,)"
              R"("free":60000000,"bytes":10000000,"files":1,"types":[0,0,0,0,0,0,10000000],"folders":[)"
              R"({"path":"/fixture","bytes":10000000},{"path":"/fixture/grow","bytes":10000000}]}]})");
    struct stat before {};
    ::stat(file.c_str(), &before);
    // The call without the trailing slash resolves to the same file.
    json second = history(results, folder);
    EXPECT_EQ(second, first);
    struct stat after {};
    ::stat(file.c_str(), &after);
    // An unchanged nanosecond mtime and inode show the file was neither rewritten in place nor
    // replaced by a rename.
    EXPECT_EQ(before.st_mtim.tv_nsec, after.st_mtim.tv_nsec);
    EXPECT_EQ(before.st_ino, after.st_ino);
    close_results(results);
}

// An unrelated root scanned between the two stays in the entries, but it is skipped when choosing
// the scan to compare with.
TEST(SpaceHistory, GrowthAndShrinkSincePreviousScanOfTheSameRoots) {
    TempDir dir;
    const std::string folder = dir.makeDir("h");
    // Before, the root holds 10 + 5 + 3 + 2 = 20 MB.
    kv_results* a = openScan(dir, "a.kvs", 1000,
                             {{"grow", 10 * MB}, {"gone", 5 * MB}, {"same", 3 * MB}, {"small", 2 * MB}});
    history(a, folder);
    close_results(a);
    // This scan is of a different root, so its entry is marked same_roots false and is never
    // picked as previous.
    kv_results* other = openScan(dir, "o.kvs", 1500, {{"x", 2 * MB}}, "/elsewhere");
    history(other, folder);
    close_results(other);
    // Now the root holds 25 + 3 + 4 + 0.5 = 32.5 MB. gone has vanished, new is new, same has not
    // changed and small has shrunk.
    kv_results* b = openScan(dir, "b.kvs", 2000,
                             {{"grow", 25 * MB}, {"same", 3 * MB}, {"new", 4 * MB}, {"small", MB / 2}});
    json answer = history(b, folder);
    // Previous is the first scan's stamp in milliseconds; the /elsewhere scan at 1500 is passed
    // over.
    EXPECT_EQ(answer["previous"], 1000000);
    ASSERT_EQ(answer["entries"].size(), 3u);
    EXPECT_EQ(answer["entries"][1]["same_roots"], false);
    EXPECT_EQ(answer["entries"][2]["same_roots"], true);
    const json growth = answer["growth"];
    ASSERT_EQ(growth.size(), 3u);
    EXPECT_EQ(growth[0],
              (json{{"path", "/fixture/grow"}, {"id", 1}, {"before", 10 * MB}, {"now", 25 * MB}, {"delta", 15 * MB}}));
    EXPECT_EQ(growth[1]["path"], "/fixture");
    // The root's delta is 32.5 MB - 20 MB = 12.5 MB, which ranks it between grow (15 MB) and new
    // (4 MB).
    EXPECT_EQ(growth[1]["delta"], 12500000);
    // A folder absent from the previous scan has a null before, and its whole size counts as
    // growth; same, with a delta of 0, appears in neither list.
    EXPECT_EQ(growth[2],
              (json{{"path", "/fixture/new"}, {"id", 2}, {"before", nullptr}, {"now", 4 * MB}, {"delta", 4 * MB}}));
    const json shrink = answer["shrink"];
    ASSERT_EQ(shrink.size(), 2u);
    // A folder no longer in the scan has a null id and now 0.
    EXPECT_EQ(shrink[0],
              (json{{"path", "/fixture/gone"}, {"id", nullptr}, {"before", 5 * MB}, {"now", 0}, {"delta", -5000000}}));
    // Still in the scan but below the recording threshold: its size now, not 0.
    EXPECT_EQ(shrink[1],
              (json{{"path", "/fixture/small"}, {"id", 4}, {"before", 2 * MB}, {"now", MB / 2}, {"delta", -1500000}}));
    close_results(b);
}

// A folder recorded by only one of the two scans is no change by its whole
// size: one that crossed the recording threshold unchanged (the scanned total
// fell, and the threshold with it) is in neither list, nor is one that may
// have been there as large then; one that the disk says was made after the
// previous scan grew from nothing. The previous scan's 11,000 MB give it a
// threshold of 5.5 MB, the open scan's 9,000 MB one of 4.5 MB.
TEST(SpaceHistory, AFolderRecordedOnlyOnceIsNoInventedChange) {
    // 5.1 MB lies between the open scan's 4.5 MB threshold and the previous scan's 5.5 MB, so
    // steady is recorded only in the open scan.
    constexpr uint64_t steady = 5100000;
    struct Row {
        const char* name;
        std::vector<std::pair<std::string, uint64_t>> before, after;
        // When set, the root is a real folder created in the temp dir, so the engine can ask the
        // file system for steady's birth time.
        bool onDisk;  // the open scan's root is a real folder made just now
        std::vector<json> growth;
        size_t shrink;
        // With a folder on disk: the previous scan's stamp, in seconds after
        // the second the folder was born in (none: long before).
        std::optional<int64_t> previousAfterBirth = std::nullopt;
    };
    // Every row expects two shrinks, big and the root: each loses 2000 MB, since steady is either
    // unchanged or missing from both sides' comparisons.
    const Row rows[] = {
        {"unchanged, crossed a lower threshold",
         {{"big", 11000 * MB}, {"steady", steady}},
         {{"big", 9000 * MB}, {"steady", steady}},
         false,
         {},
         2},
        {"below the previous threshold, no birth time to go by",
         {{"big", 11000 * MB}},
         {{"big", 9000 * MB}, {"steady", steady}},
         false,
         {},
         2},
        {"below the previous threshold, made after the previous scan",
         {{"big", 11000 * MB}},
         {{"big", 9000 * MB}, {"steady", steady}},
         true,
         {{{"path", "<root>/steady"}, {"before", nullptr}, {"now", steady}}},
         2},
        {"below the previous threshold, made in the second the previous scan is stamped with",
         {{"big", 11000 * MB}},
         {{"big", 9000 * MB}, {"steady", steady}},
         true,
         {},
         2,
         0},
        {"below the previous threshold, made in the second after the previous scan's stamp",
         {{"big", 11000 * MB}},
         {{"big", 9000 * MB}, {"steady", steady}},
         true,
         {{{"path", "<root>/steady"}, {"before", nullptr}, {"now", steady}}},
         2,
         -1},
    };
    // Each row gets its own temp dir and history folder, so no entry leaks from one row into the
    // next.
    for (const Row& row : rows) {
        TempDir dir;
        const std::string folder = dir.makeDir("h");
        std::string root = "/fixture";
        int64_t previousAt = 1000;
        int64_t openAt = 2000;
        if (row.onDisk) {
            root = dir.makeDir("root");
            dir.makeDir("root/steady");
            if (row.previousAfterBirth) {
                struct statx born {};
                // Birth time comes from statx; file systems that do not report it leave
                // STATX_BTIME out of the mask, and the whole test is then skipped.
                ASSERT_EQ(::statx(AT_FDCWD, (root + "/steady").c_str(), 0, STATX_BTIME, &born), 0);
                if ((born.stx_mask & STATX_BTIME) == 0) GTEST_SKIP() << "no birth times on this file system";
                // previousAfterBirth 0 stamps the previous scan in the same second steady was
                // born, so steady may already have been there and is not growth; -1 stamps it a
                // second earlier, so steady was made after it and grew from nothing.
                previousAt = int64_t(born.stx_btime.tv_sec) + *row.previousAfterBirth;
                openAt = previousAt + 1000;
            }
        }
        // The root is passed to both scans, so the two scans share their roots and are compared.
        kv_results* a = openScan(dir, "a.kvs", previousAt, row.before, root);
        history(a, folder);
        close_results(a);
        kv_results* b = openScan(dir, "b.kvs", openAt, row.after, root);
        const json answer = history(b, folder);
        close_results(b);
        // Ids and deltas are dropped, so the comparison covers only the path and the sizes.
        json growth = json::array();
        for (const json& change : answer["growth"])
            growth.push_back({{"path", change["path"]}, {"before", change["before"]}, {"now", change["now"]}});
        json expected = json::array();
        for (json change : row.growth) {
            std::string path = change["path"];
            // Expected paths are written with a <root> placeholder, because the real root is a
            // temp path known only at run time.
            if (path.rfind("<root>", 0) == 0) path = root + path.substr(6);
            change["path"] = path;
            expected.push_back(change);
        }
        EXPECT_EQ(growth, expected) << row.name;
        // On failure the shrink list is dumped, to show which rows appeared.
        EXPECT_EQ(answer["shrink"].size(), row.shrink) << row.name << ": " << answer["shrink"].dump();
    }
}

// At most 30 growth rows, largest first, and at most 15 shrink rows, largest
// shrink first; equal shrinks come with the larger path first.
TEST(SpaceHistory, GrowthAndShrinkAreCutAndOrdered) {
    // Forty folders grow and twenty shrink, so both lists are over their caps.
    TempDir dir;
    const std::string folder = dir.makeDir("h");
    // Zero-padded two-digit names, such as g05 and g39, keep text order the same as number order.
    auto name = [](char kind, int i) { return std::string(1, kind) + (i < 10 ? "0" : "") + std::to_string(i); };
    std::vector<std::pair<std::string, uint64_t>> before, after;
    // g_i grows by (i + 1) * 0.1 MB, so g39 grows the most, at 4 MB, and the sum over all forty is
    // 82 MB.
    for (int i = 0; i < 40; ++i) {
        before.push_back({name('g', i), 2 * MB});
        after.push_back({name('g', i), 2 * MB + uint64_t(i + 1) * 100000});
    }
    // Each s folder shrinks by 2 MB, for 40 MB in all, so the root's net change is 82 - 40 = 42
    // MB.
    for (int i = 0; i < 20; ++i) {
        before.push_back({name('s', i), 5 * MB});
        after.push_back({name('s', i), 3 * MB});
    }
    kv_results* a = openScan(dir, "a.kvs", 1000, before);
    history(a, folder);
    close_results(a);
    kv_results* b = openScan(dir, "b.kvs", 2000, after);
    json answer = history(b, folder);
    close_results(b);
    const json growth = answer["growth"];
    ASSERT_EQ(growth.size(), 30u);
    EXPECT_EQ(growth[0]["path"], "/fixture");  // grew by 42 MB
    // After the root come g39, g38 and so on down to g11, which fills the thirtieth row.
    for (size_t i = 1; i < 30; ++i) EXPECT_EQ(growth[i]["path"], "/fixture/" + name('g', int(40 - i))) << i;
    const json shrink = answer["shrink"];
    ASSERT_EQ(shrink.size(), 15u);
    for (size_t i = 0; i < 15; ++i) {
        // All twenty deltas are equal, so the tie rule alone decides: s19 comes first and the list
        // stops at s05.
        EXPECT_EQ(shrink[i]["path"], "/fixture/" + name('s', int(19 - i))) << i;
        EXPECT_EQ(shrink[i]["delta"], -2000000) << i;
    }
}

// A lookup of a row's id that meets a damaged file record gives a null id;
// the answer is still given.
TEST(SpaceHistory, AnIdLookupThatMeetsADamagedRecordGivesNull) {
    // The previous scan records gone and keep, 5 MB each, so the root holds 10 MB.
    TempDir dir;
    const std::string folder = dir.makeDir("h");
    kv_results* a = openScan(dir, "a.kvs", 1000, {{"gone", 5 * MB}, {"keep", 5 * MB}});
    history(a, folder);
    close_results(a);
    SpaceFixture f;
    f.mount = "/";
    f.folders = {{"/fixture"}, {"/fixture/keep"}};
    // The loose file puts 4096 allocated bytes directly under the root, which now holds 5 MB +
    // 4096. Its shrink is therefore 4995904 bytes, just under gone's 5000000, so gone comes first.
    f.files = {{"/fixture/keep/data", 5 * MB, 5 * MB, 1}, {"/fixture/loose", 1, 4096, 1}};
    const std::string path = dir / "b.kvs";
    ASSERT_TRUE(writeSpaceResults(f, path));
    const int64_t seconds = 2000;
    pwriteAt(path, 32, std::string(reinterpret_cast<const char*>(&seconds), 8));
    // Every file name now lies outside the name pool.
    const std::string bytes = readFile(path);
    // The space section is located by its tag. Its header holds the file table offset at +32 and
    // the file count at +40, and each file record is 40 bytes long.
    const size_t section = bytes.find("KVSPACE1");
    ASSERT_NE(section, std::string::npos);
    uint64_t filesOffset, fileCount;
    std::memcpy(&filesOffset, bytes.data() + section + 32, 8);
    std::memcpy(&fileCount, bytes.data() + section + 40, 8);
    // Writing 2^40 into the first 8 bytes of each record points every name far past the end of the
    // name pool.
    const uint64_t outside = uint64_t{1} << 40;
    for (uint64_t i = 0; i < fileCount; ++i)
        pwriteAt(path, section + filesOffset + 40 * i, std::string(reinterpret_cast<const char*>(&outside), 8));
    kv_results* b = openSpaceResults(path, "[\"/fixture\"]");
    ASSERT_NE(b, nullptr);
    json answer = history(b, folder);
    // keep is unchanged, so only gone and the root shrink.
    ASSERT_EQ(answer["shrink"].size(), 2u);  // the root shrank too
    EXPECT_EQ(answer["shrink"][0],
              (json{{"path", "/fixture/gone"}, {"id", nullptr}, {"before", 5 * MB}, {"now", 0}, {"delta", -5000000}}));
    close_results(b);
}

// A folder name with a stray 0xFF byte: the path text carries a replacement character, and
// path_bytes keeps the original bytes as base64.
TEST(SpaceHistory, NamesThatAreNotUtf8) {
    TempDir dir;
    const std::string folder = dir.makeDir("h");
    // Both scans use the same bad name, so the folder is matched across them by its bytes.
    kv_results* a = openScan(dir, "a.kvs", 1000, {{"bad\xFF", 2 * MB}});
    history(a, folder);
    close_results(a);
    kv_results* b = openScan(dir, "b.kvs", 2000, {{"bad\xFF", 5 * MB}});
    json answer = history(b, folder);
    // Equal deltas: the shorter path first.
    ASSERT_EQ(answer["growth"].size(), 2u);
    // Both the root and the folder grew by 3 MB (2 to 5 MB), so the shorter path wins the tie.
    EXPECT_EQ(answer["growth"][0]["path"], "/fixture");
    EXPECT_EQ(answer["growth"][1]["path"], "/fixture/bad\xEF\xBF\xBD");
    EXPECT_EQ(answer["growth"][1]["path_bytes"], kelvaro::engine::base64Encode("/fixture/bad\xFF"));
    EXPECT_EQ(answer["growth"][1]["id"], 1);
    EXPECT_EQ(answer["growth"][1]["before"], 2 * MB);
    close_results(b);
}

// A root whose name is not UTF-8 is recorded and answered by its bytes: the
// next scan of it finds the earlier one, and a root that only reads the same
// is another root.
TEST(SpaceHistory, RootsThatAreNotUtf8KeepTheirBytes) {
    using kelvaro::engine::base64Encode;
    // Two roots whose text repairs to the same string but whose bytes differ, 0xFF and 0xFE.
    TempDir dir;
    const std::string folder = dir.makeDir("h");
    const std::string root = "/fixture-\xFF";
    const std::string lookAlike = "/fixture-\xFE";
    kv_results* a = openScan(dir, "a.kvs", 1000, {{"d\xFE", 2 * MB}}, root);
    ASSERT_NE(a, nullptr);
    history(a, folder);
    close_results(a);
    // If the roots were matched by repaired text, this scan would become previous with before 3
    // MB; matching by bytes skips it.
    kv_results* other = openScan(dir, "o.kvs", 1500, {{"d\xFE", 3 * MB}}, lookAlike);
    ASSERT_NE(other, nullptr);
    history(other, folder);
    close_results(other);
    kv_results* b = openScan(dir, "b.kvs", 2000, {{"d\xFE", 5 * MB}}, root);
    ASSERT_NE(b, nullptr);
    const json answer = history(b, folder);
    close_results(b);
    // Previous is the first scan, at 1000 seconds, not the look-alike at 1500.
    EXPECT_EQ(answer["previous"], 1000000);
    const json entries = answer["entries"];
    ASSERT_EQ(entries.size(), 3u);
    // The text form of the root is repaired, while roots_bytes keeps the exact bytes for matching.
    EXPECT_EQ(entries[0]["roots"], json::array({"/fixture-\xEF\xBF\xBD"}));
    EXPECT_EQ(entries[0]["roots_bytes"], json::array({base64Encode(root)}));
    EXPECT_EQ(entries[1]["roots_bytes"], json::array({base64Encode(lookAlike)}));
    EXPECT_EQ(entries[0]["same_roots"], true);
    EXPECT_EQ(entries[1]["same_roots"], false);
    EXPECT_EQ(entries[2]["same_roots"], true);
    const json growth = answer["growth"];
    ASSERT_EQ(growth.size(), 2u);
    EXPECT_EQ(growth[0]["path_bytes"], base64Encode(root));
    EXPECT_EQ(growth[1]["path_bytes"], base64Encode(root + "/d\xFE"));
    EXPECT_EQ(growth[1]["id"], 1);
    EXPECT_EQ(growth[1]["before"], 2 * MB);
    // The file keeps the bytes too, and reads back the same.
    const std::string file = folder + "/space-history-165d314300e5aadc.json";
    // Reading the written file back yields the raw byte strings in roots and in folder paths, not
    // their repaired text.
    const auto stored = kelvaro::engine::space::parseHistory(readFile(file));
    ASSERT_TRUE(stored.has_value());
    ASSERT_EQ(stored->size(), 3u);
    EXPECT_EQ(stored->front().roots, std::vector<std::string>{root});
    EXPECT_EQ(stored->front().folders.back().path, root + "/d\xFE");
}

// A file written before bytes were kept holds a root that is not UTF-8 as
// its repaired text; the next scan of that root still follows it.
TEST(SpaceHistory, RepairedRootsOfOlderFilesStillMatch) {
    using kelvaro::engine::space::sameRoots;
    // A stored repaired root matches raw bytes that repair to the same text; two different raw
    // byte strings, different root counts and plain prefixes do not match.
    EXPECT_TRUE(sameRoots({"/r-\xEF\xBF\xBD"}, {"/r-\xFF"}));
    EXPECT_TRUE(sameRoots({"/r-\xFF"}, {"/r-\xFF"}));
    EXPECT_FALSE(sameRoots({"/r-\xFE"}, {"/r-\xFF"}));
    EXPECT_FALSE(sameRoots({"/r-\xEF\xBF\xBD"}, {"/r-\xEF\xBF\xBD", "/s"}));
    EXPECT_FALSE(sameRoots({"/r"}, {"/r-\xFF"}));
    using kelvaro::engine::space::parseHistory;
    // roots_bytes that is not valid base64 rejects the whole file, as does a list whose length
    // differs from roots; a null in it is accepted.
    EXPECT_FALSE(parseHistory(R"({"entries":[{"generated_at":5,"roots":["/a"],"roots_bytes":["!!"]}]})"));
    EXPECT_FALSE(parseHistory(R"({"entries":[{"generated_at":5,"roots":["/a"],"roots_bytes":[]}]})"));
    EXPECT_TRUE(parseHistory(R"({"entries":[{"generated_at":5,"roots":["/a"],"roots_bytes":[null]}]})"));
}

// Each case seeds the history file, runs one scan stamped 1000 seconds, and checks what was
// written back.
TEST(SpaceHistory, MergingTrimmingAndDamagedFiles) {
    TempDir dir;
    const std::string folder = dir.makeDir("h");
    const std::string file = folder + "/space-history-165d314300e5aadc.json";
    // Builds a file of count entries, stamped from, from + 1 and so on, each carrying a used
    // field.
    auto entries = [](int64_t from, int count) {
        json list = json::array();
        for (int i = 0; i < count; ++i)
            list.push_back({{"generated_at", from + i}, {"roots", {"/fixture"}}, {"used", 1}});
        return json{{"version", 1}, {"mount", "/"}, {"entries", list}};
    };
    struct Case {
        std::string stored;
        size_t entries;
        bool containsOpen;
    };
    // Thirty entries is the cap. In the first case all thirty are newer than the open scan, so it
    // sorts oldest and is cut. In the second case the open scan's 1000000 outranks stamp 1, which
    // is dropped. A repeated key or text that is not JSON makes the stored entries count for
    // nothing, leaving only the open scan.
    const std::vector<Case> cases = {
        {entries(5000000, 30).dump(), 30, false},  // all newer: the open scan is dropped at once
        {entries(1, 30).dump(), 30, true},         // the oldest goes
        {R"({"entries":[{"generated_at":1,"roots":["/fixture"]},{"generated_at":1,"generated_at":2}]})", 1, true},
        {"not json", 1, true},
    };
    for (const Case& c : cases) {
        // The file is overwritten for each case, so cases do not build on one another.
        std::ofstream(file) << c.stored;
        kv_results* results = openScan(dir, "a.kvs", 1000, {{"grow", 10 * MB}});
        json answer = history(results, folder);
        close_results(results);
        const json stored = json::parse(readFile(file));
        ASSERT_EQ(stored["entries"].size(), c.entries) << c.stored;
        // The open scan may land at either end, depending on how its stamp sorts against the
        // stored ones.
        EXPECT_EQ(
            stored["entries"].back()["generated_at"] == 1000000 || stored["entries"].front()["generated_at"] == 1000000,
            c.containsOpen);
        // Rewritten entries never keep the stored used field, even in the first case, where the
        // open scan itself was dropped.
        EXPECT_FALSE(stored["entries"][0].contains("used"));
        EXPECT_EQ(answer["entries"].size(), c.entries);
    }
    // A history file that cannot be read is left alone.
    ::unlink(file.c_str());
    ::mkdir(file.c_str(), 0700);
    // A directory sits where the history file should be: the answer still holds the open scan
    // alone, and the directory must survive.
    kv_results* results = openScan(dir, "a.kvs", 1000, {{"grow", 10 * MB}});
    json answer = history(results, folder);
    EXPECT_EQ(answer["entries"].size(), 1u);
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    // A missing history folder: nothing written, the open scan still answered.
    json missing = history(results, folder + "/absent");
    // The same results are asked again with a folder that does not exist; nothing can be written
    // there, yet the answer still lists one entry.
    EXPECT_EQ(missing["entries"].size(), 1u);
    close_results(results);
}

}  // namespace
}  // namespace kelvaro::test
