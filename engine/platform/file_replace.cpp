/*
 * Replaces a file by writing the new contents into a temporary file beside it and renaming that
 * over the path, so the path names either the old file or the complete new one; createUniqueFile
 * makes and checks the temporary file and writeEverything fills it.
 */
#include "platform/file_replace.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvaro::engine {

namespace {

bool writeEverything(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        // A write that takes no bytes would loop forever, so it fails like any error other than
        // EINTR.
        if (n <= 0) return false;
        bytes.remove_prefix(size_t(n));
    }
    return true;
}

}  // namespace

UniqueFd createUniqueFile(std::string_view prefix, std::string& created) {
    std::string name(prefix);
    name += ".XXXXXX";
    UniqueFd fd(::mkostemp(name.data(), O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (!fd) return UniqueFd();
    struct stat st {};
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || flags < 0 ||
        ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0 || ::fchmod(fd.get(), 0600) != 0) {
        // errno is saved before unlink can change it; a zero value becomes EINVAL so a failure
        // never reads as success.
        const int error = errno;
        ::unlink(name.c_str());
        errno = error != 0 ? error : EINVAL;
        return UniqueFd();
    }
    created = std::move(name);
    return fd;
}

ReplaceOutcome replaceFile(const std::string& path, std::string_view bytes) {
    struct stat existing {};
    // A path that does not exist passes and is created by the rename.
    if (::lstat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode) && !S_ISLNK(existing.st_mode))
        return ReplaceOutcome::NotRegular;
    std::string temporary;
    UniqueFd fd = createUniqueFile(path, temporary);
    if (!fd) return ReplaceOutcome::Failed;
    const bool written = writeEverything(fd.get(), bytes);
    // The close result counts because a write error can surface only there; release keeps the
    // descriptor from being closed twice.
    const bool closed = ::close(fd.release()) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return ReplaceOutcome::Failed;
    }
    return ReplaceOutcome::Written;
}

}  // namespace kelvaro::engine
