// Cleanup suggestions over a realistic scanned tree, and moving disk-space
// items to the Trash through the shared delete job.
#include "support/space_results.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace kelvaro::test {
namespace {

using nlohmann::json;

constexpr const char* kTag = "Signature: 8a477f597d28d172789f06886806bc55\n";
constexpr int64_t kNow = 1800000000;

void setMtime(const std::string& path, int64_t seconds) {
    struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

// Rust and web projects, caches, a tagged cache, a virtual environment with a
// tag, an unfinished download and an old zip; `root` is the scan's root.
struct CleanupTree {
    TempDir dir;
    std::string root;
    kv_results* results = nullptr;

    CleanupTree() {
        root = dir.makeDir("home");
        dir.writeFile("home/rust/Cargo.toml", "[package]");
        dir.writeFile("home/rust/target/debug/app", std::string(3000, 'a'));
        dir.writeFile("home/web/node_modules/x/index.js", std::string(2000, 'b'));
        dir.writeFile("home/repo/.git/node_modules/y.js", std::string(2000, 'b'));  // protected
        dir.writeFile("home/.cache/pip/wheel.bin", std::string(1500, 'c'));
        dir.writeFile("home/.cache/thumb.png", std::string(900, 'd'));
        dir.writeFile("home/tagged/CACHEDIR.TAG", kTag);
        dir.writeFile("home/tagged/blob", std::string(800, 'e'));
        dir.writeFile("home/venv/CACHEDIR.TAG", kTag);
        dir.writeFile("home/venv/pyvenv.cfg", "home = /usr");
        dir.writeFile("home/venv/lib.py", std::string(700, 'f'));
        dir.writeSparse("home/dl/movie.PART", 2 << 20);
        dir.writeSparse("home/dl/small.crdownload", 500 << 10);
        dir.writeFile("home/dl/.part", std::string(10, 'g'));
        dir.writeSparse("home/old/archive.zip", 2 << 20);
        dir.writeSparse("home/old/photo.jpg", 2 << 20);
        setMtime(dir / "home/old/archive.zip", kNow - 400 * 86400);
        setMtime(dir / "home/old/photo.jpg", kNow - 400 * 86400);
        setMtime(dir / "home/dl/small.crdownload", kNow - 400 * 86400);
        const std::string resultsPath = dir / "space.kvs";
        EXPECT_TRUE(scanSpaceResults(root, resultsPath));
        results = openSpaceResults(resultsPath, nullptr);
        EXPECT_NE(results, nullptr);
    }
    ~CleanupTree() { close_results(results); }

    std::string error() const {
        const char* text = last_error(results);
        return text ? text : "";
    }

    json suggestions(const std::string& query) {
        const char* answer = space_suggestions(results, query.c_str());
        EXPECT_NE(answer, nullptr) << error();
        return answer ? json::parse(answer) : json();
    }

    // Paths of each kind's items, relative to the root.
    std::map<std::string, std::vector<std::string>> itemsByKind(const json& answer) const {
        std::map<std::string, std::vector<std::string>> out;
        for (const auto& kind : answer["kinds"]) {
            auto& list = out[kind["key"].get<std::string>()];
            for (const auto& item : kind["items"])
                list.push_back(item["path"].get<std::string>().substr(root.size() + 1));
            std::sort(list.begin(), list.end());  // the order of bytes is the file system's
        }
        return out;
    }

    uint64_t idOf(const std::string& relative, const char* kind) { return spaceItemId(results, root, relative, kind); }
};

TEST(SpaceSuggestions, FindsBuildOutputCachesDownloadsAndStaleFiles) {
    CleanupTree tree;
    json answer = tree.suggestions(R"({"now":1800000000,"stale_min_bytes":1048576})");
    EXPECT_EQ(answer["stale_days"], 365);
    EXPECT_EQ(answer["stale_min_bytes"], 1048576);
    auto items = tree.itemsByKind(answer);
    EXPECT_EQ(items["build_output"], (std::vector<std::string>{"rust/target", "tagged", "web/node_modules"}));
    EXPECT_EQ(items["caches"], (std::vector<std::string>{".cache/pip", ".cache/thumb.png"}));
    EXPECT_EQ(items["partial_downloads"], (std::vector<std::string>{"dl/movie.PART"}));
    EXPECT_EQ(items["stale_large_files"], (std::vector<std::string>{"old/archive.zip"}));
    for (const auto& kind : answer["kinds"]) EXPECT_EQ(kind["count"], kind["items"].size());

    // The scan root itself is never offered; a folder named node_modules as
    // the target is examined, not offered.
    const uint64_t modules = tree.idOf("web/node_modules", "dir");
    json inside = tree.suggestions(json{{"node", modules}}.dump());
    for (const auto& kind : inside["kinds"]) EXPECT_TRUE(kind["items"].empty()) << kind;

    json none = tree.suggestions(R"({"now":1800000000,"stale_days":0,"stale_min_bytes":1,"limit":0})");
    EXPECT_EQ(none["kinds"][3]["count"], 0);
    EXPECT_EQ(none["kinds"][0]["count"], 3);
    EXPECT_TRUE(none["kinds"][0]["items"].empty());
}

// The (folder, parent) cache-root pairs read the parent's folder name also
// when the parent is the scanned root, which is recorded under its full path.
TEST(SpaceSuggestions, CacheRootPairsUnderAScannedRoot) {
    struct Case {
        std::string root;
        std::string cache;
        bool listed;
    };
    const Case cases[] = {
        {"/scan/u/Library", "Caches", true}, {"/scan/u/.gradle", "caches", true},  {"/scan/u/.cargo", "registry", true},
        {"/scan/u/Other", "Caches", false},  {"/scan/u/Library", "caches", false},
    };
    for (const Case& c : cases) {
        TempDir dir;
        SpaceFixture f;
        f.folders = {{c.root}, {c.root + "/" + c.cache}, {c.root + "/" + c.cache + "/app"}};
        f.files = {{c.root + "/" + c.cache + "/app/blob", 1, 8192, 1}};
        const std::string path = dir / "space.kvs";
        ASSERT_TRUE(writeSpaceResults(f, path));
        kv_results* results = openSpaceResults(path, json::array({c.root}).dump().c_str());
        ASSERT_NE(results, nullptr);
        const char* answer = space_suggestions(results, R"({"now":1800000000})");
        ASSERT_NE(answer, nullptr);
        const json caches = json::parse(answer)["kinds"][1];
        ASSERT_EQ(caches["items"].size(), c.listed ? 1u : 0u) << c.root << " " << c.cache;
        if (c.listed) {
            EXPECT_EQ(caches["items"][0]["path"], c.root + "/" + c.cache + "/app");
        }
        close_results(results);
    }
}

int32_t trashInto(void* context, const char* const* paths, int64_t count, char* error, int64_t capacity) {
    auto* moved = static_cast<std::vector<std::string>*>(context);
    (void)error;
    (void)capacity;
    for (int64_t i = 0; i < count; ++i) {
        const std::string path = paths[i];
        // A stand-in Trash: rename beside the tree's root under a unique name.
        const std::string target = path + ".trashed";
        if (::rename(path.c_str(), target.c_str()) != 0) return -1;
        moved->push_back(path);
    }
    return 0;
}

TEST(SpaceTrash, MovesCheckedItemsAndLeavesThemOutOfEveryAnswer) {
    CleanupTree tree;
    const uint64_t target = tree.idOf("rust/target", "dir");
    const uint64_t debug = tree.idOf("rust/target/debug", "dir");
    const uint64_t app = tree.idOf("rust/target/debug/app", "file");
    const uint64_t zip = tree.idOf("old/archive.zip", "file");
    const uint64_t cargo = tree.idOf("rust/Cargo.toml", "file");
    const uint64_t rootId = tree.idOf("", "dir");
    json before = json::parse(space_overview(tree.results));
    tree.dir.writeFile("home/rust/Cargo.toml", "[package] changed");

    std::vector<std::string> moved;
    json request = {{"items",
                     {{{"kind", "dir"}, {"id", target}},
                      {{"kind", "dir"}, {"id", debug}},
                      {{"kind", "file"}, {"id", app}},
                      {{"kind", "file"}, {"id", zip}},
                      {{"kind", "file"}, {"id", zip}},
                      {{"kind", "file"}, {"id", cargo}},
                      {{"kind", "dir"}, {"id", rootId}},
                      {{"kind", "dir"}, {"id", 100000}}}}};
    const char* report = space_trash_items(tree.results, request.dump().c_str(), &trashInto, &moved);
    ASSERT_NE(report, nullptr) << tree.error();
    json r = json::parse(report);
    EXPECT_EQ(r["deleted"], 2);
    EXPECT_EQ(r["skipped_changed"], 1);
    EXPECT_EQ(r["failed_count"], 3);
    EXPECT_EQ(r["cancelled"], false);
    const std::vector<json> failed = r["failed"];
    ASSERT_EQ(failed.size(), 3u);
    EXPECT_EQ(failed[0], json::array({tree.root, "is a scanned folder; remove what is inside it instead"}));
    EXPECT_EQ(failed[1], json::array({"(unknown folder)", "not in these results"}));
    EXPECT_EQ(failed[2],
              json::array({tree.root + "/rust/Cargo.toml", "changed since the scan; rescan to see it as it is now"}));
    EXPECT_EQ(moved, (std::vector<std::string>{tree.root + "/rust/target", tree.root + "/old/archive.zip"}));

    json after = json::parse(space_overview(tree.results));
    EXPECT_EQ(after["removed_count"], 2);
    EXPECT_EQ(after["files"], before["files"].get<uint64_t>() - 2);
    EXPECT_EQ(after["dirs"], before["dirs"].get<uint64_t>() - 2);
    EXPECT_EQ(after["bytes"].get<uint64_t>() + r["freed_bytes"].get<uint64_t>(), before["bytes"].get<uint64_t>());
    EXPECT_EQ(space_children(tree.results, json{{"node", debug}}.dump().c_str()), nullptr);
    EXPECT_STREQ(last_error(tree.results), "that folder is not in these results (or was removed)");
    json again = json::parse(space_trash_items(
        tree.results, json{{"items", {{{"kind", "file"}, {"id", zip}}}}}.dump().c_str(), &trashInto, &moved));
    EXPECT_EQ(again["failed"][0][1], "already removed");
    auto items = tree.itemsByKind(tree.suggestions(R"({"now":1800000000,"stale_min_bytes":1048576})"));
    EXPECT_EQ(items["build_output"], (std::vector<std::string>{"tagged", "web/node_modules"}));
    EXPECT_TRUE(items["stale_large_files"].empty());
}

// The user's protected folders guard the disk-space Trash inside the engine,
// whatever the host checked before: a file in (or being) a protected location
// and a folder that is, or holds, one are refused with their reason, and the
// Trash is never called for them.
TEST(SpaceTrash, ProtectedLocationsAreRefusedInsideTheEngine) {
    CleanupTree tree;
    const std::string inProtected = "is in a protected location";
    const std::string holdsProtected = "is, or holds, a protected location";
    struct Case {
        const char* protect;  // below the root
        const char* item;     // below the root
        const char* kind;
        std::string message;
    } cases[] = {
        {"old", "old/archive.zip", "file", inProtected},
        {"old/archive.zip", "old/archive.zip", "file", inProtected},
        {"rust", "rust/target/debug/app", "file", inProtected},
        {"rust/target", "rust/target", "dir", holdsProtected},
        {"rust/target/debug", "rust/target", "dir", holdsProtected},
        {"rust", "rust/target/debug", "dir", holdsProtected},
    };
    for (const Case& c : cases) {
        const std::string protectedPath = tree.root + "/" + c.protect;
        ASSERT_EQ(set_protected(tree.results, json::array({protectedPath}).dump().c_str()), 0) << tree.error();
        const json request = {{"items", {{{"kind", c.kind}, {"id", tree.idOf(c.item, c.kind)}}}}};
        std::vector<std::string> moved;
        const char* report = space_trash_items(tree.results, request.dump().c_str(), &trashInto, &moved);
        ASSERT_NE(report, nullptr) << tree.error();
        const json r = json::parse(report);
        EXPECT_EQ(r["deleted"], 0) << c.item;
        EXPECT_EQ(r["failed"], json::array({json::array({tree.root + "/" + c.item, c.message})})) << c.item;
        EXPECT_TRUE(moved.empty()) << c.item;
        struct stat st {};
        EXPECT_EQ(::lstat((tree.root + "/" + c.item).c_str(), &st), 0) << c.item;
    }
    // Without the protection the same item goes.
    ASSERT_EQ(set_protected(tree.results, "[]"), 0);
    std::vector<std::string> moved;
    const json request = {{"items", {{{"kind", "file"}, {"id", tree.idOf("old/archive.zip", "file")}}}}};
    const json r = json::parse(space_trash_items(tree.results, request.dump().c_str(), &trashInto, &moved));
    EXPECT_EQ(r["deleted"], 1);
    EXPECT_EQ(moved, std::vector<std::string>{tree.root + "/old/archive.zip"});
}

// A Trash whose first call also swaps a folder for a link to a look-alike
// elsewhere: the items still waiting are checked again before they go.
struct SwappingTrash {
    std::string swapped, lookAlike;
    std::vector<std::string> moved;
    static int32_t callback(void* context, const char* const* paths, int64_t count, char* error, int64_t capacity) {
        auto* self = static_cast<SwappingTrash*>(context);
        if (self->moved.empty()) {
            if (::rename(self->swapped.c_str(), (self->swapped + "-old").c_str()) != 0 ||
                ::symlink(self->lookAlike.c_str(), self->swapped.c_str()) != 0)
                return -1;
        }
        return trashInto(&self->moved, paths, count, error, capacity);
    }
};

TEST(SpaceTrash, AFolderAboveAWaitingItemSwappedForALinkStopsIt) {
    CleanupTree tree;
    tree.dir.writeFile("elsewhere/rust/target/debug/app", std::string(3000, 'a'));
    tree.dir.writeFile("elsewhere/rust/Cargo.toml", "[package]");
    const uint64_t zip = tree.idOf("old/archive.zip", "file");
    const uint64_t target = tree.idOf("rust/target", "dir");
    const uint64_t cargo = tree.idOf("rust/Cargo.toml", "file");
    SwappingTrash trash{tree.root + "/rust", tree.dir / "elsewhere/rust", {}};
    // The file goes first; the folder and the file after it wait in the queue.
    json request = {
        {"items",
         {{{"kind", "file"}, {"id", zip}}, {{"kind", "dir"}, {"id", target}}, {{"kind", "file"}, {"id", cargo}}}}};
    const char* report = space_trash_items(tree.results, request.dump().c_str(), &SwappingTrash::callback, &trash);
    ASSERT_NE(report, nullptr) << tree.error();
    json r = json::parse(report);
    EXPECT_EQ(trash.moved, (std::vector<std::string>{tree.root + "/old/archive.zip"}));
    EXPECT_EQ(r["deleted"], 1);
    EXPECT_EQ(r["skipped_changed"], 2);
    const std::string linked = "is reached through a link (or a folder above it changed since the scan)";
    EXPECT_EQ(r["failed"], json::array({json::array({tree.root + "/rust/target", linked}),
                                        json::array({tree.root + "/rust/Cargo.toml", linked})}));
    struct stat st {};
    EXPECT_EQ(::lstat((tree.dir / "elsewhere/rust/target/debug/app").c_str(), &st), 0);
    EXPECT_EQ(::lstat((tree.dir / "elsewhere/rust/Cargo.toml").c_str(), &st), 0);
}

// A folder swapped for a link while the items before it went to the Trash is
// refused as changed since the scan.
TEST(SpaceTrash, AWaitingFolderSwappedForALinkCountsAsChanged) {
    CleanupTree tree;
    tree.dir.makeDir("elsewhere/target");
    const uint64_t zip = tree.idOf("old/archive.zip", "file");
    const uint64_t target = tree.idOf("rust/target", "dir");
    SwappingTrash trash{tree.root + "/rust/target", tree.dir / "elsewhere/target", {}};
    json request = {{"items", {{{"kind", "file"}, {"id", zip}}, {{"kind", "dir"}, {"id", target}}}}};
    const char* report = space_trash_items(tree.results, request.dump().c_str(), &SwappingTrash::callback, &trash);
    ASSERT_NE(report, nullptr) << tree.error();
    json r = json::parse(report);
    EXPECT_EQ(trash.moved, (std::vector<std::string>{tree.root + "/old/archive.zip"}));
    EXPECT_EQ(r["skipped_changed"], 1);
    EXPECT_EQ(r["failed"],
              json::array({json::array({tree.root + "/rust/target", "not a real folder (a link or a file)"})}));
}

TEST(SpaceTrash, RequestLimitsAndASecondJob) {
    CleanupTree tree;
    std::string many = R"({"items":[)";
    for (int i = 0; i < 10001; ++i) many += std::string(i ? "," : "") + R"({"kind":"file","id":0})";
    many += "]}";
    std::vector<std::string> moved;
    EXPECT_EQ(space_trash_items(tree.results, many.c_str(), &trashInto, &moved), nullptr);
    EXPECT_EQ(tree.error(), "too many items at once (10001; at most 10000)");
    EXPECT_EQ(space_trash_items(tree.results, R"({"items":[{"kind":"file"}]})", &trashInto, &moved), nullptr);
    EXPECT_EQ(tree.error(), "item list is not valid JSON");
    EXPECT_TRUE(moved.empty());
}

struct BlockingTrash {
    std::atomic<int> calls{0};
    std::atomic<bool> release{false};
};

int32_t blockingTrash(void* context, const char* const* paths, int64_t count, char*, int64_t) {
    auto* state = static_cast<BlockingTrash*>(context);
    state->calls.fetch_add(1);
    while (!state->release.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (int64_t i = 0; i < count; ++i) ::rename(paths[i], (std::string(paths[i]) + ".trashed").c_str());
    return 0;
}

TEST(SpaceTrash, BatchesOfTwoHundredWithProgressAndCancelFromAnotherThread) {
    TempDir dir;
    const std::string root = dir.makeDir("many");
    for (int i = 0; i < 450; ++i) dir.writeFile("many/f" + std::to_string(1000 + i), "x");
    const std::string resultsPath = dir / "space.kvs";
    ASSERT_TRUE(scanSpaceResults(root, resultsPath));
    kv_results* results = openSpaceResults(resultsPath, nullptr);
    ASSERT_NE(results, nullptr);
    json request = {{"items", json::array()}};
    for (int i = 0; i < 450; ++i) request["items"].push_back({{"kind", 1}, {"id", i}});
    BlockingTrash trash;
    const char* report = nullptr;
    std::thread worker([&] { report = space_trash_items(results, request.dump().c_str(), &blockingTrash, &trash); });
    while (trash.calls.load() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    kv_delete_progress progress{};
    delete_progress(results, &progress);
    EXPECT_EQ(progress.running, 1);
    EXPECT_EQ(progress.total, 450u);
    EXPECT_EQ(progress.done, 200u);
    // A second job on the same handle fails at once, and leaves the first running.
    EXPECT_EQ(space_trash_items(results, R"({"items":[]})", &blockingTrash, &trash), nullptr);
    EXPECT_STREQ(last_error(results), "A delete is already running");
    cancel_delete(results);
    trash.release.store(true);
    worker.join();
    ASSERT_NE(report, nullptr);
    json r = json::parse(report);
    EXPECT_EQ(r["cancelled"], true);
    EXPECT_EQ(r["deleted"], 200);
    EXPECT_EQ(trash.calls.load(), 1);
    delete_progress(results, &progress);
    EXPECT_EQ(progress.running, 0);
    close_results(results);
}

}  // namespace
}  // namespace kelvaro::test
