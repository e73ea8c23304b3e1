/*
 * Wraps realpath into a std::string, and opens or stats paths too long for one system call by
 * walking down them in pieces, each opened relative to the previous piece's descriptor.
 */
#include "platform/paths.h"

#include "platform/unique_fd.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <new>
#include <string_view>
#include <sys/stat.h>

namespace kelvaro::engine {

bool resolvePlatformPath(const char* path, std::string& out) {
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path, nullptr), &std::free);
    if (!resolved) {
        // Running out of memory is thrown, so false is left for paths that cannot be resolved.
        if (errno == ENOMEM) throw std::bad_alloc();
        return false;
    }
    out.assign(resolved.get());
    return true;
}

}  // namespace kelvaro::engine

namespace kelvaro::engine {

int openAnyLength(const char* path, size_t length, int flags) {
    if (length < PATH_MAX) return ::open(path, flags);
    UniqueFd base;
    int at = AT_FDCWD;
    size_t start = 0;
    while (length - start >= PATH_MAX) {
        // Names are at most NAME_MAX bytes, so a "/" lies within the window.
        const std::string_view window(path + start, PATH_MAX - 1);
        // Example: a 5,000-byte path looks at its first 4,095 bytes, opens the part before the
        // last "/" there, and passes the rest to the final openat. A cut at 0 leaves nothing to
        // open.
        const size_t cut = window.rfind('/');
        if (cut == std::string_view::npos || cut == 0) {
            errno = ENAMETOOLONG;
            return -1;
        }
        const std::string prefix(window.substr(0, cut));
        const int next = ::openat(at, prefix.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (next < 0) return -1;
        // Each new step's descriptor replaces and closes the one before; the last closes when
        // `base` goes.
        base.reset(next);
        at = next;
        start += cut + 1;
    }
    return ::openat(at, path + start, flags);
}

int statNoFollowAnyLength(std::string_view path, struct stat& status) {
    if (path.size() < PATH_MAX) {
        const std::string terminated(path);
        return ::fstatat(AT_FDCWD, terminated.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
    }
    const size_t slash = path.rfind('/');
    // A trailing "/" leaves no final name to look up in the folder.
    if (slash == std::string_view::npos || slash + 1 == path.size()) return ENAMETOOLONG;
    const std::string folder(path.substr(0, slash));
    const std::string name(path.substr(slash + 1));
    UniqueFd at(openAnyLength(folder.c_str(), folder.size(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!at) return errno;
    return ::fstatat(at.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
}

}  // namespace kelvaro::engine
