// The small results file the query tests answer from, and a handle over it.
#pragma once

#include "kelvaro/engine.h"
#include "support/results_fixture.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace kelvaro::test {

// Deleter for ResultsPtr: the handle goes to close_results when the pointer is destroyed, so a
// test that stops early on a failed assertion still closes it.
struct ResultsCloser {
    void operator()(kv_results* r) const { close_results(r); }
};
using ResultsPtr = std::unique_ptr<kv_results, ResultsCloser>;

// Three groups, two identical folder sets, two overlapping pairs, one root.
inline ResultsFixture queryFixture() {
    ResultsFixture f;
    f.flags = 1;
    f.generatedAt = 1700000000;
    f.counters = {40, 123456, 3, 8, 2310, 987654321, 4, 0, 1, 30, 2};
    f.v2Counters = {5, 6, 7};
    // The first group holds two names that differ only in case (a.JPG, a.jpg) and a path under a
    // .git folder; the second holds a path with a 0xFF byte, which is never valid in UTF-8, so
    // answers built from it must repair it.
    f.groups.push_back({filledDigest(0xAA),
                        1000,
                        {{"/r/photos/a.JPG", 100, 0}, {"/r/backup/a.jpg", 200, 0}, {"/r/backup/.git/a.jpg", 300, 0}},
                        0});
    f.groups.push_back({filledDigest(0xBB),
                        300,
                        {{"/r/docs/x\xFFy.txt", 50, 1}, {"/r/docs/copy.txt", 60, 1}, {"/r/old/x.txt", 70, 0}},
                        1});
    // Two files with the same name and no extension, in different folders.
    f.groups.push_back({filledDigest(0xCC), 10, {{"/r/m/Makefile", 1, 0}, {"/r/n/Makefile", 2, 0}}, 0});
    f.sets.push_back({filledDigest(0xDD), 3, 50, {{"/r/p/x/a", 10, 0}, {"/r/p/y/a", 20, 1}, {"/r/p/z/a", 30, 0}}});
    // This set's folders "/a" and "/b" lie outside the root "/r" that openFixture passes by
    // default.
    f.sets.push_back({filledDigest(0xEE), 1, 5, {{"/a", 1, 0}, {"/b", 2, 0}}});
    FixturePair inclusion;
    inclusion.relation = 1;
    inclusion.a = {"/r/small", 2, 20, 5, 0, 2, 2, 20, 0, {}, true};
    inclusion.b = {"/r/big", 3, 30, 6, 1, 2, 2, 20, 1, {"/r/big/extra"}, false};
    f.pairs.push_back(inclusion);
    FixturePair overlap;
    overlap.relation = 3;
    overlap.a = {"/r/q1", 4, 40, 7, 0, 1, 1, 8, 3, {"/r/q1/u", "/r/q1/v"}, true};
    overlap.b = {"/r/q2", 4, 40, 8, 0, 1, 1, 9, 3, {}, true};
    f.pairs.push_back(overlap);
    return f;
}

// Writes `fixture` as <dir>/r.kvs and opens it with the root "/r" and the home /home/u.
inline ResultsPtr openFixture(const TempDir& dir, const ResultsFixture& fixture, const char* rootsJson = "[\"/r\"]") {
    // TempDir's operator/ yields the full path as a string.
    const std::string path = dir / "r.kvs";
    fixture.write(path);
    ResultsPtr r(open_results(path.c_str(), rootsJson));
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
    // returning void; callers check the returned pointer themselves.
    EXPECT_NE(r, nullptr);
    // set_home is skipped on a null handle, and the null ResultsPtr is returned for the caller's
    // ASSERT_NE.
    if (r) {
        EXPECT_EQ(set_home(r.get(), "/home/u"), 0);
    }
    return r;
}

// Writes the removed-paths side file of <dir>/r.kvs.
inline void writeRemoved(const TempDir& dir, const std::vector<std::string>& paths) {
    // Standard base64 with '=' padding, so paths with quotes or bytes that are not UTF-8 can sit
    // inside JSON strings.
    static const char* kB64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string json = R"({"overflowed":false,"paths_b64":[)";
    for (size_t i = 0; i < paths.size(); ++i) {
        const std::string& p = paths[i];
        std::string enc;
        // Each step packs up to three bytes into the top 24 bits of v and emits four characters; a
        // two-byte tail like "ab" fails the k + 2 test and ends in one '=', a one-byte tail in
        // two.
        for (size_t k = 0; k < p.size(); k += 3) {
            // The uint8_t cast keeps bytes at or above 0x80 from sign-extending when char is
            // signed.
            uint32_t v = uint32_t(uint8_t(p[k])) << 16;
            if (k + 1 < p.size()) v |= uint32_t(uint8_t(p[k + 1])) << 8;
            if (k + 2 < p.size()) v |= uint8_t(p[k + 2]);
            enc += kB64[(v >> 18) & 63];
            enc += kB64[(v >> 12) & 63];
            enc += k + 1 < p.size() ? kB64[(v >> 6) & 63] : '=';
            enc += k + 2 < p.size() ? kB64[v & 63] : '=';
        }
        json += (i ? ",\"" : "\"") + enc + "\"";
    }
    json += "]}";
    dir.writeFile("r.removed.json", json);
    dir.writeFile("r.roots.json", R"(["/r"])");
}

// Binary mode, so the bytes come back as stored, with no newline translation.
inline std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The real path of `path`.
inline std::string canonicalOf(const std::string& path) {
    // With a null buffer realpath allocates the result, which is freed after copying; if it fails,
    // the path is returned unchanged.
    char* real = ::realpath(path.c_str(), nullptr);
    std::string out = real ? real : path;
    std::free(real);
    return out;
}

// A null answer becomes "(null)", because streaming a null char pointer into a failure message is
// undefined.
inline std::string text(const char* answer) { return answer ? std::string(answer) : std::string("(null)"); }

}  // namespace kelvaro::test
