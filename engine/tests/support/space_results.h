// Disk-space results files for tests: a tree built from synthetic walk
// records (or a real walk), written with the results writer and opened.
#pragma once

#include "support/space_walk.h"

#include "kelvaro/engine.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro::test {

struct SpaceFixture {
    std::vector<SpaceWalkFile> files;
    std::vector<SpaceWalkFolder> folders;
    std::vector<SpaceWalkSkip> skips;
    uint64_t excluded = 0;
    uint64_t errors = 0;
    std::string mount = "/";
    uint64_t volumeTotal = 0;
    uint64_t volumeFree = 0;
    uint64_t volumeAvailable = 0;
};

// Writes the fixture's tree as a mode 2 results file at `resultsPath`;
// false when building or writing failed.
bool writeSpaceResults(const SpaceFixture& fixture, const std::string& resultsPath);

// Walks `root` as a disk-space scan does and writes the results file.
bool scanSpaceResults(const std::string& root, const std::string& resultsPath);

// Opens results with the given roots (a JSON array of strings), or the roots
// side file when `rootsJson` is null.
kv_results* openSpaceResults(const std::string& resultsPath, const char* rootsJson);

// The id of the folder (`kind` "dir") or file ("file") at `relative` below
// `root` in open disk-space results, as the children listing gives it.
uint64_t spaceItemId(kv_results* results, const std::string& root, const std::string& relative, const char* kind);

// A JSON text with every "generated_at"/"current"/"previous" number replaced
// by 0, so that answers can be compared byte for byte.
std::string withoutTimes(std::string_view answer);

#ifdef KELVARO_TEST_DATA_DIR
// The contents of engine/tests/data/space/<name>, without its final line feeds.
inline std::string expectedSpaceAnswer(const std::string& name) {
    std::ifstream stream(std::string(KELVARO_TEST_DATA_DIR) + "/space/" + name);
    std::ostringstream text;
    text << stream.rdbuf();
    std::string contents = text.str();
    while (!contents.empty() && contents.back() == '\n') contents.pop_back();
    return contents;
}
#endif

}  // namespace kelvaro::test
