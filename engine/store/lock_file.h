// An exclusive lock held through a lock file beside the file it guards:
// the scan's "<results>.scan.lock" and the removed-paths record's
// "<results>.removed.lock" both follow it.
#pragma once

#include "platform/unique_fd.h"

#include <cstdint>
#include <string>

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
        Held,        // this holder has the lock
        Busy,        // another holder has it (only without waiting)
        NotRegular,  // a link, FIFO, device or folder is in the lock's place
        Unavailable  // the folder takes no lock file
    };
    enum class Wait : uint8_t { No, Yes };

    LockFile(std::string path, Wait wait);
    ~LockFile();
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    State state() const { return m_state; }

private:
    std::string m_path;
    UniqueFd m_fd;
    uint64_t m_device = 0;
    uint64_t m_inode = 0;
    State m_state = State::Unavailable;
};

}  // namespace kelvaro::engine
