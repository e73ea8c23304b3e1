// Reads a folder's entries straight from its descriptor with getdents64.
#pragma once

#include <cstddef>
#include <cstdint>
#include <dirent.h>
#include <memory>
#include <string_view>

namespace kelvaro::engine {

// Entry types as the directory listing gives them (the DT_* values).
enum class EntryType : uint8_t { Unknown, Regular, Folder, Link, Other };

struct DirectoryEntry {
    std::string_view name;  // valid until the next call of next(); NUL follows it
    EntryType type = EntryType::Unknown;
};

// An owned directory stream (opendir / fdopendir), closed when it goes out of scope.
struct DirStreamCloser {
    void operator()(DIR* stream) const { ::closedir(stream); }
};
using DirStream = std::unique_ptr<DIR, DirStreamCloser>;

// Lists one folder through a descriptor it does not own. "." and ".." are
// passed over. Lives on the stack of the lister (32 KiB buffer).
class DirectoryReader {
public:
    explicit DirectoryReader(int folderFd) : m_fd(folderFd) {}
    DirectoryReader(const DirectoryReader&) = delete;
    DirectoryReader& operator=(const DirectoryReader&) = delete;

    // 1 with `entry` filled, 0 at the end of the folder, -1 on a read failure
    // (errno set). An interrupted read is retried.
    int next(DirectoryEntry& entry);

private:
    int m_fd;
    size_t m_pos = 0;
    size_t m_end = 0;
    alignas(8) unsigned char m_buffer[32768];
};

}  // namespace kelvaro::engine
