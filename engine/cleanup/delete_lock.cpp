#include "cleanup/delete_lock.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kelvaro::engine {

namespace {

constexpr const char* kFolderName = "kelvaro";
constexpr const char* kLockName = "delete.lock";

std::string environmentFolder(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr || value[0] != '/') return {};
    std::string folder(value);
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

// The runtime folder counts only while it is this account's and private, as
// the session manager makes it; a stale or shared value falls back.
bool isPrivateFolder(const std::string& folder) {
    struct stat st {};
    return ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 077) == 0;
}

std::string homeFolder() {
    if (std::string home = environmentFolder("HOME"); !home.empty()) return home;
    struct passwd entry {};
    struct passwd* found = nullptr;
    std::vector<char> buffer(16384);
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && found->pw_dir[0] == '/')
        return found->pw_dir;
    return {};
}

// The runtime or cache folder the lock's own folder goes into.
std::string baseFolder() {
    if (std::string runtime = environmentFolder("XDG_RUNTIME_DIR"); !runtime.empty() && isPrivateFolder(runtime))
        return runtime;
    if (std::string cache = environmentFolder("XDG_CACHE_HOME"); !cache.empty()) return cache;
    const std::string home = homeFolder();
    return home.empty() ? std::string() : (home == "/" ? "" : home) + "/.cache";
}

std::string joined(const std::string& folder, const char* name) {
    return folder == "/" ? "/" + std::string(name) : folder + "/" + name;
}

}  // namespace

std::string deleteLockFolder() {
    const std::string base = baseFolder();
    return base.empty() ? std::string() : joined(base, kFolderName);
}

DeleteLock::DeleteLock() {
    const std::string base = baseFolder();
    if (base.empty()) {
        m_problem = "this account has no home, cache or runtime folder to keep it in";
        return;
    }
    // The base is the account's own setting and may be reached through a
    // link (a cache folder moved to another disk); the lock's folder and
    // file never are.
    if (::mkdir(base.c_str(), 0700) != 0 && errno != EEXIST) {
        m_problem = errno == EROFS ? base + " is on a read-only file system" : "cannot make the folder " + base;
        return;
    }
    UniqueFd parent(::open(base.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!parent) {
        m_problem = "cannot open the folder " + base;
        return;
    }
    const std::string folderPath = joined(base, kFolderName);
    if (::mkdirat(parent.get(), kFolderName, 0700) != 0 && errno != EEXIST) {
        const int error = errno;
        m_problem = error == EROFS                      ? base + " is on a read-only file system"
                    : error == EACCES || error == EPERM ? "this account may not make folders in " + base
                                                        : "cannot make the folder " + folderPath;
        return;
    }
    UniqueFd folder(::openat(parent.get(), kFolderName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!folder || ::fstat(folder.get(), &st) != 0) {
        m_problem = errno == ELOOP || errno == ENOTDIR ? "something other than a folder is at " + folderPath
                                                       : "cannot open the folder " + folderPath;
        return;
    }
    if (st.st_uid != ::geteuid()) {
        m_problem = folderPath + " belongs to another account";
        return;
    }
    if ((st.st_mode & 022) != 0) {
        m_problem = "other accounts may write in " + folderPath;
        return;
    }
    m_lock = std::make_unique<LockFile>(std::move(folder), kLockName, joined(folderPath, kLockName), LockFile::Wait::No,
                                        LockFile::Owner::ThisAccount);
    m_problem = m_lock->problem();
}

}  // namespace kelvaro::engine
