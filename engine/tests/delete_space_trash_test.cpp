// The disk-space Trash against a disk that changed since the scan, with
// either form of the host's callback. The scan keeps only a file's size and
// modification second, so a file goes only while those match and it has not
// changed since the scan began, and again only while its folder shows it as
// it was checked, just before the host moves it; a vanished item says so.
#include "disk_changes.h"
#include "support/space_results.h"

#include <nlohmann/json.hpp>

using namespace kelvaro::test;
using nlohmann::json;

namespace {

// A scanned home with two files and two folders, and a Trash folder beside
// it.
struct SpaceWorld {
    TempDir dir;
    std::string root = canonicalOf(dir.makeDir("home"));
    std::string a = root + "/a.bin";
    std::string bin = canonicalOf(dir.makeDir("bin"));
    kv_results* results = nullptr;

    SpaceWorld() {
        dir.writeFile("home/a.bin", "content of a");
        dir.writeFile("home/d/in.txt", "in d");
        dir.writeFile("home/e/in.txt", "in e");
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
    const char* reported = "";  // a text the report holds
};

const char* kChanged = "changed since the scan; rescan to see it as it is now";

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
    SpaceWorld w;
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

}  // namespace
