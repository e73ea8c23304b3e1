#include "hash/digest.h"

#include <new>
#include <openssl/evp.h>

namespace kelvaro::engine {
namespace {

// BLAKE3 detects the processor's features on first use and keeps them in a
// plain global, so two threads hashing first at once race on it. Detecting
// them while the library loads, before any engine thread exists, settles it.
[[maybe_unused]] const bool kBlake3FeaturesDetected = [] {
    blake3_hasher h;
    blake3_hasher_init(&h);
    uint8_t out[BLAKE3_OUT_LEN];
    blake3_hasher_finalize(&h, out, sizeof out);
    return true;
}();

}  // namespace

ContentHasher::ContentHasher(DigestAlgorithm algorithm) : m_algorithm(algorithm) {
    if (m_algorithm == DigestAlgorithm::Sha256) {
        m_sha = EVP_MD_CTX_new();
        if (m_sha == nullptr) throw std::bad_alloc();
    }
    reset();
}

ContentHasher::~ContentHasher() {
    if (m_sha != nullptr) EVP_MD_CTX_free(m_sha);
}

void ContentHasher::reset() {
    if (m_algorithm == DigestAlgorithm::Blake3) {
        blake3_hasher_init(&m_blake3);
    } else if (EVP_DigestInit_ex(m_sha, EVP_sha256(), nullptr) != 1) {
        throw std::bad_alloc();
    }
}

void ContentHasher::update(const void* data, size_t length) {
    if (m_algorithm == DigestAlgorithm::Blake3) {
        blake3_hasher_update(&m_blake3, data, length);
    } else {
        EVP_DigestUpdate(m_sha, data, length);
    }
}

Digest ContentHasher::finish() {
    Digest out{};
    if (m_algorithm == DigestAlgorithm::Blake3) {
        blake3_hasher_finalize(&m_blake3, out.data(), out.size());
    } else {
        unsigned int len = 0;
        EVP_DigestFinal_ex(m_sha, out.data(), &len);
    }
    return out;
}

Digest ContentHasher::peek(ContentHasher& scratch) const {
    Digest out{};
    if (m_algorithm == DigestAlgorithm::Blake3) {
        blake3_hasher_finalize(&m_blake3, out.data(), out.size());
        return out;
    }
    if (scratch.m_sha == nullptr || EVP_MD_CTX_copy_ex(scratch.m_sha, m_sha) != 1) throw std::bad_alloc();
    unsigned int len = 0;
    EVP_DigestFinal_ex(scratch.m_sha, out.data(), &len);
    return out;
}

Digest emptyInputDigest(DigestAlgorithm algorithm) {
    ContentHasher hasher(algorithm);
    return hasher.finish();
}

}  // namespace kelvaro::engine
