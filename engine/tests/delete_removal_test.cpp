// Removal of checked paths: batches, one path at a time after a refused
// batch, the permanent route, and the failure list.
#include "cleanup/delete_job.h"
#include "cleanup/removal.h"
#include "cleanup/verify.h"
#include "hash/content_hash.h"
#include "json/json_writer.h"
#include "delete_fixture.h"

using namespace kelvaro::engine;
using namespace kelvaro::test;

TEST(Removal, AfterARefusedBatchOnlyVanishedPathsCountAsRemoved) {
    TempDir dir;
    const std::string base = canonicalOf(dir.path());
    const std::string present = dir.writeFile("present", "p");
    const std::string gone = base + "/gone";
    const std::string notDir = present + "/below-a-file";
    const std::string tooLongName = base + "/" + std::string(300, 'n');  // ENAMETOOLONG, not "gone"
    ASSERT_EQ(::symlink("loop", (base + "/loop").c_str()), 0);
    const std::string looped = base + "/loop/x";  // ELOOP
    const std::vector<RemovalItem> items = {{present, 1}, {gone, 2}, {notDir, 4}, {tooLongName, 8}, {looped, 16}};
    RefusingTrash refusing("refused");
    DeleteTally tally;
    removeItemPaths(items, true, &RefusingTrash::callback, &refusing, tally);
    EXPECT_EQ(tally.deleted, 2u);  // gone and notDir no longer exist
    EXPECT_EQ(tally.freedBytes, 6u);
    EXPECT_EQ(tally.failedCount, 3u);
    ASSERT_EQ(tally.failed.size(), 3u);
    // Every item is looked at in its folder before the host sees any:
    // vanished ones never reach it, and neither do those that cannot be
    // reached without a link.
    EXPECT_EQ(tally.failed[0].path, tooLongName);
    EXPECT_EQ(tally.failed[0].message, "could not be deleted");
    EXPECT_EQ(tally.failed[1].path, looped);
    EXPECT_EQ(tally.failed[2].message, "refused");
    EXPECT_EQ(refusing.calls, (std::vector<int64_t>{1}));  // only the present path
}

TEST(Removal, OnePathAtATimeAndPermanentRoutes) {
    TempDir dir;
    const std::string base = canonicalOf(dir.path());
    const std::string longPath = base + "/" + std::string(4095 - base.size() - 1, 'l');
    ASSERT_EQ(longPath.size(), 4095u);
    const std::string tooLong = longPath + "x";
    RefusingTrash refusing("");
    DeleteTally oneByOne;
    const std::vector<RemovalItem> single = {{tooLong, 1}};
    removeItemPaths(single, true, &RefusingTrash::callback, &refusing, oneByOne);
    EXPECT_EQ(oneByOne.failed.at(0).message, "path is too long");
    EXPECT_TRUE(refusing.calls.empty());

    const std::string file = dir.writeFile("f", "abc");
    const std::string folder = dir.makeDir("d");
    DeleteTally permanent;
    const std::string missing = base + "/missing";
    const std::vector<RemovalItem> items = {{file, 3}, {missing, 1}, {folder, 1}, {tooLong, 1}};
    removeItemPaths(items, false, nullptr, nullptr, permanent);
    EXPECT_EQ(permanent.deleted, 1u);
    EXPECT_FALSE(exists(file));
    ASSERT_EQ(permanent.failed.size(), 3u);
    EXPECT_EQ(permanent.failed[0].message, "no longer exists");
    EXPECT_EQ(permanent.failed[1].message, "is a directory");
    EXPECT_EQ(permanent.failed[2].message, "path is too long");
    EXPECT_EQ(permanent.removedPaths, (std::vector<std::string_view>{file}));
}

TEST(Removal, FailureListKeepsTwentySamplesWithTheirExactPaths) {
    DeleteTally tally;
    for (int i = 0; i < 25; ++i) recordDeleteFailure(tally, "/p/" + std::to_string(i), "m");
    recordDeleteFailure(tally, "/bad\xFF", "m");
    EXPECT_EQ(tally.failedCount, 26u);
    ASSERT_EQ(tally.failed.size(), 20u);
    EXPECT_EQ(tally.failed[19].path, "/p/19");
    DeleteTally exact;
    recordDeleteFailure(exact, "/bad\xFF", "m");
    EXPECT_EQ(exact.failed[0].path, "/bad\xFF");
    DeleteTally big;
    countRemoved(big, {"/a", UINT64_MAX});
    countRemoved(big, {"/b", 5});
    EXPECT_EQ(big.freedBytes, UINT64_MAX);
    EXPECT_EQ(trashErrorText("", 512), "could not be moved to the Trash");
}

TEST(Removal, ReportWritesAMessageCutInsideACharacterAsBytes) {
    DeleteTally tally;
    tally.deleted = 2;
    tally.freedBytes = 2097152;
    recordDeleteFailure(tally, "/p\"q", "caf\xC3");
    std::string out;
    kelvaro::engine::json::Writer w(out);
    writeDeleteReport(w, tally);
    EXPECT_EQ(
        out,
        R"({"deleted":2,"freed_bytes":2097152,"skipped_changed":0,"failed_count":1,"failed":[["/p\"q",[99,97,102,195]]],"cancelled":false,"needs_rescan":false})");
}

// A failed path that is not UTF-8 is shown repaired and given exactly in
// "failed_bytes", one element per sample.
TEST(Removal, ReportGivesTheExactBytesOfFailedPaths) {
    DeleteTally tally;
    recordDeleteFailure(tally, "/ok", "m");
    recordDeleteFailure(tally, "/copy-\xFF.bin", "m");
    std::string out;
    kelvaro::engine::json::Writer w(out);
    writeDeleteReport(w, tally);
    EXPECT_EQ(out,
              "{\"deleted\":0,\"freed_bytes\":0,\"skipped_changed\":0,\"failed_count\":2,\"failed\":[[\"/ok\",\"m\"],"
              "[\"/copy-\xEF\xBF\xBD.bin\",\"m\"]],\"failed_bytes\":[null,\"L2NvcHkt/y5iaW4=\"],\"cancelled\":false,"
              "\"needs_rescan\":false}");
}

// Between the check of a target and its removal, the folder above it is
// swapped for a link to the folder that holds the kept copy under the same
// name. Removing by path would follow that link and take the kept copy.
TEST(Removal, PermanentRouteNeverFollowsAFolderSwappedForALink) {
    TempDir dir;
    const std::string base = canonicalOf(dir.path());
    const std::string target = dir.writeFile("a/deep/f", "same");
    const std::string keeper = dir.writeFile("b/deep/f", "same");
    struct Swap {
        const char* name;
        std::string swapped;  // the folder that becomes a link
        std::string linkTo;
    } swaps[] = {
        {"the parent", base + "/a/deep", base + "/b/deep"},
        {"a folder higher up", base + "/a", base + "/b"},
    };
    for (const auto& s : swaps) {
        ASSERT_EQ(::rename(s.swapped.c_str(), (s.swapped + "-old").c_str()), 0) << s.name;
        ASSERT_EQ(::symlink(s.linkTo.c_str(), s.swapped.c_str()), 0) << s.name;
        DeleteTally tally;
        const std::vector<RemovalItem> items = {{target, 4}};
        removeItemPaths(items, false, nullptr, nullptr, tally);
        EXPECT_TRUE(exists(keeper)) << s.name;
        EXPECT_EQ(tally.deleted, 0u) << s.name;
        ASSERT_EQ(tally.failed.size(), 1u) << s.name;
        EXPECT_EQ(tally.failed[0].message, "is reached through a link (or a folder above it changed since the scan)")
            << s.name;
        EXPECT_TRUE(tally.removedPaths.empty()) << s.name;
        ASSERT_EQ(::unlink(s.swapped.c_str()), 0);
        ASSERT_EQ(::rename((s.swapped + "-old").c_str(), s.swapped.c_str()), 0);
    }
    // With the folders back in place, the same item goes.
    DeleteTally tally;
    const std::vector<RemovalItem> items = {{target, 4}};
    removeItemPaths(items, false, nullptr, nullptr, tally);
    EXPECT_EQ(tally.deleted, 1u);
    EXPECT_FALSE(exists(target));
    EXPECT_TRUE(exists(keeper));
}

// The file verified is the one removed: a file put in its place after the
// check (another copy moved over it) stays and counts as changed.
TEST(Removal, PermanentRouteRemovesOnlyTheFileThatWasChecked) {
    TempDir dir;
    const std::string target = dir.writeFile("a/f", "same");
    const std::string other = dir.writeFile("b/f", "same");
    struct stat checked {};
    ASSERT_EQ(::lstat(target.c_str(), &checked), 0);
    ASSERT_EQ(::rename(other.c_str(), target.c_str()), 0);
    DeleteTally tally;
    const std::vector<RemovalItem> items = {{target, 4, RemovalItem::Check::Identity, FileState::of(checked)}};
    removeItemPaths(items, false, nullptr, nullptr, tally);
    EXPECT_TRUE(exists(target));
    EXPECT_EQ(tally.deleted, 0u);
    EXPECT_EQ(tally.skippedChanged, 1u);
    EXPECT_EQ(tally.failedCount, 0u);
}

// A host that answers success but leaves the paths where they were: nothing
// may count as removed (it would vanish from the results while still on disk).
TEST(Removal, AHostThatReportsSuccessWithoutMovingGetsFailures) {
    struct LyingTrash {
        int calls = 0;
        static int32_t callback(void* context, const char* const*, int64_t, char*, int64_t) {
            ++static_cast<LyingTrash*>(context)->calls;
            return 0;
        }
    };
    TempDir dir;
    const std::string a = dir.writeFile("a", "1");
    const std::string b = dir.writeFile("b", "22");
    for (const std::vector<RemovalItem>& items :
         {std::vector<RemovalItem>{{a, 1}, {b, 2}}, std::vector<RemovalItem>{{a, 1}}}) {
        LyingTrash lying;
        DeleteTally tally;
        removeItemPaths(items, true, &LyingTrash::callback, &lying, tally);
        EXPECT_EQ(lying.calls, 1);
        EXPECT_EQ(tally.deleted, 0u);
        EXPECT_EQ(tally.freedBytes, 0u);
        EXPECT_TRUE(tally.removedPaths.empty());
        EXPECT_EQ(tally.failedCount, items.size());
        for (const auto& sample : tally.failed) EXPECT_EQ(sample.message, "could not be moved to the Trash");
    }
}

// After a refused batch every path gets its own call; the host's earlier calls
// lie between a path's checks and its own call, so its folders are checked
// for links again just before it goes.
TEST(Removal, OneAtATimeRouteChecksEachPathsFoldersJustBeforeItsCall) {
    TempDir dir;
    const std::string base = canonicalOf(dir.path());
    const std::string first = dir.writeFile("x/f1", "1");
    const std::string second = dir.writeFile("y/f2", "2");
    const std::string lookAlike = dir.writeFile("z/f2", "2");
    dir.makeDir("bin");
    struct SwappingHost {
        std::string base;
        MoveTrash moving;
        int calls = 0;
        static int32_t callback(void* context, const char* const* paths, int64_t count, char* error, int64_t capacity) {
            auto* self = static_cast<SwappingHost*>(context);
            if (++self->calls == 1) return -1;  // the batch
            const int32_t result = MoveTrash::callback(&self->moving, paths, count, error, capacity);
            const std::string y = self->base + "/y";
            if (::rename(y.c_str(), (y + "-old").c_str()) != 0 ||
                ::symlink((self->base + "/z").c_str(), y.c_str()) != 0)
                return -1;
            return result;
        }
    } host{base, MoveTrash(base + "/bin"), 0};
    const std::vector<RemovalItem> items = {{first, 1}, {second, 1}};
    DeleteTally tally;
    removeItemPaths(items, true, &SwappingHost::callback, &host, tally);
    EXPECT_EQ(host.calls, 2);
    EXPECT_TRUE(exists(lookAlike));
    EXPECT_EQ(tally.deleted, 1u);
    ASSERT_EQ(tally.failed.size(), 1u);
    EXPECT_EQ(tally.failed[0].path, second);
    EXPECT_EQ(tally.failed[0].message, kReachedThroughLink);
}

// Re-verification reads the very file it examined: a pre-hash never goes
// through a link, and a pre-hash or a fresh hash of another file (same
// content, same size, same second) vouches for nothing.
TEST(Verify, DigestsCountOnlyForTheFileExamined) {
    TempDir dir;
    const std::string base = canonicalOf(dir.path());
    const std::string file = dir.writeFile("f", "same content");
    const std::string twin = dir.writeFile("twin", "same content");
    const std::string link = base + "/link";
    ASSERT_EQ(::symlink(file.c_str(), link.c_str()), 0);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    const DigestResult expected = hashFileAtPath(nullptr, false, file);
    ASSERT_TRUE(expected.ok());
    const VerifyMode permanent{true, false};

    std::atomic<uint8_t> cancel{0};
    std::vector<PrehashItem> items(2);
    items[0].path = file;
    items[1].path = link;
    for (PrehashItem& item : items) item.size = uint64_t(st.st_size);
    prehashItems(items, cancel);
    EXPECT_TRUE(items[0].valid);
    EXPECT_EQ(items[0].state, FileState::of(st));
    EXPECT_FALSE(items[1].valid) << "a pre-hash went through a link";

    PrehashCache cache{{file, items[0]}};
    EXPECT_TRUE(verifyUntouched(file, uint64_t(st.st_size), 0, expected.digest, permanent, &cache));
    // The twin got the file's pre-hash (as if it had been swapped in place).
    PrehashItem swapped = items[0];
    swapped.path = twin;
    struct stat twinSt {};
    ASSERT_EQ(::stat(twin.c_str(), &twinSt), 0);
    swapped.state.mtimeSec = int64_t(twinSt.st_mtim.tv_sec);
    PrehashCache other{{twin, swapped}};
    EXPECT_FALSE(verifyUntouched(twin, uint64_t(st.st_size), 0, expected.digest, permanent, &other));
    // Without a pre-hash, the fresh hash reports which file it read.
    OpenedFile opened;
    ASSERT_TRUE(hashFileAtPath(nullptr, false, file, &opened).ok());
    EXPECT_EQ(opened.device, uint64_t(st.st_dev));
    EXPECT_EQ(opened.inode, uint64_t(st.st_ino));
    EXPECT_TRUE(verifyUntouched(twin, uint64_t(st.st_size), 0, expected.digest, permanent, nullptr));
    EXPECT_FALSE(verifyUntouched(link, uint64_t(st.st_size), 0, expected.digest, permanent, nullptr));
}
