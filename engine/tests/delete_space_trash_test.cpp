// The disk-space Trash against a disk that changed since the scan, with
// either form of the host's callback. The scan keeps only a file's size and
// modification second, so a file goes only while those match and it has not
// changed since the scan began, and again only while its folder shows it as
// it was checked, just before the host moves it; a vanished item says so.
#include "api/space_scan_hook.h"
#include "disk_changes.h"
#include "support/space_results.h"

#include <nlohmann/json.hpp>

using namespace kelvaro::test;
using nlohmann::json;

namespace {

// A scanned home with two files and two folders, a look-alike of folder d
// made before the scan outside it (its file of the same name, size and
// time), and a Trash folder beside it.
struct SpaceWorld {
    TempDir dir;
    std::string root = canonicalOf(dir.makeDir("home"));
    std::string a = root + "/a.bin";
    std::string d = root + "/d";
    std::string alikeD = canonicalOf(dir.makeDir("elsewhere")) + "/d";
    std::string bin = canonicalOf(dir.makeDir("bin"));
    kv_results* results = nullptr;

    // `beforeScan` changes the tree once it is made, before the scan.
    explicit SpaceWorld(const std::function<void(SpaceWorld&)>& beforeScan = {}) {
        dir.writeFile("home/a.bin", "content of a");
        dir.writeFile("home/d/in.txt", "in d");
        dir.writeFile("home/e/in.txt", "in e");
        dir.writeFile("elsewhere/d/in.txt", "in d");
        setMtime(alikeD + "/in.txt", mtimeSpecOf(d + "/in.txt"));
        if (beforeScan) beforeScan(*this);
        EXPECT_TRUE(scanSpaceResults(root, dir / "space.kvs"));
        results = openSpaceResults(dir / "space.kvs", nullptr);
        EXPECT_NE(results, nullptr);
    }
    ~SpaceWorld() { close_results(results); }
    SpaceWorld(const SpaceWorld&) = delete;
    SpaceWorld& operator=(const SpaceWorld&) = delete;
};

// An item of a request: a name below the root and whether it is a folder.
struct Item {
    std::string relative;
    bool folder = false;
};

struct SpaceCase {
    const char* name;
    std::vector<Item> items;
    std::function<void(SpaceWorld&)> change;      // after the scan, before the call
    std::function<void(SpaceWorld&)> beforeMove;  // in the host, before its first move
    int moved;
    const char* reported = "";                         // a text the report holds
    std::function<void(SpaceWorld&)> beforeScan = {};  // a change the scan sees
};

const char* kChanged = "changed since the scan; rescan to see it as it is now";
const char* kFolderChanged = "(or a folder above it changed since the scan)";

// Folder d and its look-alike swap places, stamped after the scan began.
void exchangeD(SpaceWorld& w) {
    waitPastNow();
    exchangeByRename(w.d, w.alikeD);
}

// Folder d renamed away and back before the scan: its change time is later
// than its modification time, as for any folder renamed into place, but not
// later than the scan's start.
void renameDBeforeTheScan(SpaceWorld& w) {
    waitPastChangeTime(w.d);
    ASSERT_EQ(::rename(w.d.c_str(), (w.root + "/d-away").c_str()), 0);
    ASSERT_EQ(::rename((w.root + "/d-away").c_str(), w.d.c_str()), 0);
    struct stat st {};
    ASSERT_EQ(::lstat(w.d.c_str(), &st), 0);
    ASSERT_FALSE(st.st_ctim.tv_sec == st.st_mtim.tv_sec && st.st_ctim.tv_nsec == st.st_mtim.tv_nsec);
}

const SpaceCase kSpaceCases[] = {
    {"file as scanned", {{"a.bin"}}, {}, {}, 1},
    {"file rewritten, its size and time put back",
     {{"a.bin"}},
     [](SpaceWorld& w) { rewriteKeepingTime(w.a, 'r'); },
     {},
     0,
     kChanged},
    {"file touched to another time", {{"a.bin"}}, [](SpaceWorld& w) { setMtime(w.a, 12345); }, {}, 0, kChanged},
    {"file replaced by another of its size and time",
     {{"a.bin"}},
     [](SpaceWorld& w) {
         const std::string other = w.dir.writeFile("home/a.new", "other bytes!");
         setMtime(other, mtimeSpecOf(w.a));
         ASSERT_EQ(::rename(other.c_str(), w.a.c_str()), 0);
     },
     {},
     0,
     kChanged},
    {"file gone", {{"a.bin"}}, [](SpaceWorld& w) { ::unlink(w.a.c_str()); }, {}, 0, "no longer exists"},
    {"folder gone", {{"d", true}}, [](SpaceWorld& w) { removeTree(w.root + "/d"); }, {}, 0, "no longer exists"},
    {"file rewritten while the folder before it goes",
     {{"d", true}, {"a.bin"}},
     {},
     [](SpaceWorld& w) { rewriteKeepingTime(w.a, 'r'); },
     1},
    {"file removed while the folder before it goes",
     {{"d", true}, {"a.bin"}},
     {},
     [](SpaceWorld& w) { ::unlink(w.a.c_str()); },
     1,
     "no longer exists"},
    {"file whose folder was exchanged with a look-alike", {{"d/in.txt"}}, exchangeD, {}, 0, kFolderChanged},
    {"folder exchanged with a look-alike", {{"d", true}}, exchangeD, {}, 0, kChanged},
    {"folder exchanged with a look-alike while the file before it goes",
     {{"a.bin"}, {"d", true}},
     {},
     exchangeD,
     1,
     kChanged},
    {"file whose folder was renamed into place before the scan", {{"d/in.txt"}}, {}, {}, 1, "", renameDBeforeTheScan},
    {"folder renamed into place before the scan", {{"d", true}}, {}, {}, 1, "", renameDBeforeTheScan},
    {"file whose folder was replaced by a look-alike",
     {{"d/in.txt"}},
     [](SpaceWorld& w) {
         waitPastNow();
         ASSERT_EQ(::rename(w.d.c_str(), (w.root + "/d-old").c_str()), 0);
         ASSERT_EQ(::rename(w.alikeD.c_str(), w.d.c_str()), 0);
     },
     {},
     0,
     kFolderChanged},
    {"file whose folder gained a file since the scan",
     {{"d/in.txt"}},
     [](SpaceWorld& w) {
         waitPastNow();
         w.dir.writeFile("home/d/new.txt", "new");
     },
     {},
     1},
    {"folder removed while the folder before it goes",
     {{"d", true}, {"e", true}},
     {},
     [](SpaceWorld& w) { removeTree(w.root + "/e"); },
     1,
     "no longer exists"},
};

void PrintTo(const SpaceCase& c, std::ostream* out) { *out << c.name; }

class SpaceTrashAgainstChanges : public ::testing::TestWithParam<std::tuple<SpaceCase, bool>> {};

TEST_P(SpaceTrashAgainstChanges, MovesOnlyWhatTheScanSaw) {
    const auto& [c, checked] = GetParam();
    SpaceWorld w(c.beforeScan);
    json request = {{"items", json::array()}};
    for (const Item& item : c.items) {
        const char* kind = item.folder ? "dir" : "file";
        request["items"].push_back({{"kind", kind}, {"id", spaceItemId(w.results, w.root, item.relative, kind)}});
    }
    if (c.change) c.change(w);
    DescriptorTrash trash{w.bin, c.beforeMove ? std::function<void()>([&] { c.beforeMove(w); }) : nullptr};
    if (checked) set_trash_checked_callback(w.results, &DescriptorTrash::checked, &trash);
    const char* answer = space_trash_items(w.results, request.dump().c_str(), &DescriptorTrash::callback, &trash);
    ASSERT_NE(answer, nullptr) << last_error(w.results);
    const json report = json::parse(answer);
    EXPECT_EQ(report["deleted"], c.moved) << answer;
    EXPECT_EQ(trash.moved, c.moved);
    EXPECT_EQ(entriesIn(w.bin), size_t(c.moved));
    EXPECT_NE(std::string(answer).find(c.reported), std::string::npos) << answer;
    EXPECT_EQ(report["skipped_changed"].get<size_t>() + size_t(c.moved), c.items.size()) << answer;
}

std::string spaceCaseName(const ::testing::TestParamInfo<std::tuple<SpaceCase, bool>>& info) {
    return caseTestName(std::get<1>(info.param) ? "Checked_" : "PathsOnly_", std::get<0>(info.param).name);
}

INSTANTIATE_TEST_SUITE_P(BothCallbacks, SpaceTrashAgainstChanges,
                         ::testing::Combine(::testing::ValuesIn(kSpaceCases), ::testing::Bool()), spaceCaseName);

// Which changes the scan may have missed starts at its start. In each row
// a.bin is rewritten, its size and time put back, at a moment the scan did
// not see it: while a scan ran, after its walk had read the file; or, for
// results written before the start was kept (whose start is taken as their
// write time less the scan's length and a second), within the scan's
// length before they were written.
struct StartCase {
    const char* name;
    // Writes the results of `root` at `results`, a.bin rewritten as the row says.
    std::function<void(const std::string& root, const std::string& a, const std::string& results)> write;
};

void rewriteAfterTheWalk(void* context) {
    waitPastNow();
    rewriteKeepingTime(*static_cast<const std::string*>(context), 'r');
}

const StartCase kStartCases[] = {
    {"rewritten during the scan",
     [](const std::string& root, const std::string& a, const std::string& results) {
         kv_options* options = options_new();
         set_mode(options, 2);
         ASSERT_EQ(add_root(options, root.c_str()), 0);
         std::string file = a;
         kelvaro::engine::detail::setSpaceWalkedHook(&rewriteAfterTheWalk, &file);
         EXPECT_EQ(run_scan(options, results.c_str()), 0);
         kelvaro::engine::detail::setSpaceWalkedHook(nullptr, nullptr);
         options_free(options);
     }},
    {"results without a recorded start, rewritten within the scan's length",
     [](const std::string& root, const std::string& a, const std::string& results) {
         ASSERT_TRUE(scanSpaceResults(root, results));
         rewriteKeepingTime(a, 'r');
         struct stat st {};
         ASSERT_EQ(::lstat(a.c_str(), &st), 0);
         // Written a second after the change, by a scan that took two.
         const uint64_t written = uint64_t(st.st_ctim.tv_sec) + 1;
         const uint64_t length = 2000000000;
         const uint64_t none = 0;
         pwriteAt(results, 32, std::string(reinterpret_cast<const char*>(&written), 8));
         pwriteAt(results, 80, std::string(reinterpret_cast<const char*>(&length), 8));
         pwriteAt(results, 312, std::string(reinterpret_cast<const char*>(&none), 8));
     }},
};

void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

class SpaceTrashScanStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(SpaceTrashScanStart, AFileChangedSinceTheStartStays) {
    const StartCase& c = GetParam();
    TempDir dir;
    const std::string root = canonicalOf(dir.makeDir("home"));
    const std::string a = dir.writeFile("home/a.bin", "content of a");
    const std::string bin = canonicalOf(dir.makeDir("bin"));
    c.write(root, a, dir / "space.kvs");
    kv_results* results = openSpaceResults(dir / "space.kvs", nullptr);
    ASSERT_NE(results, nullptr);
    const json request = {{"items", {{{"kind", "file"}, {"id", spaceItemId(results, root, "a.bin", "file")}}}}};
    DescriptorTrash trash{bin, nullptr};
    const char* answer = space_trash_items(results, request.dump().c_str(), &DescriptorTrash::callback, &trash);
    ASSERT_NE(answer, nullptr) << last_error(results);
    EXPECT_EQ(json::parse(answer)["deleted"], 0) << answer;
    EXPECT_NE(std::string(answer).find(kChanged), std::string::npos) << answer;
    EXPECT_EQ(entriesIn(bin), 0u);
    close_results(results);
}

INSTANTIATE_TEST_SUITE_P(Rows, SpaceTrashScanStart, ::testing::ValuesIn(kStartCases),
                         [](const ::testing::TestParamInfo<StartCase>& info) {
                             return caseTestName("", info.param.name);
                         });

}  // namespace
