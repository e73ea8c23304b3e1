// The account's delete lock: a name held by another account, or by a socket
// that never answers, refuses the delete, which says so and removes nothing;
// refused deletes never fill the holder's queue; a process that sees the
// account under other ids cannot delete; a program started during a delete
// does not keep the lock.
#include "cleanup/delete_job.h"
#include "cleanup/delete_lock.h"
#include "delete_fixture.h"
#include "disk_changes.h"
#include "second_process.h"
#include "support/space_results.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kelvaro::engine;
using namespace kelvaro::test;

namespace {

constexpr uid_t kNobody = 65534;

// Which of the lock's two names a squatter binds.
enum class Name { Account, Results };

struct Squatter {
    const char* name;
    Name taken;
    bool otherAccount;  // runs as uid 65534; else as this account
    bool listens;
    const char* reason;
};

const Squatter kSquatters[] = {
    {"another account listening on the account's name", Name::Account, true, true,
     "cannot take the delete lock: another account (uid 65534) holds this account's delete lock"},
    {"another account listening on the results' name", Name::Results, true, true,
     "cannot take the delete lock: another account (uid 65534) holds this account's delete lock"},
    {"a socket of this account that never listens on the account's name", Name::Account, false, false,
     "cannot take the delete lock: a program that does not answer holds this account's delete lock"},
};

// A child process that holds `name` in the abstract namespace until the
// parent lets it go (destruction). `started()` is false, with `why`, when
// it could not become the account it should run as.
class NameHolder {
public:
    NameHolder(const std::string& name, bool otherAccount, bool listens) {
        int ready[2];
        int release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0) {
            m_why = "no pipe";
            return;
        }
        m_child = ::fork();
        if (m_child == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            char answer = 'n';
            if (otherAccount && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0 ||
                                 ::geteuid() != kNobody))
                answer = 'u';
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            name.copy(address.sun_path + 1, sizeof(address.sun_path) - 1);
            const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + name.size());
            if (answer == 'n' && fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
                (!listens || ::listen(fd, 16) == 0))
                answer = 'y';
            if (::write(ready[1], &answer, 1) != 1) ::_exit(1);
            char ignored = 0;
            while (::read(release[0], &ignored, 1) > 0) {
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        m_release = release[1];
        char answer = 0;
        const bool read = ::read(ready[0], &answer, 1) == 1;
        ::close(ready[0]);
        if (!read || answer == 'n') m_why = "the child could not bind " + name;
        else if (answer == 'u') m_why = "cannot switch to the unprivileged user 65534";
    }
    ~NameHolder() {
        if (m_release >= 0) ::close(m_release);
        int status = 0;
        if (m_child > 0) ::waitpid(m_child, &status, 0);
    }
    NameHolder(const NameHolder&) = delete;
    NameHolder& operator=(const NameHolder&) = delete;

    bool started() const { return m_why.empty(); }
    const std::string& why() const { return m_why; }

private:
    pid_t m_child = -1;
    int m_release = -1;
    std::string m_why;
};

void PrintTo(const Squatter& c, std::ostream* out) { *out << c.name; }

class SquattedDeleteLock : public ::testing::TestWithParam<Squatter> {};

TEST_P(SquattedDeleteLock, TheDeleteSaysSoAndRemovesNothing) {
    const Squatter& c = GetParam();
    if (c.otherAccount && ::geteuid() != 0) GTEST_SKIP() << "running a process of another account needs root";
    TempDir dir;
    const std::string base = canonicalOf(dir.path());
    const std::string a = base + "/a.bin";
    const std::string b = base + "/b.bin";
    ResultsFixture fixture;
    fixture.groups.push_back(diskGroup({a, b}, "the same bytes"));
    ResultsPtr r = openFixture(dir, fixture, "[]");
    struct stat results {};
    ASSERT_EQ(::stat((dir / "r.kvs").c_str(), &results), 0);
    const std::string name = c.taken == Name::Account
                                 ? detail::deleteLockName()
                                 : detail::resultsDeleteLockName(uint64_t(results.st_dev), uint64_t(results.st_ino));
    const std::string picked = R"({"extra":[")" + b + R"("]})";
    {
        NameHolder holder(name, c.otherAccount, c.listens);
        if (!holder.started()) GTEST_SKIP() << holder.why();
        EXPECT_EQ(delete_selection(r.get(), picked.c_str(), 0, nullptr, nullptr), nullptr);
        EXPECT_EQ(std::string(last_error(r.get())), c.reason);
        EXPECT_TRUE(isRealFileWith(a, "the same bytes"));
        EXPECT_TRUE(isRealFileWith(b, "the same bytes"));
        kv_delete_progress p{};
        delete_progress(r.get(), &p);
        EXPECT_EQ(p.running, 0);
    }
    // The squatter gone, the delete runs.
    const char* answer = delete_selection(r.get(), picked.c_str(), 0, nullptr, nullptr);
    ASSERT_NE(answer, nullptr) << last_error(r.get());
    EXPECT_NE(std::string(answer).find(R"("deleted":1,)"), std::string::npos) << answer;
}

INSTANTIATE_TEST_SUITE_P(Squatters, SquattedDeleteLock, ::testing::ValuesIn(kSquatters),
                         [](const ::testing::TestParamInfo<Squatter>& info) {
                             return caseTestName("By_", info.param.name);
                         });

// More refused deletes than the holder's queue takes, the holder draining it
// now and then: each is still told who runs, never that no one answers.
struct Crowd {
    const char* name;
    bool sameResults;
    DeleteLock::State told;
};

const Crowd kCrowds[] = {
    {"of the same results", true, DeleteLock::State::TheseResults},
    {"of other results", false, DeleteLock::State::OtherResults},
};

void PrintTo(const Crowd& c, std::ostream* out) { *out << c.name; }

class RefusedDeletes : public ::testing::TestWithParam<Crowd> {};

TEST_P(RefusedDeletes, NeverFillTheHoldersQueue) {
    const Crowd& c = GetParam();
    DeleteLock holder(1, 1);
    ASSERT_TRUE(holder.held()) << holder.problem();
    int wrong = 0;
    for (uint64_t i = 0; i < SOMAXCONN + 64; ++i) {
        const DeleteLock refused(1, c.sameResults ? 1 : 2 + i);
        wrong += refused.state() != c.told;
        if (i % 64 == 63) holder.drain();
    }
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Crowds, RefusedDeletes, ::testing::ValuesIn(kCrowds),
                         [](const ::testing::TestParamInfo<Crowd>& info) {
                             return caseTestName("Of_", info.param.name + 3);
                         });

// What /proc/self/uid_map may read: only the one map of every id to itself
// is the machine's view.
struct UidMap {
    const char* text;
    bool machine;
};

const UidMap kUidMaps[] = {
    {"         0          0 4294967295\n", true},
    {"0 0 4294967295", true},
    {"         0       1000          1\n", false},  // unshare -r by uid 1000
    {"         0          0          1\n", false},  // unshare -r by root
    {"      1000          0          1\n", false},
    {"         0     100000      65536\n", false},  // a rootless container
    {"         0          0 4294967294\n", false},
    {"         0          0 4294967295 1\n", false},
    {"         0          0       1000\n      1000       1000 4294966295\n", false},
    {"", false},  // a namespace whose map is not written yet
};

TEST(DeleteLockIds, OnlyAMapOfEveryIdToItselfIsTheMachines) {
    for (const UidMap& c : kUidMaps) EXPECT_EQ(detail::mapsEveryIdToItself(c.text), c.machine) << c.text;
}

// A process that sees the account under another id than the machine's
// cannot take the account's lock, so every delete export there is refused
// before it touches anything, in both modes, and says why.
struct RenamedWorld {
    TempDir dir;
    std::string base = canonicalOf(dir.path());
    std::string a = base + "/a.bin";
    std::string b = base + "/b.bin";
    std::string folderA = base + "/sets/A";
    std::string folderB = base + "/sets/B";
    std::string home = base + "/home";
    std::string bin = canonicalOf(dir.makeDir("bin"));
    ResultsPtr duplicates;
    kv_results* space = nullptr;
    MoveTrash trash{bin};

    RenamedWorld() {
        ResultsFixture fixture;
        fixture.flags = 1;
        fixture.groups.push_back(diskGroup({a, b}, "the same bytes"));
        for (const char* side : {"A", "B"}) dir.writeFile(std::string("sets/") + side + "/x.txt", "same x");
        fixture.sets.push_back({filledDigest(0x5E), 1, 6, {{folderA}, {folderB}}});
        duplicates = openFixture(dir, fixture, "[]");
        dir.writeFile("home/f.bin", "a file");
        EXPECT_TRUE(scanSpaceResults(home, dir / "space.kvs"));
        space = openSpaceResults(dir / "space.kvs", nullptr);
        EXPECT_NE(space, nullptr);
    }
    ~RenamedWorld() { close_results(space); }
    RenamedWorld(const RenamedWorld&) = delete;
    RenamedWorld& operator=(const RenamedWorld&) = delete;

    bool untouched() const {
        return isRealFileWith(a, "the same bytes") && isRealFileWith(b, "the same bytes") &&
               isRealFileWith(folderA + "/x.txt", "same x") && isRealFileWith(folderB + "/x.txt", "same x") &&
               isRealFileWith(home + "/f.bin", "a file") && entriesIn(bin) == 0;
    }
};

struct Export {
    const char* name;
    kv_results* (*results)(RenamedWorld&);
    const char* (*call)(kv_results*, RenamedWorld&);
};

kv_results* duplicatesOf(RenamedWorld& w) { return w.duplicates.get(); }
kv_results* spaceOf(RenamedWorld& w) { return w.space; }

std::string folderList(const RenamedWorld& w) {
    return R"([{"path":")" + w.folderB + R"(","keepers":[")" + w.folderA + R"("],"bytes":6}])";
}

const Export kExports[] = {
    {"delete_selection to the Trash", duplicatesOf,
     [](kv_results* r, RenamedWorld& w) {
         return delete_selection(r, (R"({"extra":[")" + w.b + R"("]})").c_str(), 1, &MoveTrash::callback, &w.trash);
     }},
    {"delete_selection for good", duplicatesOf,
     [](kv_results* r, RenamedWorld& w) {
         return delete_selection(r, (R"({"extra":[")" + w.b + R"("]})").c_str(), 0, nullptr, nullptr);
     }},
    {"delete_folders to the Trash", duplicatesOf,
     [](kv_results* r, RenamedWorld& w) {
         return delete_folders(r, folderList(w).c_str(), 1, &MoveTrash::callback, &w.trash);
     }},
    {"delete_folders for good", duplicatesOf,
     [](kv_results* r, RenamedWorld& w) { return delete_folders(r, folderList(w).c_str(), 0, nullptr, nullptr); }},
    {"space_trash_items", spaceOf,
     [](kv_results* r, RenamedWorld& w) {
         const std::string request = R"({"items":[{"kind":"file","id":)" +
                                     std::to_string(spaceItemId(r, w.home, "f.bin", "file")) + "}]}";
         return space_trash_items(r, request.c_str(), &MoveTrash::callback, &w.trash);
     }},
};

void PrintTo(const Export& c, std::ostream* out) { *out << c.name; }

class RenamedIds : public ::testing::TestWithParam<Export> {};

TEST_P(RenamedIds, EveryDeleteIsRefusedAndTouchesNothing) {
    const Export& c = GetParam();
    if (const std::string problem = placeProblem(Place::OtherUserIds); !problem.empty()) GTEST_SKIP() << problem;
    RenamedWorld w;
    kv_results* r = c.results(w);
    ASSERT_NE(r, nullptr);
    const std::string outcome = textFromChild([&] {
        if (std::string problem = enterOtherUserIds(); !problem.empty()) return problem;
        const char* answer = c.call(r, w);
        kv_delete_progress p{};
        delete_progress(r, &p);
        if (p.running != 0) return std::string("left running");
        return answer ? "answered " + std::string(answer) : std::string(last_error(r));
    });
    EXPECT_EQ(outcome, kDeleteWithOtherIds);
    EXPECT_TRUE(w.untouched());
    EXPECT_FALSE(exists(w.base + "/r.removed.journal"));
    // Out here the same delete runs.
    const char* answer = c.call(r, w);
    ASSERT_NE(answer, nullptr) << last_error(r);
    EXPECT_NE(std::string(answer).find(R"("deleted":1,)"), std::string::npos) << answer;
}

INSTANTIATE_TEST_SUITE_P(Exports, RenamedIds, ::testing::ValuesIn(kExports),
                         [](const ::testing::TestParamInfo<Export>& info) {
                             return caseTestName("", info.param.name);
                         });

// A Trash host that starts a program (here a shell that says it runs, then
// waits for its input to end) before it moves the first path, as a host may
// start a file manager. The host goes on once the program has said so: its
// start is then over, descriptors closed on exec included.
struct StartingTrash {
    MoveTrash inner;
    int input = -1;  // the write end of the program's input
    pid_t program = -1;

    static int32_t callback(void* context, const char* const* paths, int64_t count, char* error, int64_t capacity) {
        auto* self = static_cast<StartingTrash*>(context);
        if (self->program < 0) self->start();
        return MoveTrash::callback(&self->inner, paths, count, error, capacity);
    }
    void start() {
        int in[2];
        int out[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        char shell[] = "sh";
        char option[] = "-c";
        char script[] = "echo started; read line";
        char* argv[] = {shell, option, script, nullptr};
        if (::posix_spawn(&program, "/bin/sh", &actions, nullptr, argv, environ) != 0) program = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        input = in[1];
        char said[16] = {};
        while (program > 0 && ::read(out[0], said, sizeof said) < 0 && errno == EINTR) {
        }
        ::close(out[0]);
    }
    // Ends the program and waits for it.
    void stop() {
        if (input >= 0) ::close(input);
        input = -1;
        int status = 0;
        if (program > 0) ::waitpid(program, &status, 0);
        program = -1;
    }
};

TEST(DeleteLockAcrossExec, AProgramStartedDuringADeleteDoesNotKeepTheLock) {
    if (::access("/bin/sh", X_OK) != 0) GTEST_SKIP() << "no /bin/sh to start";
    TempDir dir;
    const std::string base = canonicalOf(dir.path());
    const std::string a = base + "/a.bin";
    const std::string b = base + "/b.bin";
    const std::string c = base + "/c.bin";
    ResultsFixture fixture;
    fixture.groups.push_back(diskGroup({a, b, c}, "the same bytes"));
    ResultsPtr r = openFixture(dir, fixture, "[]");
    StartingTrash trash{MoveTrash(canonicalOf(dir.makeDir("bin")))};
    const char* first = delete_selection(r.get(), (R"({"extra":[")" + b + R"("]})").c_str(), 1,
                                         &StartingTrash::callback, &trash);
    ASSERT_NE(first, nullptr) << last_error(r.get());
    ASSERT_GT(trash.program, 0) << "the program did not start";
    // The program still runs; the delete that started it has ended.
    const char* next = delete_selection(r.get(), (R"({"extra":[")" + c + R"("]})").c_str(), 1, &MoveTrash::callback,
                                        &trash.inner);
    const std::string refused = next ? std::string() : std::string(last_error(r.get()));
    trash.stop();
    EXPECT_EQ(refused, "") << "the program kept the delete lock";
    EXPECT_TRUE(isRealFileWith(a, "the same bytes"));
}

}  // namespace
