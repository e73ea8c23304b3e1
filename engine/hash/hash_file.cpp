// The hash_file export: the full digest of one file by path.
#include "core/boundary.h"
#include "hash/content_hash.h"
#include "kelvaro/engine.h"

#include <cstring>

using namespace kelvaro::engine;

extern "C" KELVARO_API int32_t hash_file(const char* path, uint32_t use_sha256, uint8_t* digest_out) {
    if (path == nullptr || digest_out == nullptr) return -1;
    return guardStatus(-1, [&]() -> int32_t {
        // Only the lowest bit of use_sha256 chooses SHA-256 over BLAKE3, and passing no progress
        // block means there is no cancel flag to poll.
        const DigestResult r = hashFileAtPath(nullptr, (use_sha256 & 1u) != 0, std::string_view(path));
        if (!r.ok()) return -1;
        // digest_out must have room for the 32 bytes of a Digest.
        std::memcpy(digest_out, r.digest.data(), r.digest.size());
        return 0;
    });
}
