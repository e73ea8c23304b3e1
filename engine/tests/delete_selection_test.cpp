// The delete job: a group never loses its last copy, hand-picked and rule
// targets, re-verification, removal batches and Trash callbacks.
#include "delete_fixture.h"

#include <functional>
#include <thread>
#include <unistd.h>

using namespace kelvaro::test;

namespace {

std::string report(int deleted, uint64_t freed, int skipped,
                   std::vector<std::pair<std::string, std::string>> failed = {}, bool cancelled = false) {
    std::string s = "{\"deleted\":" + std::to_string(deleted) + ",\"freed_bytes\":" + std::to_string(freed) +
                    ",\"skipped_changed\":" + std::to_string(skipped) +
                    ",\"failed_count\":" + std::to_string(failed.size()) + ",\"failed\":[";
    for (size_t i = 0; i < failed.size(); ++i) {
        s += i ? ",[\"" : "[\"";
        s += failed[i].first + "\",\"" + failed[i].second + "\"]";
    }
    return s + "],\"cancelled\":" + (cancelled ? "true" : "false") + ",\"needs_rescan\":false}";
}

// Two copies a (kept by the default rules) and b, in folders x and y.
struct TwoCopies {
    TempDir dir;
    std::string base = canonicalOf(dir.path());
    std::string a = base + "/x/a.bin";
    std::string b = base + "/y/a.bin";
    std::string bin = base + "/bin";
    ResultsFixture fixture;

    TwoCopies() {
        dir.makeDir("x");
        dir.makeDir("y");
        dir.makeDir("bin");
        fixture.groups.push_back(diskGroup({a, b}, "same bytes in both copies"));
    }
};

const char* kRuleAll = R"({"rule":{"filters":{}}})";

// True when one of `paths` is still a regular file (not a link) with `bytes`.
bool keepsACopy(std::initializer_list<std::string> paths, const std::string& bytes) {
    for (const auto& p : paths) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && readText(p) == bytes) return true;
    }
    return false;
}

}  // namespace

TEST(DeleteLastCopy, AFileSharedByTwoGroupsLeavesEachGroupACopy) {
    // A results file lists b in two groups, [a, b] and [b, c]. The default
    // rules keep the first copy of each: a, then b. Whichever group goes
    // first, the second must not keep a file the first removes, nor remove
    // the file the first keeps.
    const std::string same = "same bytes in both copies";
    struct Case {
        const char* name;
        bool toTrash;
        bool sharedFileKeptFirst;  // the group [b, c] comes first
    } cases[] = {
        {"Trash, [a, b] first", true, false},
        {"Trash, [b, c] first", true, true},
        {"permanent, [a, b] first", false, false},
        {"permanent, [b, c] first", false, true},
    };
    for (const auto& c : cases) {
        TwoCopies t;
        t.dir.makeDir("z");
        const std::string third = t.base + "/z/a.bin";
        FixtureGroup second = diskGroup({t.b, third}, same);
        if (c.sharedFileKeptFirst) t.fixture.groups.insert(t.fixture.groups.begin(), second);
        else t.fixture.groups.push_back(second);
        auto r = openFixture(t.dir, t.fixture, "[]");
        MoveTrash trash{t.bin};
        EXPECT_EQ(text(delete_selection(r.get(), kRuleAll, c.toTrash ? 1 : 0,
                                        c.toTrash ? &MoveTrash::callback : nullptr, &trash)),
                  report(1, 25, 1))
            << c.name;
        EXPECT_TRUE(keepsACopy({t.a, t.b}, same)) << c.name;
        EXPECT_TRUE(keepsACopy({t.b, third}, same)) << c.name;
        EXPECT_TRUE(exists(t.a)) << c.name;
        // Going first, [b, c] keeps b and removes c; [a, b] then leaves b alone.
        // Going second, it finds b already removed and keeps c.
        EXPECT_EQ(exists(t.b), c.sharedFileKeptFirst) << c.name;
        EXPECT_EQ(exists(third), !c.sharedFileKeptFirst) << c.name;
        EXPECT_EQ(trash.moved, c.toTrash ? 1 : 0) << c.name;
    }
}

TEST(DeleteLastCopy, TheSamePathTwiceInOneGroupIsKept) {
    TwoCopies t;
    t.fixture.groups[0].members[1] = t.fixture.groups[0].members[0];  // a damaged file: a listed twice
    auto r = openFixture(t.dir, t.fixture, "[]");
    MoveTrash trash{t.bin};
    EXPECT_EQ(text(delete_selection(r.get(), kRuleAll, 1, &MoveTrash::callback, &trash)), report(0, 0, 1));
    EXPECT_TRUE(exists(t.a));
}

TEST(DeleteLastCopy, AFileOneGroupKeepsIsNeverAnotherGroupsTarget) {
    // A damaged results file lists the same two files in two groups in
    // opposite order: each group would keep what the other removes.
    TwoCopies t;
    FixtureGroup swapped = t.fixture.groups[0];
    std::swap(swapped.members[0], swapped.members[1]);
    swapped.digest[0] ^= 1;
    t.fixture.groups.push_back(swapped);
    auto r = openFixture(t.dir, t.fixture, "[]");
    MoveTrash trash{t.bin};
    EXPECT_EQ(text(delete_selection(r.get(), kRuleAll, 1, &MoveTrash::callback, &trash)), report(1, 25, 1));
    EXPECT_TRUE(exists(t.a));
}

TEST(DeleteSelection, ReportsCountsAndPersistsRemovedPaths) {
    TwoCopies t;
    const std::string c = t.base + "/y/c.bin";
    t.fixture.groups.push_back(diskGroup({t.base + "/x/c.bin", c}, "another content"));
    auto r = openFixture(t.dir, t.fixture, "[]");
    EXPECT_EQ(text(delete_selection(r.get(), "{}", 0, nullptr, nullptr)), report(0, 0, 0));
    const std::string missing = t.base + "/nope";
    const std::string sel = R"({"rule":{"filters":{"name":"a.bin"}},"extra":)" + jsonList({missing, c}) + "}";
    MoveTrash trash{t.bin};
    EXPECT_EQ(text(delete_selection(r.get(), sel.c_str(), 1, &MoveTrash::callback, &trash)),
              report(2, 25 + 15, 0, {{missing, "not a duplicate in the current results"}}));
    EXPECT_FALSE(exists(t.b));
    EXPECT_FALSE(exists(c));
    // Each group's copies go at the group's own turn, right after its kept
    // copy was checked again: one call per group.
    EXPECT_EQ(trash.calls, (std::vector<int64_t>{1, 1}));
    EXPECT_EQ(text(removed_status(r.get())), R"({"count":2,"needs_rescan":false})");
    EXPECT_EQ(text(group_rows(r.get(), "{}")), R"({"rows":[],"total":0,"offset":0})");
    kv_delete_progress p{};
    delete_progress(r.get(), &p);
    EXPECT_EQ(p.running, 0);
    EXPECT_EQ(p.done, 2u);
    EXPECT_EQ(p.total, 2u);
    // A reopened handle still leaves them out.
    r.reset();
    ResultsPtr again(open_results((t.dir / "r.kvs").c_str(), nullptr));
    EXPECT_EQ(text(removed_status(again.get())), R"({"count":2,"needs_rescan":false})");
}

// A copy whose file keeps another name (a hard link outside the results)
// gives no space back when it goes: the group row flags that copy, and the
// plan the review shows and the report both count it as freeing nothing, in
// both modes. A kept copy with another name changes nothing that is freed.
TEST(DeleteSelection, FreedBytesCountOnlyFilesLeftWithoutAName) {
    enum Linked { none, keptCopy, deletedCopy };
    const struct {
        const char* name;
        bool toTrash;
        Linked linked;
        uint64_t freed;
    } cases[] = {
        {"Trash, the file's only name", true, none, 25},
        {"Trash, the file keeps a name elsewhere", true, deletedCopy, 0},
        {"Trash, the kept copy's file keeps a name elsewhere", true, keptCopy, 25},
        {"permanent, the file's only name", false, none, 25},
        {"permanent, the file keeps a name elsewhere", false, deletedCopy, 0},
    };
    for (const auto& c : cases) {
        TwoCopies t;
        t.dir.makeDir("elsewhere");
        const std::string other = t.base + "/elsewhere/b.bin";
        if (c.linked != none) {
            ASSERT_EQ(::link((c.linked == keptCopy ? t.a : t.b).c_str(), other.c_str()), 0) << c.name;
        }
        auto r = openFixture(t.dir, t.fixture, "[]");
        const std::string rows = text(group_rows(r.get(), "{}"));
        const std::string linked = std::string("\"linked\":[") + (c.linked == keptCopy ? "true" : "false") + "," +
                                   (c.linked == deletedCopy ? "true" : "false") + "]";
        EXPECT_NE(rows.find("\"keeper\":\"" + t.a + "\""), std::string::npos) << c.name << ": " << rows;
        EXPECT_NE(rows.find(linked), std::string::npos) << c.name << ": " << rows;
        const std::string plan = text(plan_preview(r.get(), R"({"filters":{}})"));
        EXPECT_NE(plan.find("\"files\":1,\"bytes\":" + std::to_string(c.freed) + ","), std::string::npos)
            << c.name << ": " << plan;
        MoveTrash trash{t.bin};
        EXPECT_EQ(text(delete_selection(r.get(), kRuleAll, c.toTrash ? 1 : 0,
                                        c.toTrash ? &MoveTrash::callback : nullptr, &trash)),
                  report(1, c.freed, 0))
            << c.name;
        EXPECT_FALSE(exists(t.b)) << c.name;
        EXPECT_EQ(exists(other), c.linked != none) << c.name;
    }
}

TEST(DeleteSelection, RefusesLinksAndProtectedTargets) {
    TwoCopies t;
    const std::string gitDir = t.base + "/y/.git";
    t.dir.makeDir("y/.git");
    t.fixture.groups.push_back(diskGroup({t.base + "/x/p.bin", gitDir + "/p.bin"}, "protected copy"));
    auto r = openFixture(t.dir, t.fixture, "[]");
    const std::string sel = R"({"extra":)" + jsonList({gitDir + "/p.bin"}) + "}";
    MoveTrash trash{t.bin};
    EXPECT_EQ(text(delete_selection(r.get(), sel.c_str(), 1, &MoveTrash::callback, &trash)),
              report(0, 0, 0, {{gitDir + "/p.bin", "is in a protected location"}}));
    ASSERT_EQ(set_protected(r.get(), jsonList({t.base + "/y"}).c_str()), 0);
    EXPECT_EQ(text(delete_selection(r.get(), (R"({"extra":)" + jsonList({t.b}) + "}").c_str(), 1, &MoveTrash::callback,
                                    &trash)),
              report(0, 0, 0, {{t.b, "is in a protected location"}}));
    EXPECT_TRUE(exists(t.b));
}

TEST(DeleteSelection, RemovalMethodAndSelectionAreCheckedFirst) {
    TwoCopies t;
    auto r = openFixture(t.dir, t.fixture, "[]");
    EXPECT_EQ(delete_selection(r.get(), kRuleAll, 1, nullptr, nullptr), nullptr);
    EXPECT_STREQ(last_error(r.get()), "no Trash callback was provided");
    // Any non-zero value asks for the Trash; without a callback it is refused, never called.
    EXPECT_EQ(delete_selection(r.get(), kRuleAll, 7, nullptr, nullptr), nullptr);
    EXPECT_STREQ(last_error(r.get()), "no Trash callback was provided");
    for (const char* bad : {"", "[]", R"({"rule":5})", R"({"extra":"x"})", R"({"extra":[],"extra":[]})",
                            R"({"rule":{"keep":{"fallback":"x"}}})"}) {
        EXPECT_EQ(delete_selection(r.get(), bad, 0, nullptr, nullptr), nullptr) << bad;
        EXPECT_STREQ(last_error(r.get()), "selection is not valid JSON") << bad;
    }
    EXPECT_TRUE(exists(t.b));
    MoveTrash trash{t.bin};
    EXPECT_EQ(text(delete_selection(r.get(), kRuleAll, 2, &MoveTrash::callback, &trash)), report(1, 25, 0));
    EXPECT_EQ(trash.moved, 1);
}

// Each target is its own call of the host, so that the copy that stays is
// checked again before every one of them.
TEST(DeleteSelection, EachTargetGoesToTheHostOnItsOwn) {
    TempDir dir;
    const std::string base = canonicalOf(dir.path());
    dir.makeDir("g");
    std::vector<std::string> paths;
    for (int i = 0; i < 451; ++i) paths.push_back(base + "/g/f" + std::to_string(1000 + i));
    ResultsFixture f;
    f.groups.push_back(diskGroup(paths, "x"));
    auto r = openFixture(dir, f, "[]");
    RefusingTrash refusing{std::string(600, 'm')};
    const std::string rep = text(delete_selection(r.get(), kRuleAll, 1, &RefusingTrash::callback, &refusing));
    EXPECT_NE(rep.find(R"("deleted":0,"freed_bytes":0,"skipped_changed":0,"failed_count":450,)"), std::string::npos);
    EXPECT_EQ(refusing.calls, std::vector<int64_t>(450, 1));
    EXPECT_NE(rep.find("\"" + std::string(511, 'm') + "\""), std::string::npos);

    TempDir bin;
    MoveTrash moving{bin.path()};
    EXPECT_EQ(text(delete_selection(r.get(), kRuleAll, 1, &MoveTrash::callback, &moving)), report(450, 450, 0));
    EXPECT_EQ(moving.calls, std::vector<int64_t>(450, 1));
}

TEST(DeleteSelection, SilentRefusalHasTheFixedMessage) {
    TwoCopies t;
    auto r = openFixture(t.dir, t.fixture, "[]");
    RefusingTrash silent{""};
    EXPECT_EQ(text(delete_selection(r.get(), kRuleAll, 1, &RefusingTrash::callback, &silent)),
              report(0, 0, 0, {{t.b, "could not be moved to the Trash"}}));
}

TEST(DeleteJob, ProgressCancelAndASecondDeleteFromOtherThreads) {
    TempDir dir;
    const std::string base = canonicalOf(dir.path());
    dir.makeDir("g");
    dir.makeDir("h");
    dir.makeDir("bin");
    std::vector<std::string> many;
    for (int i = 0; i < 201; ++i) many.push_back(base + "/g/f" + std::to_string(1000 + i));
    ResultsFixture f;
    f.groups.push_back(diskGroup(many, "x"));
    f.groups.push_back(diskGroup({base + "/h/1", base + "/h/2"}, "yy"));
    auto r = openFixture(dir, f, "[]");
    BlockingTrash trash;
    trash.inner.bin = base + "/bin";
    std::string answer;
    std::thread job([&] { answer = text(delete_selection(r.get(), kRuleAll, 1, &BlockingTrash::callback, &trash)); });
    trash.waitEntered();  // the first target is with the host
    kv_delete_progress p{};
    delete_progress(r.get(), &p);
    EXPECT_EQ(p.running, 1);
    EXPECT_EQ(p.total, 201u);
    EXPECT_EQ(delete_selection(r.get(), kRuleAll, 1, &BlockingTrash::callback, &trash), nullptr);
    EXPECT_STREQ(last_error(r.get()), "A delete is already running");
    cancel_delete(r.get());
    trash.release();
    job.join();
    EXPECT_EQ(answer, report(200, 200, 0, {}, true));
    EXPECT_TRUE(exists(base + "/h/2"));
    delete_progress(r.get(), &p);
    EXPECT_EQ(p.running, 0);
    EXPECT_EQ(p.done, 200u);
    // The cancel was used up; a cancel with no job stops the next one at once.
    cancel_delete(r.get());
    MoveTrash moving{base + "/bin"};
    EXPECT_EQ(text(delete_selection(r.get(), kRuleAll, 1, &MoveTrash::callback, &moving)), report(0, 0, 0, {}, true));
    EXPECT_EQ(text(delete_selection(r.get(), kRuleAll, 1, &MoveTrash::callback, &moving)), report(1, 2, 0));
}

TEST(DeleteSelection, PermanentDeleteOfLargeFilesUsesSegments) {
    TempDir dir;
    const std::string base = canonicalOf(dir.path());
    const uint64_t size = (64ull << 20) + 4096;  // two segments
    const std::string a = dir.writeSparse("a.big", size);
    const std::string b = dir.writeSparse("b.big", size);
    pwriteAt(a, size - 1, "!");
    pwriteAt(b, size - 1, "!");
    ResultsFixture f;
    f.groups.push_back(diskGroup({base + "/a.big", base + "/b.big"}, ""));
    f.groups[0].size = size;
    auto r = openFixture(dir, f, "[]");
    EXPECT_EQ(text(delete_selection(r.get(), kRuleAll, 0, nullptr, nullptr)), report(1, size, 0));
    EXPECT_TRUE(exists(a));
    EXPECT_FALSE(exists(b));
}

TEST(DeleteSelection, PermanentDeleteOfSha256ResultsHashesOnTheJobThread) {
    TwoCopies t;
    t.fixture.flags = 2;
    t.fixture.groups[0].digest = digestOf(t.a, true);
    auto r = openFixture(t.dir, t.fixture, "[]");
    EXPECT_EQ(text(delete_selection(r.get(), kRuleAll, 0, nullptr, nullptr)), report(1, 25, 0));
    EXPECT_FALSE(exists(t.b));
}
