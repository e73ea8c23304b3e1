// The lock a scan holds on "<results>.scan.lock" while it writes a results
// file, so that two runs never replace the same results under each other.
#pragma once

#include "platform/unique_fd.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kelvaro::engine {

// Protocol (every run of every process follows it):
//
//   lstat(lock)   something other than a regular file there -> NotRegular
//   open(lock, O_CREAT | O_NOFOLLOW | O_NONBLOCK)  fstat: a regular file
//   flock(LOCK_EX | LOCK_NB)                       held elsewhere -> Busy
//   lstat(lock) is still the inode locked?         no -> start again
//   ... the run ...
//   unlink(lock) if it is still our inode, then close (unlocks)
//
// The holder removes the file before it lets go, so a run that opened the
// file just before that locks a removed inode; the check after the lock
// sees it and starts again on a fresh file. The lock file is never followed
// as a link, never opened when lstat shows a FIFO, device or folder, and is
// opened read-only and non-blocking: nothing is ever written into it.
class ScanLock {
public:
    enum class State : uint8_t {
        Held,        // this run holds the lock
        Busy,        // another run holds it
        NotRegular,  // a link, FIFO, device or folder is in the lock's place
        Unavailable  // the folder takes no lock file: the run goes unlocked
    };

    explicit ScanLock(std::string_view resultsPath);
    ~ScanLock();
    ScanLock(const ScanLock&) = delete;
    ScanLock& operator=(const ScanLock&) = delete;

    State state() const { return m_state; }
    static std::string lockPath(std::string_view resultsPath);

private:
    std::string m_path;
    UniqueFd m_fd;
    uint64_t m_device = 0;
    uint64_t m_inode = 0;
    State m_state = State::Unavailable;
};

}  // namespace kelvaro::engine
