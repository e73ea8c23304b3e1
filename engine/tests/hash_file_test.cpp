// hash_file against the reference tools b3sum and sha256sum.
#include "kelvaro/engine.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <string>

using kelvaro::test::firstWordOf;
using kelvaro::test::TempDir;
using kelvaro::test::toHex;

namespace {

// The 251-byte cycle used by the BLAKE3 test vectors.
std::string cycle251(size_t length) {
    // Byte i holds i % 251, so byte 250 is 250 and byte 251 wraps back to 0; the length alone
    // fixes the content.
    std::string s(length, '\0');
    for (size_t i = 0; i < length; ++i) s[i] = char(i % 251);
    return s;
}

// Flag 1 selects SHA-256 and 0 selects BLAKE3. Any non-zero return becomes the text "error", so
// the comparison with the reference digest fails instead of showing an unset buffer.
std::string engineDigest(const std::string& path, bool sha256) {
    uint8_t digest[32];
    if (hash_file(path.c_str(), sha256 ? 1u : 0u, digest) != 0) return "error";
    return toHex(digest, 32);
}

}  // namespace

TEST(HashFile, MatchesReferenceToolsAcrossSizes) {
    TempDir dir;
    // Sizes around the BLAKE3 chunk (1 KiB) and block (64 B) edges and the
    // 64 KiB read buffer.
    const size_t sizes[] = {0, 1, 63, 64, 65, 1023, 1024, 1025, 2048, 4097, 65535, 65536, 65537, 1000000};
    for (size_t size : sizes) {
        SCOPED_TRACE(size);
        const std::string path = dir.writeFile(std::string("f").append(std::to_string(size)), cycle251(size));
        const std::string b3 = firstWordOf("b3sum --no-names", path);
        const std::string sha = firstWordOf("sha256sum", path);
        // Both tools print 64 hex characters for a 32-byte digest. A shorter first word, as when a
        // tool cannot run, stops this size here before any digest is compared.
        ASSERT_EQ(b3.size(), 64u) << "b3sum is missing";
        ASSERT_EQ(sha.size(), 64u);
        EXPECT_EQ(engineDigest(path, false), b3);
        EXPECT_EQ(engineDigest(path, true), sha);
    }
}

TEST(HashFile, OnlyTheLowestFlagBitChoosesSha256) {
    TempDir dir;
    const std::string path = dir.writeFile("f", "hello");
    uint8_t a[32], b[32];
    // Flag 2 has its lowest bit clear, so it must give the same BLAKE3 digest as flag 0. Flag 3
    // has that bit set, so it must match sha256sum.
    ASSERT_EQ(hash_file(path.c_str(), 2u, a), 0);
    ASSERT_EQ(hash_file(path.c_str(), 0u, b), 0);
    EXPECT_EQ(toHex(a, 32), toHex(b, 32));
    ASSERT_EQ(hash_file(path.c_str(), 3u, a), 0);
    EXPECT_EQ(toHex(a, 32), firstWordOf("sha256sum", path));
}

TEST(HashFile, RefusesWhatIsNotAReadableRegularFile) {
    TempDir dir;
    uint8_t digest[32];
    const std::string path = dir.writeFile("f", "x");
    // Each of these is refused with -1: no path, no output buffer, a directory, a missing file,
    // and a path of 4096 characters (a slash and 4095 letters).
    EXPECT_EQ(hash_file(nullptr, 0, digest), -1);
    EXPECT_EQ(hash_file(path.c_str(), 0, nullptr), -1);
    EXPECT_EQ(hash_file(dir.path().c_str(), 0, digest), -1);
    EXPECT_EQ(hash_file((dir / "missing").c_str(), 0, digest), -1);
    const std::string longPath = "/" + std::string(4095, 'a');
    EXPECT_EQ(hash_file(longPath.c_str(), 0, digest), -1);
}

TEST(StandingExports, RenameAndUnlinkPath) {
    TempDir dir;
    const std::string a = dir.writeFile("a", "1");
    const std::string b = dir / "b";
    // The first rename moves a to b, so the second finds no source and fails. Unlink then removes
    // b once, fails on the now missing b, and refuses the directory.
    EXPECT_EQ(rename_path(a.c_str(), b.c_str()), 0);
    EXPECT_EQ(rename_path(a.c_str(), b.c_str()), -1);
    EXPECT_EQ(unlink_path(b.c_str()), 0);
    EXPECT_EQ(unlink_path(b.c_str()), -1);
    EXPECT_EQ(unlink_path(dir.path().c_str()), -1);
    EXPECT_EQ(rename_path(nullptr, b.c_str()), -1);
    EXPECT_EQ(unlink_path(nullptr), -1);
}
