// Test fixtures: a fresh temporary folder that is removed afterwards, file
// writers, and running reference tools (b3sum, sha256sum) on a path.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelvaro::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return m_path; }
    // Absolute path of `relative` inside the folder.
    std::string operator/(std::string_view relative) const;

    // Creates parent folders as needed; returns the absolute path.
    std::string writeFile(std::string_view relative, std::string_view contents) const;
    std::string makeDir(std::string_view relative) const;
    // A sparse file: `size` bytes, zero except for the (offset, byte) writes.
    std::string writeSparse(std::string_view relative, uint64_t size) const;

private:
    std::string m_path;
};

// Writes `data` at `offset` of an existing file.
void pwriteAt(const std::string& path, uint64_t offset, std::string_view data);

// Runs a shell command with `path` quoted as its last argument; returns the
// first whitespace-separated word of its output ("" on failure).
std::string firstWordOf(const std::string& command, const std::string& path);

// Hex text of bytes.
std::string toHex(const uint8_t* bytes, size_t length);

// Removes a tree without following links (chmods folders back to 0700 first).
void removeTree(const std::string& path);

}  // namespace kelvaro::test
