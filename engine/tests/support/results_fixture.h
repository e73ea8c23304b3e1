// Builds small results files ("KVSTORE1", version 2) byte by byte for the
// query, delete and export tests, independently of the engine's writer.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kelvaro::test {

struct FixtureMember {
    std::string path;
    int64_t mtime = 0;
    uint32_t cloneTag = 0;
};

struct FixtureGroup {
    std::array<uint8_t, 32> digest{};
    uint64_t size = 0;
    std::vector<FixtureMember> members;
    uint32_t cloneMembers = 0;
};

struct FixtureFolder {
    std::string path;
    int64_t newestMtime = 0;
    uint64_t skipped = 0;
};

struct FixtureSet {
    std::array<uint8_t, 32> digest{};
    uint64_t files = 0;
    uint64_t bytes = 0;
    std::vector<FixtureFolder> folders;
};

struct FixtureSide {
    std::string path;
    uint64_t files = 0, bytes = 0;
    int64_t newestMtime = 0;
    uint64_t skipped = 0, identicalCopies = 0, sharedFiles = 0, sharedBytes = 0, onlyCount = 0;
    std::vector<std::string> only;
    bool complete = true;
};

struct FixturePair {
    uint32_t relation = 0;
    FixtureSide a, b;
};

struct ResultsFixture {
    uint64_t flags = 0;  // bit 0 folder analysis, bit 1 SHA-256
    uint64_t generatedAt = 1700000000;
    // files_scanned, bytes_scanned, duplicate_groups, duplicate_files,
    // space_savings, scan_time_ns, excluded_entries, overlapping_roots,
    // failed_paths, dirs_analyzed, dirs_incomplete
    std::array<uint64_t, 11> counters{};
    std::array<uint64_t, 3> v2Counters{};  // dataless_skipped, dataless_bytes, clone_hash_skips
    std::vector<FixtureGroup> groups;
    std::vector<FixtureSet> sets;
    std::vector<FixturePair> pairs;

    // The file's bytes.
    std::string bytes() const;
    // Writes the file at `path`.
    void write(const std::string& path) const;
};

// A digest whose every byte is `b`.
std::array<uint8_t, 32> filledDigest(uint8_t b);

}  // namespace kelvaro::test
