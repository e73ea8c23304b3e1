#include "store/lock_file.h"

#include <atomic>
#include <cerrno>
#include <cstring>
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

std::atomic<detail::LockOpenedHook> g_openedHook{nullptr};
std::atomic<void*> g_openedContext{nullptr};

// The folder part of a shown path, for a message ("." for a bare name).
std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

namespace detail {
void setLockOpenedHook(LockOpenedHook hook, void* context) {
    g_openedContext.store(context, std::memory_order_relaxed);
    g_openedHook.store(hook, std::memory_order_release);
}
}  // namespace detail

LockFile::LockFile(std::string path, Wait wait) : m_path(std::move(path)) { take(wait); }

void LockFile::take(Wait wait) {
    const int operation = wait == Wait::Yes ? LOCK_EX : LOCK_EX | LOCK_NB;
    const char* name = m_path.c_str();
    for (int attempt = 0; wait == Wait::Yes || attempt < kAttemptsWithoutWaiting; ++attempt) {
        struct stat named {};
        if (::lstat(name, &named) == 0 && !S_ISREG(named.st_mode)) {
            m_state = State::NotRegular;
            return;
        }
        UniqueFd fd(::open(name, O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600));
        if (!fd) {
            m_error = errno;
            // ELOOP: a link was put there after the lstat. EACCES on a file
            // that is there: another account's, in a folder that does not
            // let this one open it (a sticky folder protects it).
            if (m_error == ELOOP) {
                m_state = State::NotRegular;
            } else if (m_error == EACCES && ::lstat(name, &named) == 0 && named.st_uid != ::geteuid()) {
                m_state = State::Foreign;
            } else {
                m_state = State::Unavailable;
            }
            return;
        }
        struct stat held {};
        if (::fstat(fd.get(), &held) != 0) {
            m_error = errno;
            m_state = State::Unavailable;
            return;
        }
        if (!S_ISREG(held.st_mode)) {
            m_state = State::NotRegular;
            return;
        }
        if (const detail::LockOpenedHook hook = g_openedHook.load(std::memory_order_acquire))
            hook(m_path, g_openedContext.load(std::memory_order_relaxed));
        int result = 0;
        while ((result = ::flock(fd.get(), operation)) != 0 && errno == EINTR) {
        }
        if (result != 0) {
            m_error = errno;
            m_state = m_error == EWOULDBLOCK ? State::Busy : State::Unavailable;
            return;
        }
        if (::lstat(name, &named) == 0 && sameFile(named, held)) {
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

std::string LockFile::problem() const {
    switch (m_state) {
    case State::Held:
    case State::Busy: return {};
    case State::NotRegular: return "something other than a file is at " + m_path;
    case State::Foreign: return m_path + " belongs to another account";
    case State::Unavailable: break;
    }
    switch (m_error) {
    case EROFS: return folderOf(m_path) + " is on a read-only file system";
    case EACCES:
    case EPERM: return "this account may not make files in " + folderOf(m_path);
    case ENOSPC:
    case EDQUOT: return "no space is left for " + m_path;
    case ENOENT:
    case ENOTDIR: return folderOf(m_path) + " does not exist";
    case ENOLCK:
    case EOPNOTSUPP: return "the file system of " + folderOf(m_path) + " takes no locks";
    default: return "cannot make " + m_path + ": " + std::strerror(m_error);
    }
}

}  // namespace kelvaro::engine
