// The account's delete lock: one holder at a time even when the lock file is
// removed and made again between a holder's open and its lock, and a lock
// that cannot be made says why.
#include "cleanup/delete_job.h"
#include "cleanup/delete_lock.h"
#include "store/lock_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace kelvaro::engine;

namespace {

// Between this holder's open and its lock, the holder before it finishes
// (removes the file) and another takes a fresh file: the first must not hold
// the removed inode's lock as if it were the lock.
struct FinishingHolder {
    std::optional<DeleteLock> next;
    bool done = false;

    static void call(std::string_view, void* context) {
        auto* self = static_cast<FinishingHolder*>(context);
        if (std::exchange(self->done, true)) return;
        ASSERT_EQ(::unlink((deleteLockFolder() + "/delete.lock").c_str()), 0);
        self->next.emplace();
    }
};

TEST(DeleteLock, ALockFileRemovedBeforeItsLockIsNotHeld) {
    FinishingHolder holder;
    detail::setLockOpenedHook(&FinishingHolder::call, &holder);
    DeleteLock first;
    detail::setLockOpenedHook(nullptr, nullptr);
    ASSERT_TRUE(holder.done);
    ASSERT_TRUE(holder.next && holder.next->held());
    EXPECT_FALSE(first.held()) << "two holders at once";
    EXPECT_TRUE(first.busy());
}

TEST(DeleteLock, OneHolderAtATimeThenFreeAgain) {
    std::optional<DeleteLock> first(std::in_place);
    ASSERT_TRUE(first->held()) << first->problem();
    DeleteLock second;
    EXPECT_TRUE(second.busy());
    first.reset();
    DeleteLock third;
    EXPECT_TRUE(third.held()) << third.problem();
}

// A lock file of another account in the lock's place is not used, and the
// refusal names it rather than the results.
TEST(DeleteLock, ALockFileOfAnotherAccountIsNamed) {
    if (::geteuid() != 0) GTEST_SKIP() << "making a file of another account needs root";
    ::mkdir(deleteLockFolder().c_str(), 0700);
    const std::string lock = deleteLockFolder() + "/delete.lock";
    const int fd = ::open(lock.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ::close(fd);
    ASSERT_EQ(::chown(lock.c_str(), 65534, 65534), 0);
    DeleteLock refused;
    EXPECT_FALSE(refused.held());
    EXPECT_FALSE(refused.busy());
    EXPECT_EQ(refused.problem(), lock + " belongs to another account");
    ::unlink(lock.c_str());
}

// A runtime folder that others may enter is not used: the cache folder is.
TEST(DeleteLock, ASharedRuntimeFolderIsPassedOver) {
    const std::string runtime = std::getenv("XDG_RUNTIME_DIR");
    ASSERT_EQ(::chmod(runtime.c_str(), 0755), 0);
    const std::string chosen = deleteLockFolder();
    ASSERT_EQ(::chmod(runtime.c_str(), 0700), 0);
    EXPECT_EQ(chosen, std::string(std::getenv("XDG_CACHE_HOME")) + "/kelvaro");
    EXPECT_EQ(deleteLockFolder(), runtime + "/kelvaro");
}

}  // namespace
