// An exclusive lock held through a lock file: the scan's "<results>.scan.lock"
// and the removed-paths record's "<results>.removed.lock" beside the file they
// guard.
#pragma once

#include "platform/unique_fd.h"

#include <cstdint>
#include <fcntl.h>
#include <string>
#include <string_view>

namespace kelvaro::engine {

// Protocol (every holder in every process follows it):
//
//   lstat(lock)   something other than a regular file there -> NotRegular
//   open(lock, O_CREAT | O_NOFOLLOW | O_NONBLOCK)  fstat: a regular file
//   flock(LOCK_EX [| LOCK_NB])                      held elsewhere -> Busy
//   lstat(lock) is still the inode locked?         no -> start again
//   ... the guarded work ...
//   unlink(lock) if it is still our inode, then close (unlocks)
//
// The holder removes the file before it lets go, so one that opened the
// file just before that locks a removed inode; the check after the lock
// sees it and starts again on a fresh file. The lock file is never followed
// as a link, never opened when lstat shows a FIFO, device or folder, and is
// opened read-only and non-blocking: nothing is ever written into it.
class LockFile {
public:
    enum class State : uint8_t {
        Held,         // this holder has the lock
        Busy,         // another holder has it (only without waiting)
        NotRegular,   // a link, FIFO, device or folder is in the lock's place
        Unavailable,  // the folder takes no lock file (error() says why)
        Foreign       // another account's lock file this one may not open
    };
    enum class Wait : uint8_t { No, Yes };

    // The lock file at `path` (relative to the working folder when relative).
    LockFile(std::string path, Wait wait);
    ~LockFile();
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    State state() const { return m_state; }
    // The error number behind State::Unavailable (EROFS, EACCES, ...).
    int error() const { return m_error; }
    // Why the lock could not be had, for a message: "" when held or busy.
    std::string problem() const;

private:
    void take(Wait wait);

    std::string m_path;
    UniqueFd m_fd;
    uint64_t m_device = 0;
    uint64_t m_inode = 0;
    int m_error = 0;
    State m_state = State::Unavailable;
};

namespace detail {
// Test seam: runs with the lock file's shown path once it is open and found
// a regular file, right before it is locked (a test removes or replaces the
// file there, as a holder that finishes at that moment would). Null removes it.
using LockOpenedHook = void (*)(std::string_view shownPath, void* context);
void setLockOpenedHook(LockOpenedHook hook, void* context);
}  // namespace detail

}  // namespace kelvaro::engine
