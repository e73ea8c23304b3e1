// Whole-file reads of the small side files next to a results file, and the
// write loop of the engine's own files (written through platform/file_replace.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvaro::engine {

// The file's bytes when it is a regular file of at most `maxBytes`; nullopt
// when it is missing, unreadable, not a regular file or too large.
std::optional<std::string> readSmallFile(const std::string& path, uint64_t maxBytes);

// write(2) until every byte is out, retrying EINTR; false on an error or a
// write of zero bytes.
bool writeAll(int fd, const void* data, size_t length);

}  // namespace kelvaro::engine
