// The byte-path helpers and saturating arithmetic every area of the engine
// shares, over the edge paths: "/", "//", trailing slashes, "." and "..",
// bytes that are not UTF-8, and a prefix without a slash after it.
#include "core/ascii_case.h"
#include "core/byte_paths.h"
#include "core/saturating.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace kelvaro::engine {
namespace {

const std::optional<std::string> kNone;

TEST(BytePaths, EdgePaths) {
    struct Case {
        std::string path;
        std::optional<std::string> parent;
        std::string last;
        std::string trimmed;
    } cases[] = {
        {"", kNone, "", ""},
        {"/", kNone, "", "/"},
        {"//", "/", "", "/"},
        {"/a", "/", "a", "/a"},
        {"/a/b", "/a", "b", "/a/b"},
        {"/a/b/", "/a/b", "", "/a/b"},
        {"/a/b//", "/a/b/", "", "/a/b"},
        {"a", kNone, "a", "a"},
        {"a/b", "a", "b", "a/b"},
        {"/a/.", "/a", ".", "/a/."},
        {"/a/..", "/a", "..", "/a/.."},
        {"/a/./b", "/a/.", "b", "/a/./b"},
        {"/\xFF\xFE/x\x80", "/\xFF\xFE", "x\x80", "/\xFF\xFE/x\x80"},
        {std::string("/a\0b/c", 6), std::string("/a\0b", 4), "c", std::string("/a\0b/c", 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::optional<std::string_view> parent = parentFolder(c.path);
        EXPECT_EQ(parent ? std::optional<std::string>(std::string(*parent)) : kNone, c.parent);
        EXPECT_EQ(lastComponent(c.path), c.last);
        EXPECT_EQ(trimTrailingSlashes(c.path), c.trimmed);
    }
}

TEST(BytePaths, LiesIn) {
    struct Case {
        std::string path;
        std::string location;
        bool inside;
    } cases[] = {
        {"/a/b", "/a", true},         {"/a", "/a", true},       {"/a", "/a/", true},
        {"/a/b", "/a/", true},        {"/ab", "/a", false},  // a prefix without a slash after it
        {"/a", "/a/b", false},        {"/anything", "/", true}, {"/anything", "//", true},
        {"/anything", "", true},      {"relative", "/", false}, {"", "/", false},
        {"/a\xFF/b", "/a\xFF", true}, {"/a\xFF", "/a", false},  {"/a/../b", "/a", true},  // bytes, not resolved
        {"/a//b", "/a", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " in " + c.location);
        EXPECT_EQ(liesIn(c.path, c.location), c.inside);
    }
}

TEST(AsciiCase, FoldsOnlyAToZ) {
    struct Case {
        std::string a;
        std::string b;
        bool equal;
    } cases[] = {
        {"ABC.TXT", "abc.txt", true},
        {"", "", true},
        {"a", "ab", false},
        {"a\xFF", "A\xFF", true},
        {"\xC3\x84", "\xC3\xA4", false},  // UTF-8 letters are not folded
        {"[", "{", false},                // 0x5B and 0x7B lie outside A to Z
        {"@", "`", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a + " / " + c.b);
        EXPECT_EQ(equalsIgnoringAsciiCase(c.a, c.b), c.equal);
        EXPECT_EQ(asciiLower(c.a) == asciiLower(c.b), c.equal);
    }
}

TEST(Saturating, StopsAtTheLargestValue) {
    EXPECT_EQ(saturatingAdd(1, 2), 3u);
    EXPECT_EQ(saturatingAdd(UINT64_MAX, 1), UINT64_MAX);
    EXPECT_EQ(saturatingAdd(UINT64_MAX - 1, 1), UINT64_MAX);
    EXPECT_EQ(saturatingMul(uint64_t{1} << 32, uint64_t{1} << 32), UINT64_MAX);
    EXPECT_EQ(saturatingMul(uint64_t{1} << 31, uint64_t{1} << 32), uint64_t{1} << 63);
    EXPECT_EQ(saturatingMul(0, UINT64_MAX), 0u);
}

}  // namespace
}  // namespace kelvaro::engine
