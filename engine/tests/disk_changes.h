// Changes a delete must see through (a file rewritten with its size and
// modification time put back) and a Trash host that moves by descriptor, for
// the adversarial delete tests.
#pragma once

#include "cleanup/removal.h"
#include "query_fixture.h"

#include <cctype>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <sched.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

namespace kelvaro::test {

// A Trash that moves each item by descriptor, as the program's host does:
// the parent folder is opened without following links, the item must still
// be the file the engine checked (when it says which), and it is renamed
// from that folder into `bin`. `beforeMove` runs once, just before the first
// move: the disk changing between the engine's last check and the host's
// move.
struct DescriptorTrash {
    std::string bin;
    std::function<void()> beforeMove;
    int moved = 0;

    int32_t move(const char* path, uint64_t device, uint64_t inode, char* error, int64_t capacity) {
        if (beforeMove) std::exchange(beforeMove, nullptr)();
        engine::UniqueFd into(::open(bin.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        engine::UniqueFd parent;
        std::string name;
        const int refused = into ? engine::openParentNoFollow(path, parent, name) : EBADF;
        struct stat st {};
        const bool same = refused == 0 && ::fstatat(parent.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                          (inode == 0 || (uint64_t(st.st_dev) == device && uint64_t(st.st_ino) == inode));
        const std::string target = std::to_string(moved);
        if (!same || ::renameat(parent.get(), name.c_str(), into.get(), target.c_str()) != 0) {
            if (error && capacity > 0) std::snprintf(error, size_t(capacity), "cannot move %s", path);
            return -1;
        }
        ++moved;
        return 0;
    }

    static int32_t callback(void* context, const char* const* paths, int64_t count, char* error, int64_t capacity) {
        for (int64_t i = 0; i < count; ++i) {
            if (static_cast<DescriptorTrash*>(context)->move(paths[i], 0, 0, error, capacity) != 0) return -1;
        }
        return 0;
    }
    static int32_t checked(void* context, const kv_trash_target* targets, int64_t count, char* error,
                           int64_t capacity) {
        for (int64_t i = 0; i < count; ++i) {
            auto* self = static_cast<DescriptorTrash*>(context);
            if (self->move(targets[i].path, targets[i].device, targets[i].inode, error, capacity) != 0) return -1;
        }
        return 0;
    }
};

inline struct timespec mtimeSpecOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_mtim;
}

inline void setMtime(const std::string& path, struct timespec mtime) {
    const struct timespec times[2] = {mtime, mtime};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

inline void setMtime(const std::string& path, int64_t seconds) { setMtime(path, timespec{seconds, 0}); }

// Waits until the kernel's coarse clock, which stamps change times, has
// moved past `moment` (one tick at most).
inline void waitForCoarseClockPast(const struct timespec& moment) {
    for (;;) {
        struct timespec now {};
        ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
        if (now.tv_sec > moment.tv_sec || (now.tv_sec == moment.tv_sec && now.tv_nsec > moment.tv_nsec)) return;
        ::sched_yield();
    }
}

// A write shows in a file's change time only once the kernel's coarse clock,
// which stamps it, has moved past the file's last change: a write in the same
// tick leaves no trace in its status. This waits for that condition (one
// tick at most), so that the change a case makes is one a status can show.
inline void waitPastChangeTime(const std::string& path) {
    struct stat st {};
    ASSERT_EQ(::lstat(path.c_str(), &st), 0) << path;
    waitForCoarseClockPast(st.st_ctim);
}

// Waits until a change made from now on is stamped later than anything
// before this call (a scan's start among them).
inline void waitPastNow() {
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    waitForCoarseClockPast(now);
}

// Swaps two folders in one step, as a rename can: no link is involved.
inline void exchangeByRename(const std::string& a, const std::string& b) {
    EXPECT_EQ(::syscall(SYS_renameat2, AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), 2 /* RENAME_EXCHANGE */), 0)
        << a << " " << b;
}

// Other bytes of the same size, the modification time put back to the
// nanosecond: only the change time tells.
inline void rewriteKeepingTime(const std::string& path, char fill) {
    waitPastChangeTime(path);
    const struct timespec mtime = mtimeSpecOf(path);
    const std::string old = readText(path);
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    std::fwrite(std::string(old.size(), fill).data(), 1, old.size(), f);
    std::fclose(f);
    setMtime(path, mtime);
}

// The number of entries in a folder ("." and ".." left out).
inline size_t entriesIn(const std::string& folder) {
    size_t n = 0;
    if (DIR* d = ::opendir(folder.c_str())) {
        while (const dirent* e = ::readdir(d))
            n += std::string_view(e->d_name) != "." && std::string_view(e->d_name) != "..";
        ::closedir(d);
    }
    return n;
}

// A test's name: `prefix`, then the case's words with every run of other
// characters than letters and digits made one "_".
inline std::string caseTestName(std::string name, const char* words) {
    for (const char* p = words; *p; ++p) {
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        else if (name.back() != '_') name += '_';
    }
    return name;
}

inline bool isRealFileWith(const std::string& path, const std::string& bytes) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && readText(path) == bytes;
}

}  // namespace kelvaro::test
