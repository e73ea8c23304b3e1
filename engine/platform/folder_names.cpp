/*
 * Lists folders through their descriptors and walks a tree for regular files with more than one
 * link. Each such file is keyed by device and inode, so all of its names met fall on one record,
 * and its size counts only when it has more links than names met.
 */
#include "platform/folder_names.h"

#include "core/saturating.h"
#include "platform/unique_fd.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace kelvaro::engine {
namespace {

struct DirCloser {
    void operator()(DIR* d) const {
        if (d) ::closedir(d);
    }
};

}  // namespace

bool listNames(int fd, std::vector<std::string>& names) {
    // closedir closes the descriptor fdopendir was given, so a duplicate is used and the caller's
    // descriptor stays open.
    const int copy = ::dup(fd);
    if (copy < 0) return false;
    std::unique_ptr<DIR, DirCloser> dir(::fdopendir(copy));
    if (!dir) {
        ::close(copy);
        return false;
    }
    ::rewinddir(dir.get());
    // A null readdir means either the end or an error, told apart only by errno, so it is cleared
    // before each call.
    errno = 0;
    while (const dirent* e = ::readdir(dir.get())) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        names.emplace_back(e->d_name);
        errno = 0;
    }
    return errno == 0;
}

namespace {

using FileId = std::pair<dev_t, ino_t>;

// A file of several names met inside a folder: its size, its link count and
// how many of its names were met.
struct NamedFile {
    uint64_t size = 0;
    uint64_t links = 0;
    uint64_t namesInside = 0;
};

void collectNamedFiles(int fd, dev_t device, std::map<FileId, NamedFile>& files) {
    std::vector<std::string> names;
    // A folder that cannot be listed adds nothing, and nor does anything below it.
    if (!listNames(fd, names)) return;
    for (const auto& name : names) {
        struct stat st {};
        if (::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(st.st_mode) && st.st_nlink > 1) {
            NamedFile& file = files[FileId{st.st_dev, st.st_ino}];
            file.size = uint64_t(st.st_size < 0 ? 0 : st.st_size);
            file.links = uint64_t(st.st_nlink);
            file.namesInside += 1;
        } else if (S_ISDIR(st.st_mode) && st.st_dev == device) {
            UniqueFd child(::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (child) collectNamedFiles(child.get(), device, files);
        }
    }
}

}  // namespace

uint64_t bytesNamedElsewhere(const std::string& path) {
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!fd || ::fstat(fd.get(), &st) != 0) return 0;
    std::map<FileId, NamedFile> files;
    collectNamedFiles(fd.get(), st.st_dev, files);
    uint64_t bytes = 0;
    for (const auto& [id, file] : files) {
        // Example: a file of three links with two names met counts its size; with all three met it
        // counts nothing.
        if (file.namesInside < file.links) bytes = saturatingAdd(bytes, file.size);
    }
    return bytes;
}

}  // namespace kelvaro::engine
