#include "store/lock_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvaro::engine {

namespace {

// A holder that finished between this one's open and lock makes it start
// again. Without waiting, one that keeps losing that race many times over is
// as good as busy. A waiting holder starts again for as long as it takes:
// each start again means another holder finished its work, and giving up
// would leave the caller to go ahead without the lock.
constexpr int kAttemptsWithoutWaiting = 16;

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

LockFile::LockFile(std::string path, Wait wait) : m_path(std::move(path)) {
    const int operation = wait == Wait::Yes ? LOCK_EX : LOCK_EX | LOCK_NB;
    for (int attempt = 0; wait == Wait::Yes || attempt < kAttemptsWithoutWaiting; ++attempt) {
        struct stat named {};
        if (::lstat(m_path.c_str(), &named) == 0 && !S_ISREG(named.st_mode)) {
            m_state = State::NotRegular;
            return;
        }
        UniqueFd fd(::open(m_path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600));
        if (!fd) {
            // ELOOP: a link was put there after the lstat.
            m_state = errno == ELOOP ? State::NotRegular : State::Unavailable;
            return;
        }
        struct stat held {};
        if (::fstat(fd.get(), &held) != 0) {
            m_state = State::Unavailable;
            return;
        }
        if (!S_ISREG(held.st_mode)) {
            m_state = State::NotRegular;
            return;
        }
        int result = 0;
        while ((result = ::flock(fd.get(), operation)) != 0 && errno == EINTR) {
        }
        if (result != 0) {
            m_state = errno == EWOULDBLOCK ? State::Busy : State::Unavailable;
            return;
        }
        if (::lstat(m_path.c_str(), &named) == 0 && sameFile(named, held)) {
            m_fd = std::move(fd);
            m_device = uint64_t(held.st_dev);
            m_inode = uint64_t(held.st_ino);
            m_state = State::Held;
            return;
        }
    }
    m_state = State::Busy;
}

LockFile::~LockFile() {
    if (m_state != State::Held) return;
    // Removed while still locked: whoever opened it meanwhile sees, once it
    // has the lock, that the name no longer leads to it.
    struct stat named {};
    if (::lstat(m_path.c_str(), &named) == 0 && uint64_t(named.st_dev) == m_device &&
        uint64_t(named.st_ino) == m_inode) {
        ::unlink(m_path.c_str());
    }
}  // the descriptor closes after this body: the lock goes with it

}  // namespace kelvaro::engine
