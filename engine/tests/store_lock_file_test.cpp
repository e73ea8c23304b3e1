// A lock file removed and made again between a holder's open and its lock:
// the holder that locked the removed inode does not take it for the lock;
// and a holder that ends removes only its own file, never the next one's.
#include "store/lock_file.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <optional>
#include <unistd.h>
#include <utility>

using namespace kelvaro::engine;

namespace {

// Between this holder's open and its lock, the holder before it finishes
// (removes the file) and another takes a fresh file: the first must not hold
// the removed inode's lock as if it were the lock.
struct FinishingHolder {
    std::string path;
    std::optional<LockFile> next;
    bool done = false;

    static void call(std::string_view, void* context) {
        auto* self = static_cast<FinishingHolder*>(context);
        if (std::exchange(self->done, true)) return;
        ASSERT_EQ(::unlink(self->path.c_str()), 0);
        self->next.emplace(self->path, LockFile::Wait::No);
    }
};

TEST(LockFile, ALockFileRemovedBeforeItsLockIsNotHeld) {
    kelvaro::test::TempDir dir;
    FinishingHolder holder{dir / "x.lock", std::nullopt};
    detail::setLockOpenedHook(&FinishingHolder::call, &holder);
    LockFile first(holder.path, LockFile::Wait::No);
    detail::setLockOpenedHook(nullptr, nullptr);
    ASSERT_TRUE(holder.done);
    ASSERT_TRUE(holder.next && holder.next->state() == LockFile::State::Held);
    EXPECT_NE(first.state(), LockFile::State::Held) << "two holders at once";
    EXPECT_EQ(first.state(), LockFile::State::Busy);
}

// The holder's file was removed while it held it (by hand, or by a cleaner of
// stale files) and the next holder took a fresh one: when the first ends it
// must leave that file, or a third would make another and hold the lock too.
TEST(LockFile, AnEndingHolderLeavesTheNextHoldersFile) {
    kelvaro::test::TempDir dir;
    const std::string path = dir / "x.lock";
    std::optional<LockFile> first(std::in_place, path, LockFile::Wait::No);
    ASSERT_EQ(first->state(), LockFile::State::Held);
    ASSERT_EQ(::unlink(path.c_str()), 0);
    const LockFile next(path, LockFile::Wait::No);
    ASSERT_EQ(next.state(), LockFile::State::Held);
    first.reset();
    EXPECT_EQ(::access(path.c_str(), F_OK), 0) << "the ending holder removed the next holder's file";
    const LockFile third(path, LockFile::Wait::No);
    EXPECT_EQ(third.state(), LockFile::State::Busy) << "two holders at once";
}

}  // namespace
