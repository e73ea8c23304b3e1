// delete_folders: Trash through the host, permanent removal only while a
// keeper is still identical, and every refusal.
#include "cleanup/folder_removal.h"
#include "delete_fixture.h"

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kelvaro::engine;
using namespace kelvaro::test;

namespace {

struct FolderTree {
    TempDir dir;
    std::string base = canonicalOf(dir.path());
    ResultsPtr r;

    FolderTree() {
        for (const char* side : {"a", "b"}) {
            dir.writeFile(std::string(side) + "/x.txt", "same x");
            dir.writeFile(std::string(side) + "/sub/.hidden", "same hidden");
            dir.makeDir(std::string(side) + "/empty-only-in-" + side);
        }
        dir.makeDir("bin");
        r = openFixture(dir, ResultsFixture{}, "[]");
    }
    std::string operator/(const std::string& rel) const { return base + "/" + rel; }
    std::string one(const std::string& path, const std::vector<std::string>& keepers, uint64_t bytes = 17) const {
        return R"([{"path":")" + path + R"(","keepers":)" + jsonList(keepers) + R"(,"bytes":)" + std::to_string(bytes) +
               "}]";
    }
};

std::string failure(const std::string& path, const std::string& message, int skipped = 0) {
    return R"({"deleted":0,"freed_bytes":0,"skipped_changed":)" + std::to_string(skipped) +
           R"(,"failed_count":1,"failed":[[")" + path + R"(",")" + message +
           R"("]],"cancelled":false,"needs_rescan":false})";
}

// The Trash holds a folder to the same keeper test, so the refusal offers
// it no other way.
const std::string kNotIdentical =
    "no longer identical to a surviving copy (or it differs in files the scan ignored, such as dependency "
    "folders)";

}  // namespace

TEST(DeleteFolders, PermanentRemovalWhileIdentical) {
    FolderTree t;
    ASSERT_EQ(::symlink((t / "a/x.txt").c_str(), (t / "a/link").c_str()), 0);
    ASSERT_EQ(::symlink((t / "a/x.txt").c_str(), (t / "b/link").c_str()), 0);
    EXPECT_EQ(
        text(delete_folders(t.r.get(), t.one(t / "b", {t / "a"}).c_str(), 0, nullptr, nullptr)),
        R"({"deleted":1,"freed_bytes":17,"skipped_changed":0,"failed_count":0,"failed":[],"cancelled":false,"needs_rescan":false})");
    EXPECT_FALSE(exists(t / "b"));
    EXPECT_EQ(readText(t / "a/x.txt"), "same x");  // the link's target stays
    EXPECT_EQ(text(removed_status(t.r.get())), R"({"count":1,"needs_rescan":false})");
}

TEST(DeleteFolders, PermanentRefusals) {
    struct Case {
        const char* name;
        std::function<std::string(FolderTree&)> list;  // prepares and returns the list
        std::function<std::string(FolderTree&)> expected;
    } cases[] = {
        {"differs in a hidden file",
         [](FolderTree& t) {
             t.dir.writeFile("b/sub/.hidden", "other hidden");
             return t.one(t / "b", {t / "a"});
         },
         [](FolderTree& t) { return failure(t / "b", kNotIdentical, 1); }},
        {"keeper gone",
         [](FolderTree& t) {
             removeTree(t / "a");
             return t.one(t / "b", {t / "a"});
         },
         [](FolderTree& t) { return failure(t / "b", kNotIdentical, 1); }},
        {"keeper is itself", [](FolderTree& t) { return t.one(t / "b", {t / "b"}); },
         [](FolderTree& t) { return failure(t / "b", kNotIdentical, 1); }},
        {"keeper inside it", [](FolderTree& t) { return t.one(t / "b", {t / "b/sub"}); },
         [](FolderTree& t) { return failure(t / "b", kNotIdentical, 1); }},
        {"no keepers", [](FolderTree& t) { return t.one(t / "b", {}); },
         [](FolderTree& t) { return failure(t / "b", "no surviving copy was named"); }},
        {"a link named as the folder",
         [](FolderTree& t) {
             EXPECT_EQ(::symlink((t / "a").c_str(), (t / "c").c_str()), 0);
             return t.one(t / "c", {t / "a"});
         },
         [](FolderTree& t) { return failure(t / "c", "not a real folder (a link or a file)"); }},
        {"reached through a link",
         [](FolderTree& t) {
             EXPECT_EQ(::symlink(t.base.c_str(), (t / "via").c_str()), 0);
             return t.one(t / "via/b", {t / "a"});
         },
         [](FolderTree& t) {
             return failure(t / "via/b", "is reached through a link (or a folder above it changed since the scan)");
         }},
        {"relative path", [](FolderTree& t) { return t.one("b", {t / "a"}); },
         [](FolderTree&) { return failure("b", "not an absolute folder path"); }},
        {"the root", [](FolderTree& t) { return t.one("/", {t / "a"}); },
         [](FolderTree&) { return failure("/", "is, or holds, a protected location"); }},
        {"empty path", [](FolderTree& t) { return t.one("", {t / "a"}); },
         [](FolderTree&) { return failure("", "is, or holds, a protected location"); }},
        {"missing", [](FolderTree& t) { return t.one(t / "zz", {t / "a"}); },
         [](FolderTree& t) { return failure(t / "zz", "no longer exists"); }},
        {"missing with the folder above it", [](FolderTree& t) { return t.one(t / "zz/in", {t / "a"}); },
         [](FolderTree& t) { return failure(t / "zz/in", "no longer exists"); }},
        {"holds something the compare cannot vouch for",
         [](FolderTree& t) {
             EXPECT_EQ(::mkfifo((t / "b/pipe").c_str(), 0600), 0);
             EXPECT_EQ(::mkfifo((t / "a/pipe").c_str(), 0600), 0);
             return t.one(t / "b", {t / "a"});
         },
         [](FolderTree& t) { return failure(t / "b", kNotIdentical, 1); }},
        {"protected",
         [](FolderTree& t) {
             t.dir.makeDir("b/.git");
             t.dir.makeDir("a/.git");
             return t.one(t / "b/.git", {t / "a/.git"});
         },
         [](FolderTree& t) { return failure(t / "b/.git", "is, or holds, a protected location"); }},
    };
    for (const auto& c : cases) {
        FolderTree t;
        const std::string list = c.list(t);
        EXPECT_EQ(text(delete_folders(t.r.get(), list.c_str(), 0, nullptr, nullptr)), c.expected(t)) << c.name;
        EXPECT_TRUE(exists(t / "b/x.txt")) << c.name;
    }
}

TEST(DeleteFolders, MutualKeepersAreBothKept) {
    FolderTree t;
    const std::string list = R"([{"path":")" + (t / "a") + R"(","keepers":[")" + (t / "b") + R"("]},{"path":")" +
                             (t / "b") + R"(","keepers":[")" + (t / "a") + R"("]}])";
    const std::string rep = text(delete_folders(t.r.get(), list.c_str(), 0, nullptr, nullptr));
    EXPECT_NE(rep.find(R"("deleted":0,"freed_bytes":0,"skipped_changed":2,"failed_count":2)"), std::string::npos);
    EXPECT_TRUE(exists(t / "a/x.txt"));
    EXPECT_TRUE(exists(t / "b/x.txt"));
}

TEST(DeleteFolders, TrashGoesThroughTheHost) {
    FolderTree t;
    EXPECT_EQ(delete_folders(t.r.get(), t.one(t / "b", {}).c_str(), 1, nullptr, nullptr), nullptr);
    EXPECT_STREQ(last_error(t.r.get()), "no Trash callback was provided");
    EXPECT_EQ(delete_folders(t.r.get(), R"({"path":"/x"})", 1, nullptr, nullptr), nullptr);
    EXPECT_STREQ(last_error(t.r.get()), "folder list is not valid JSON");
    RefusingTrash refusing("the Trash is full");
    EXPECT_EQ(
        text(delete_folders(t.r.get(), t.one(t / "b", {t / "a"}).c_str(), 1, &RefusingTrash::callback, &refusing)),
        failure(t / "b", "the Trash is full"));
    EXPECT_EQ(text(delete_folders(t.r.get(), t.one("b", {t / "a"}).c_str(), 1, &RefusingTrash::callback, &refusing)),
              failure("b", "not an absolute folder path"));
    // The copy that stays is checked as for a permanent delete.
    EXPECT_EQ(text(delete_folders(t.r.get(), t.one(t / "b", {}).c_str(), 1, &RefusingTrash::callback, &refusing)),
              failure(t / "b", "no surviving copy was named"));
    t.dir.writeFile("a/sub/.hidden", "other hidden");
    EXPECT_EQ(
        text(delete_folders(t.r.get(), t.one(t / "b", {t / "a"}).c_str(), 1, &RefusingTrash::callback, &refusing)),
        failure(t / "b", kNotIdentical, 1));
    t.dir.writeFile("a/sub/.hidden", "same hidden");
    EXPECT_EQ(refusing.calls.size(), 1u);
    MoveTrash moving(t / "bin");
    EXPECT_EQ(
        text(delete_folders(t.r.get(), t.one(t / "b", {t / "a"}, 5).c_str(), 1, &MoveTrash::callback, &moving)),
        R"({"deleted":1,"freed_bytes":5,"skipped_changed":0,"failed_count":0,"failed":[],"cancelled":false,"needs_rescan":false})");
    EXPECT_TRUE(exists(t / "bin/0/x.txt"));
    EXPECT_EQ(
        text(delete_folders(t.r.get(), "[]", 1, &MoveTrash::callback, &moving)),
        R"({"deleted":0,"freed_bytes":0,"skipped_changed":0,"failed_count":0,"failed":[],"cancelled":false,"needs_rescan":false})");
    cancel_delete(t.r.get());
    EXPECT_NE(text(delete_folders(t.r.get(), t.one(t / "a", {t / "b"}).c_str(), 1, &MoveTrash::callback, &moving))
                  .find(R"("cancelled":true)"),
              std::string::npos);
    EXPECT_TRUE(exists(t / "a"));
}

// Files inside a removed folder that keep a name outside it stay on the disk:
// the report counts the folder's bytes without them, in both modes. Two
// names of one file both inside the folder free it.
TEST(DeleteFolders, FreedBytesLeaveOutFilesNamedOutsideTheFolder) {
    enum class Link { None, Outside, Inside };
    const struct {
        const char* name;
        bool toTrash;
        Link link;
        uint64_t freed;
    } cases[] = {
        {"Trash, no other names", true, Link::None, 17},
        {"Trash, x.txt named outside", true, Link::Outside, 17 - 6},
        {"Trash, x.txt named twice inside", true, Link::Inside, 17},
        {"permanent, no other names", false, Link::None, 17},
        {"permanent, x.txt named outside", false, Link::Outside, 17 - 6},
        {"permanent, x.txt named twice inside", false, Link::Inside, 17},
    };
    for (const auto& c : cases) {
        FolderTree t;
        if (c.link == Link::Outside) {
            ASSERT_EQ(::link((t / "b/x.txt").c_str(), (t / "x-elsewhere").c_str()), 0);
        }
        if (c.link == Link::Inside) {
            // The keeper holds the same second name, so the two stay identical.
            for (const char* side : {"a", "b"}) {
                const std::string folder = t / side;
                ASSERT_EQ(::link((folder + "/x.txt").c_str(), (folder + "/sub/x-again.txt").c_str()), 0);
            }
        }
        MoveTrash moving(t / "bin");
        EXPECT_EQ(text(delete_folders(t.r.get(), t.one(t / "b", {t / "a"}).c_str(), c.toTrash ? 1 : 0,
                                      c.toTrash ? &MoveTrash::callback : nullptr, &moving)),
                  R"({"deleted":1,"freed_bytes":)" + std::to_string(c.freed) +
                      R"(,"skipped_changed":0,"failed_count":0,"failed":[],"cancelled":false,"needs_rescan":false})")
            << c.name;
        EXPECT_FALSE(exists(t / "b")) << c.name;
    }
}

// A last component of ".." names the folder above, "." the folder itself: the
// protection tests and the keeper checks look at the spelling, so such a path
// must never reach the host or the removal.
TEST(DeleteFolders, DotNamesAreRefusedInBothModes) {
    const std::string linked = "is reached through a link (or a folder above it changed since the scan)";
    {
        FolderTree t;
        ASSERT_EQ(set_home(t.r.get(), t.base.c_str()), 0);
        t.dir.makeDir(".local/share/flatpak/app");
        t.dir.makeDir(".local/share/other");
        MoveTrash moving(t / "bin");
        for (const std::string& path : {t / ".local/share/other/..", t / ".local/share/other/."}) {
            EXPECT_EQ(text(delete_folders(t.r.get(), t.one(path, {}).c_str(), 1, &MoveTrash::callback, &moving)),
                      failure(path, linked))
                << path;
        }
        // A NUL byte ends the path the system sees ("…/other/..") while the
        // checks see a longer name.
        const std::string withNul = t / ".local/share/other/..\\u0000x";
        const std::string nulReport = text(
            delete_folders(t.r.get(), t.one(withNul, {}).c_str(), 1, &MoveTrash::callback, &moving));
        EXPECT_NE(nulReport.find(R"("failed_count":1)"), std::string::npos) << nulReport;
        EXPECT_NE(nulReport.find("not an absolute folder path"), std::string::npos) << nulReport;
        EXPECT_TRUE(moving.calls.empty());
        EXPECT_TRUE(exists(t / ".local/share/flatpak/app"));
    }
    {
        FolderTree t;  // a/sub/.. is a itself, identical to b
        const std::string path = t / "a/sub/..";
        EXPECT_EQ(text(delete_folders(t.r.get(), t.one(path, {t / "b"}).c_str(), 0, nullptr, nullptr)),
                  failure(path, linked));
        EXPECT_TRUE(exists(t / "a/x.txt"));
        EXPECT_TRUE(exists(t / "b/x.txt"));
    }
}

// The permanent removal of a folder that passed its checks, when the disk
// changes before it runs: a folder above it swapped for a link to the keeper's
// side, or another folder moved into its place.
TEST(DeleteFolders, RemovalOfACheckedFolderFollowsNoLinkAndNoReplacement) {
    FolderTree t;
    t.dir.writeFile("a/in/x.txt", "same x");
    t.dir.writeFile("b/in/x.txt", "same x");
    struct stat checked {};
    ASSERT_EQ(::lstat((t / "a/in").c_str(), &checked), 0);

    ASSERT_EQ(::rename((t / "a").c_str(), (t / "a-old").c_str()), 0);
    ASSERT_EQ(::symlink((t / "b").c_str(), (t / "a").c_str()), 0);
    const int linked = removeFolderTree(t / "a/in", checked.st_dev, checked.st_ino);
    EXPECT_TRUE(linked == ELOOP || linked == ENOTDIR) << linked;
    EXPECT_TRUE(exists(t / "b/in/x.txt"));
    ASSERT_EQ(::unlink((t / "a").c_str()), 0);
    ASSERT_EQ(::rename((t / "a-old").c_str(), (t / "a").c_str()), 0);

    ASSERT_EQ(::rename((t / "a/in").c_str(), (t / "a/in-old").c_str()), 0);
    ASSERT_EQ(::rename((t / "b/in").c_str(), (t / "a/in").c_str()), 0);
    EXPECT_EQ(removeFolderTree(t / "a/in", checked.st_dev, checked.st_ino), ESTALE);
    EXPECT_TRUE(exists(t / "a/in/x.txt"));
    EXPECT_TRUE(exists(t / "a/in-old/x.txt"));

    EXPECT_EQ(removeFolderTree(t / "a/in-old", checked.st_dev, checked.st_ino), 0);
    EXPECT_FALSE(exists(t / "a/in-old"));
}

namespace {

// A bind mount that is undone when the test ends, whatever happens.
struct BindMount {
    std::string target;
    bool mounted = false;
    BindMount(const std::string& source, const std::string& at) : target(at) {
        mounted = ::mount(source.c_str(), at.c_str(), nullptr, MS_BIND, nullptr) == 0;
    }
    ~BindMount() {
        if (mounted) ::umount2(target.c_str(), MNT_DETACH);
    }
};

}  // namespace

// One folder seen under two names is a single copy: it never confirms itself.
TEST(DeleteFolders, AKeeperThatIsTheSameFolderThroughABindMountConfirmsNothing) {
    struct Case {
        const char* name;
        std::string source, mountPoint, keeper;  // relative to the tree
    } cases[] = {
        {"the whole keeper", "b", "c", "c"},
        {"a folder inside the keeper", "b/sub", "c/sub", "c"},
    };
    for (const auto& c : cases) {
        FolderTree t;
        t.dir.writeFile("c/x.txt", "same x");
        t.dir.makeDir(c.mountPoint);
        BindMount bind(t / c.source, t / c.mountPoint);
        if (!bind.mounted) GTEST_SKIP() << "bind mounts need the right to mount (errno " << errno << ")";
        EXPECT_EQ(text(delete_folders(t.r.get(), t.one(t / "b", {t / c.keeper}).c_str(), 0, nullptr, nullptr)),
                  failure(t / "b", kNotIdentical, 1))
            << c.name;
        EXPECT_TRUE(exists(t / "b/sub/.hidden")) << c.name;
        EXPECT_TRUE(exists(t / "b/x.txt")) << c.name;
    }
}

TEST(DeleteFolders, AHostThatReportsSuccessWithoutMovingGetsAFailure) {
    FolderTree t;
    auto lying = [](void*, const char* const*, int64_t, char*, int64_t) -> int32_t { return 0; };
    EXPECT_EQ(text(delete_folders(t.r.get(), t.one(t / "b", {t / "a"}).c_str(), 1, lying, nullptr)),
              failure(t / "b", "could not be moved to the Trash"));
    EXPECT_EQ(text(removed_status(t.r.get())), R"({"count":0,"needs_rescan":false})");
}
