// Whole-file reads and writes of the small side files next to a results file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvaro::engine {

// The file's bytes when it is a regular file of at most `maxBytes`; nullopt
// when it is missing, unreadable, not a regular file or too large.
std::optional<std::string> readSmallFile(const std::string& path, uint64_t maxBytes);

// Writes `bytes` straight under `path` (created or truncated, mode 0600).
// False when the file could not be opened, written in full or closed.
bool writeWholeFile(const std::string& path, std::string_view bytes);

// write(2) until every byte is out, retrying EINTR; false on an error or a
// write of zero bytes.
bool writeAll(int fd, const void* data, size_t length);

}  // namespace kelvaro::engine
