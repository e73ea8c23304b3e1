#include "api/boundary.h"
#include "hash/digest.h"
#include "kelvaro/engine.h"
#include "platform/unique_fd.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kelvaro::engine {
namespace {

constexpr size_t kMaxPath = 4096;
constexpr size_t kReadBuffer = 65536;

// Whole-file digest; false on any error.
bool hashWholeFile(const char* path, DigestAlgorithm algorithm, Digest& out) {
    if (std::strlen(path) >= kMaxPath) return false;
    UniqueFd fd(::open(path, O_RDONLY | O_CLOEXEC));
    if (!fd) return false;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    ContentHasher hasher(algorithm);
    std::vector<uint8_t> buffer(kReadBuffer);
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) break;
        hasher.update(buffer.data(), size_t(n));
    }
    out = hasher.finish();
    return true;
}

}  // namespace
}  // namespace kelvaro::engine

using namespace kelvaro::engine;

extern "C" KELVARO_API int32_t hash_file(const char* path, uint32_t use_sha256, uint8_t* digest_out) {
    if (path == nullptr || digest_out == nullptr) return -1;
    return guardStatus(-1, [&]() -> int32_t {
        Digest d{};
        const auto algorithm = (use_sha256 & 1u) ? DigestAlgorithm::Sha256 : DigestAlgorithm::Blake3;
        if (!hashWholeFile(path, algorithm, d)) return -1;
        std::memcpy(digest_out, d.data(), d.size());
        return 0;
    });
}
