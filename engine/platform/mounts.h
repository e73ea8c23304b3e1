// Mount points and volume sizes: what statfs's f_mntonname and block counts give elsewhere.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelvaro::engine {

// The longest mount point listed in /proc/self/mountinfo that holds `path`
// (an absolute path: the mount point is "/", equal to it, or followed by "/"
// in it). "" when the table cannot be read or no mount point holds it.
std::string mountPointOf(std::string_view path);

// Same, over a mountinfo text given by the caller (one mount per line).
std::string mountPointIn(std::string_view mountinfo, std::string_view path);

struct VolumeSizes {
    uint64_t total = 0;
    uint64_t free = 0;
    uint64_t available = 0;
};

// statvfs block counts times f_frsize, each saturating at 2^64 - 1. False when
// statvfs fails (the sizes stay 0).
bool volumeSizesOf(const char* path, VolumeSizes& out);

}  // namespace kelvaro::engine
