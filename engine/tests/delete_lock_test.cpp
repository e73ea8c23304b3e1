// The account's delete lock: a name held by another account, or by a socket
// that never answers, refuses the delete, which says so and removes nothing;
// refused deletes never fill the holder's queue.
#include "cleanup/delete_job.h"
#include "cleanup/delete_lock.h"
#include "delete_fixture.h"
#include "disk_changes.h"

#include <gtest/gtest.h>

#include <grp.h>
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

}  // namespace
