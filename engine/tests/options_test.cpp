// The options handle, progress block and standing exports, through the C interface.
#include "core/options.h"
#include "core/progress.h"
#include "kelvaro/engine.h"

#include <gtest/gtest.h>

#include <cstring>

#include <memory>
#include <string>
#include <thread>

using namespace kelvaro::engine;

namespace {

// Holds each test handle in a unique_ptr, so options_free runs even when an ASSERT ends the test
// early.
struct OptionsDeleter {
    void operator()(kv_options* o) const { options_free(o); }
};
using OptionsPtr = std::unique_ptr<kv_options, OptionsDeleter>;

OptionsPtr makeOptions() { return OptionsPtr(options_new()); }

// Hands progress_path a buffer of capacity bytes, then trims it to the returned count, so the
// result holds only the bytes written. isTail may be null, as the stall tests pass it.
std::string readPath(kv_options* o, uint64_t capacity, bool* isTail) {
    std::string buffer(capacity, '\0');
    const uint64_t n = progress_path(o, reinterpret_cast<uint8_t*>(buffer.data()), capacity, isTail);
    buffer.resize(n);
    return buffer;
}

}  // namespace

// Checks the values a caller gets before any setter runs, and that an idle handle reports zero
// counters and an empty path.
TEST(OptionsHandle, FreshHandleHasDefaultsAndIdleProgress) {
    auto o = makeOptions();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->minSize, 1u);
    EXPECT_EQ(o->maxSize, 0u);
    EXPECT_EQ(o->quickHashBytes, 4096u);
    EXPECT_EQ(o->threads, 0u);
    EXPECT_TRUE(o->includeHidden);
    EXPECT_FALSE(o->followSymlinks);
    EXPECT_FALSE(o->useSha256);
    EXPECT_TRUE(o->stayOnVolume);
    EXPECT_TRUE(o->skipPhotoLibraries);
    EXPECT_FALSE(o->analyzeDirs);
    EXPECT_EQ(o->mode, 0u);
    EXPECT_EQ(o->progress.jobCounter.load(), 1u);

    kv_progress_snapshot snap;
    // Filling the snapshot with 0xff first means each zero checked below was written by
    // progress(), not left over from setup.
    std::memset(&snap, 0xff, sizeof snap);
    progress(o.get(), &snap);
    EXPECT_EQ(snap.phase, 0u);
    EXPECT_EQ(snap.unreadable, 0u);
    EXPECT_EQ(snap.files_found, 0u);
    EXPECT_EQ(snap.done, 0u);
    EXPECT_EQ(snap.total, 0u);
    EXPECT_EQ(snap.bytes_done, 0u);
    EXPECT_EQ(snap.bytes_total, 0u);
    EXPECT_EQ(snap.stalled_ms, 0u);

    // isTail starts true, so reading false shows that progress_path cleared it even with nothing
    // published.
    bool isTail = true;
    EXPECT_EQ(readPath(o.get(), 1024, &isTail), "");
    EXPECT_FALSE(isTail);
}

// C callers rely on these offsets. Two fields sit at 0 and 4, five counters between offsets 8 and
// 48, and stalled_ms ends the 56-byte struct.
TEST(OptionsHandle, SnapshotLayoutIsNaturallyAligned) {
    EXPECT_EQ(offsetof(kv_progress_snapshot, phase), 0u);
    EXPECT_EQ(offsetof(kv_progress_snapshot, unreadable), 4u);
    EXPECT_EQ(offsetof(kv_progress_snapshot, files_found), 8u);
    EXPECT_EQ(offsetof(kv_progress_snapshot, stalled_ms), 48u);
    EXPECT_EQ(sizeof(kv_progress_snapshot), 56u);
}

// Modes 1 and 2 are stored. 3 and 0xffffffff are refused and leave the earlier mode 2 in place.
TEST(OptionsHandle, SetModeAcceptsOnlyKnownModes) {
    auto o = makeOptions();
    set_mode(o.get(), 2);
    EXPECT_EQ(o->mode, 2u);
    set_mode(o.get(), 3);
    EXPECT_EQ(o->mode, 2u);
    set_mode(o.get(), 0xffffffffu);
    EXPECT_EQ(o->mode, 2u);
    set_mode(o.get(), 1);
    EXPECT_EQ(o->mode, 1u);
}

// Extremes such as minSize 0, maxSize UINT64_MAX and 500 threads are stored exactly as given.
TEST(OptionsHandle, SettersStoreUnchanged) {
    auto o = makeOptions();
    set_min_size(o.get(), 0);
    set_max_size(o.get(), UINT64_MAX);
    set_threads(o.get(), 500);
    set_include_hidden(o.get(), false);
    set_follow_symlinks(o.get(), true);
    set_use_sha256(o.get(), true);
    set_analyze_dirs(o.get(), true);
    set_ignore_build_output(o.get(), true);
    set_skip_credentials(o.get(), true);
    set_stay_on_volume(o.get(), false);
    set_skip_photo_libraries(o.get(), false);
    EXPECT_EQ(o->minSize, 0u);
    EXPECT_EQ(o->maxSize, UINT64_MAX);
    EXPECT_EQ(o->threads, 500u);
    EXPECT_FALSE(o->includeHidden);
    EXPECT_TRUE(o->followSymlinks);
    EXPECT_TRUE(o->useSha256);
    EXPECT_TRUE(o->analyzeDirs);
    EXPECT_TRUE(o->ignoreBuildOutput);
    EXPECT_TRUE(o->skipCredentials);
    EXPECT_FALSE(o->stayOnVolume);
    EXPECT_FALSE(o->skipPhotoLibraries);
}

// adder is the C entry under test, and list points at the Options member it should fill, which is
// read back through .*. PrintTo makes gtest show the case name instead of raw bytes.
struct AdderCase {
    const char* name;
    int32_t (*adder)(kv_options*, const char*);
    ByteStringList Options::*list;
    const char* input;
    int32_t result;
    const char* stored;  // nullptr when nothing is stored
    friend void PrintTo(const AdderCase& c, std::ostream* os) { *os << c.name; }
};

class Adders : public ::testing::TestWithParam<AdderCase> {};

// A result of 0 means the trimmed input was stored; -1 means it was refused and the list stays
// empty.
TEST_P(Adders, TrimAndRefuseAsDocumented) {
    const AdderCase& c = GetParam();
    auto o = makeOptions();
    EXPECT_EQ(c.adder(o.get(), c.input), c.result);
    const ByteStringList& list = (*o).*(c.list);
    if (c.stored == nullptr) {
        EXPECT_TRUE(list.empty());
    } else {
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0], c.stored);
    }
}

// Roots lose trailing slashes down to a lone "/" and accept empty or relative text. Exclude paths
// must be absolute and not "/" itself. Exclude names refuse any "/", even a trailing one.
INSTANTIATE_TEST_SUITE_P(
    Table, Adders,
    ::testing::Values(
        AdderCase{"RootTrailing", add_root, &Options::roots, "/Users/a/Photos///", 0, "/Users/a/Photos"},
        AdderCase{"RootSlash", add_root, &Options::roots, "/", 0, "/"},
        AdderCase{"RootThreeSlashes", add_root, &Options::roots, "///", 0, "/"},
        AdderCase{"RootEmpty", add_root, &Options::roots, "", 0, ""},
        AdderCase{"RootRelative", add_root, &Options::roots, "photos/", 0, "photos"},
        AdderCase{"PathSlash", add_exclude_path, &Options::excludePaths, "/", -1, nullptr},
        AdderCase{"PathSlashes", add_exclude_path, &Options::excludePaths, "///", -1, nullptr},
        AdderCase{"PathRelative", add_exclude_path, &Options::excludePaths, "Photos", -1, nullptr},
        AdderCase{"PathEmpty", add_exclude_path, &Options::excludePaths, "", -1, nullptr},
        AdderCase{"PathTrimmed", add_exclude_path, &Options::excludePaths, "/Volumes/Backup/", 0, "/Volumes/Backup"},
        AdderCase{"NamePlain", add_exclude_name, &Options::excludeNames, "node_modules", 0, "node_modules"},
        AdderCase{"NameWithSlash", add_exclude_name, &Options::excludeNames, "a/b", -1, nullptr},
        AdderCase{"NameTrailingSlash", add_exclude_name, &Options::excludeNames, "build/", -1, nullptr},
        AdderCase{"NameEmpty", add_exclude_name, &Options::excludeNames, "", -1, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Nothing is deduplicated: "/b/" is trimmed to "/b" and stored again, in call order.
TEST(OptionsHandle, AddersKeepDuplicatesInOrder) {
    auto o = makeOptions();
    EXPECT_EQ(add_root(o.get(), "/b"), 0);
    EXPECT_EQ(add_root(o.get(), "/a"), 0);
    EXPECT_EQ(add_root(o.get(), "/b/"), 0);
    EXPECT_EQ(o->roots, (ByteStringList{"/b", "/a", "/b"}));
}

// A null handle makes void entries return quietly, adders return -1 and progress_path return 0
// with isTail cleared. A null buffer on a real handle also gives 0.
TEST(OptionsHandle, NullHandlesAreIgnored) {
    options_free(nullptr);
    cancel_scan(nullptr);
    progress(nullptr, nullptr);
    kv_progress_snapshot snap{};
    progress(nullptr, &snap);
    set_mode(nullptr, 1);
    set_min_size(nullptr, 1);
    set_max_size(nullptr, 1);
    set_include_hidden(nullptr, true);
    set_follow_symlinks(nullptr, true);
    set_threads(nullptr, 1);
    set_use_sha256(nullptr, true);
    set_analyze_dirs(nullptr, true);
    set_ignore_build_output(nullptr, true);
    set_skip_credentials(nullptr, true);
    set_stay_on_volume(nullptr, true);
    set_skip_photo_libraries(nullptr, true);
    EXPECT_EQ(add_root(nullptr, "/a"), -1);
    EXPECT_EQ(add_exclude_name(nullptr, "a"), -1);
    EXPECT_EQ(add_exclude_path(nullptr, "/a"), -1);
    bool isTail = true;
    uint8_t buf[8];
    EXPECT_EQ(progress_path(nullptr, buf, sizeof buf, &isTail), 0u);
    EXPECT_FALSE(isTail);
    auto o = makeOptions();
    EXPECT_EQ(progress_path(o.get(), nullptr, 8, &isTail), 0u);
}

// When the path is longer than the buffer, the last capacity bytes come back flagged as a tail. A
// 1025-byte path read with capacity 2048 still yields only its last 1024 bytes, flagged, while
// exactly 1024 bytes fit whole.
TEST(ProgressPath, TailRules) {
    struct Case {
        size_t length;
        uint64_t capacity;
        size_t expected;
        bool isTail;
    };
    const Case cases[] = {
        {1500, 1024, 1024, true},  {1500, 10, 10, true},     {30, 1024, 30, false}, {30, 10, 10, true},
        {1024, 1024, 1024, false}, {1025, 2048, 1024, true}, {7, 7, 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "length " << c.length << " capacity " << c.capacity);
        auto o = makeOptions();
        std::string path;
        // The letters cycle from a to z, so comparing against the path's suffix shows which end
        // was kept.
        for (size_t i = 0; i < c.length; ++i) path.push_back(char('a' + i % 26));
        publishItem(&o->progress, 3, path);
        // isTail starts opposite to the expected value, so each check proves it was written.
        bool isTail = !c.isTail;
        const std::string got = readPath(o.get(), c.capacity, &isTail);
        EXPECT_EQ(got, path.substr(path.size() - c.expected));
        EXPECT_EQ(isTail, c.isTail);
        // After clearItem the slot reads as empty with isTail false, at any capacity.
        clearItem(&o->progress, 3);
        EXPECT_EQ(readPath(o.get(), c.capacity, &isTail), "");
        EXPECT_FALSE(isTail);
    }
}

// Slot 5, published first, is reported over slot 1, so the oldest item wins rather than the lowest
// slot. stalled_ms counts from that item, so the 30 ms sleep sets its lower bound.
TEST(ProgressPath, OldestJobWinsAndStallMeasuresFromIt) {
    auto o = makeOptions();
    publishItem(&o->progress, 5, "/first/item");
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    // Taken just before the second publish, this time bounds the stall from above once slot 5 is
    // cleared.
    const uint64_t beforeSecond = monotonicNanos();
    publishItem(&o->progress, 1, "/second/item");
    EXPECT_EQ(readPath(o.get(), 1024, nullptr), "/first/item");
    kv_progress_snapshot snap{};
    progress(o.get(), &snap);
    EXPECT_GE(snap.stalled_ms, 30u);

    clearItem(&o->progress, 5);
    EXPECT_EQ(readPath(o.get(), 1024, nullptr), "/second/item");
    progress(o.get(), &snap);
    // Measured from the second item, however long this thread was held up.
    EXPECT_LE(snap.stalled_ms, (monotonicNanos() - beforeSecond) / 1000000);
}

// Slot 64 and a null progress block publish nothing. The job counter staying at 1 shows that
// neither call changed it.
TEST(ProgressPath, WorkersPastSlot63PublishNothing) {
    auto o = makeOptions();
    publishItem(&o->progress, 64, "/ignored");
    publishItem(nullptr, 0, "/ignored");
    EXPECT_EQ(readPath(o.get(), 1024, nullptr), "");
    EXPECT_EQ(o->progress.jobCounter.load(), 1u);
}

// A writer alternates two 900-byte paths in slot 0 while this thread reads. Each non-empty read
// must be one whole path, and empty reads are skipped.
TEST(ProgressPath, ConcurrentWritersNeverYieldTornPaths) {
    auto o = makeOptions();
    std::atomic<bool> stop{false};
    const std::string a(900, 'a');
    const std::string b(900, 'b');
    std::thread writer([&] {
        while (!stop.load()) {
            publishItem(&o->progress, 0, a);
            publishItem(&o->progress, 0, b);
        }
    });
    for (int i = 0; i < 20000; ++i) {
        const std::string got = readPath(o.get(), 1024, nullptr);
        if (got.empty()) continue;
        ASSERT_TRUE(got == a || got == b) << "torn read";
    }
    // stop is set before join, so the writer's loop ends and join returns.
    stop = true;
    writer.join();
}

TEST(CancelFlag, SetByCancelScan) {
    auto o = makeOptions();
    EXPECT_FALSE(o->progress.isCancelled());
    cancel_scan(o.get());
    EXPECT_TRUE(o->progress.isCancelled());
}

// The names come back as one JSON array text compared in full, so their order and escaping are
// part of the export.
TEST(StandingExports, VersionAndCredentialNames) {
    EXPECT_STREQ(engine_version(), "0.1.0");
    EXPECT_STREQ(default_protected_names(),
                 "[\".ssh\",\".gnupg\",\"keyrings\",\".password-store\",\".vault-token\",\".aws\","
                 "\".azure\",\"gcloud\",\".kube\",\".docker\",\".terraform.d\",\".netrc\","
                 "\".git-credentials\",\".npmrc\",\".pypirc\",\".pgpass\",\".my.cnf\",\".boto\","
                 "\".s3cfg\",\".env\",\".envrc\",\".codex\",\".claude\",\".claude.json\",\".gemini\","
                 "\".zsh_history\",\".bash_history\"]");
}
