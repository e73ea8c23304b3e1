// Synthetic walk records for the disk-space tree build: the fields the build
// reads, named as the walker names them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kelvaro::test {

struct SpaceWalkFile {
    std::string path;
    uint64_t size = 0;
    uint64_t allocated = 0;
    int64_t mtime = 0;
    uint32_t linkCount = 1;
    bool isRepeat = false;
    bool dataless = false;
};

struct SpaceWalkFolder {
    std::string path;
    uint32_t skipped = 0;
    bool incomplete = false;
};

struct SpaceWalkSkip {
    std::string path;
    uint8_t reason = 0;
    bool isFolder = false;
};

}  // namespace kelvaro::test
