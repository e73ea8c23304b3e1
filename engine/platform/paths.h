// Path services of the platform: resolving a path to its real, absolute form.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace kelvaro::engine {

// realpath with an allocated result (Linux paths reach 4,096 bytes). False when
// the path cannot be resolved; throws std::bad_alloc when memory runs out.
bool resolvePlatformPath(const char* path, std::string& out);

}  // namespace kelvaro::engine

namespace kelvaro::engine {

// open(2) for paths of any length: a path of PATH_MAX bytes or more is opened
// in steps, each step relative to the folder reached by the one before (the
// kernel refuses such a path in one call). -1 with errno on failure.
int openAnyLength(const char* path, size_t length, int flags);

// The status of `path` itself (a final link is not followed), for paths of
// any length: one of PATH_MAX bytes or more is looked up relative to its
// folder, reached as openAnyLength reaches it. 0, or the error number.
int statNoFollowAnyLength(std::string_view path, struct stat& status);

}  // namespace kelvaro::engine
