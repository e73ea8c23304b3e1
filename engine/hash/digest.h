// One content hasher over BLAKE3 or SHA-256, chosen at run time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" {
#include "blake3.h"
}

typedef struct evp_md_ctx_st EVP_MD_CTX;

namespace kelvaro::engine {

using Digest = std::array<uint8_t, 32>;

enum class DigestAlgorithm : uint8_t { Blake3 = 0, Sha256 = 1 };

// A digest that may be absent: 32 bytes and a presence byte.
struct OptionalDigest {
    Digest bytes{};
    bool present = false;

    void set(const Digest& d) {
        bytes = d;
        present = true;
    }
    void clear() {
        bytes = Digest{};
        present = false;
    }
};

// The digest of empty input under `algorithm`.
Digest emptyInputDigest(DigestAlgorithm algorithm);

class ContentHasher {
public:
    explicit ContentHasher(DigestAlgorithm algorithm);
    ~ContentHasher();
    ContentHasher(const ContentHasher&) = delete;
    ContentHasher& operator=(const ContentHasher&) = delete;

    DigestAlgorithm algorithm() const { return m_algorithm; }
    void update(const void* data, size_t length);
    Digest finish();
    // The digest of the input so far, this hasher left as it is; `scratch`
    // (same algorithm) receives the copy that is finished.
    Digest peek(ContentHasher& scratch) const;
    // Starts over with the same algorithm.
    void reset();

    // The underlying BLAKE3 state (only for the BLAKE3 algorithm).
    blake3_hasher* blake3() { return &m_blake3; }

private:
    DigestAlgorithm m_algorithm;
    blake3_hasher m_blake3;
    EVP_MD_CTX* m_sha = nullptr;
};

}  // namespace kelvaro::engine
