// A lock file removed and made again between a holder's open and its lock:
// the holder that locked the removed inode does not take it for the lock.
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

}  // namespace
