/*
 * Two loops over raw descriptors that retry EINTR and resume after partial transfers.
 * readSmallFile checks the file's type and size with fstat before it allocates the buffer, and
 * writeAll is the loop that BufferedOutput::flush relies on.
 */
#include "store/file_io.h"

#include "platform/unique_fd.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvaro::engine {

std::optional<std::string> readSmallFile(const std::string& path, uint64_t maxBytes) {
    // O_NONBLOCK keeps open from blocking on a FIFO; the S_ISREG check then rejects anything that
    // is not a regular file.
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd) return std::nullopt;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    if (st.st_size < 0 || uint64_t(st.st_size) > maxBytes) return std::nullopt;
    std::string out;
    out.resize(size_t(st.st_size));
    size_t got = 0;
    while (got < out.size()) {
        const ssize_t n = ::read(fd.get(), out.data() + got, out.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        // If the file shrank after fstat, the read ends early and the buffer is cut to the bytes
        // actually read. Bytes added after fstat are never read.
        if (n == 0) break;
        got += size_t(n);
    }
    out.resize(got);
    return out;
}

bool writeAll(int fd, const void* data, size_t length) {
    const auto* p = static_cast<const char*>(data);
    while (length > 0) {
        const ssize_t n = ::write(fd, p, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        length -= size_t(n);
    }
    return true;
}

}  // namespace kelvaro::engine
