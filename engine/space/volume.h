// The volume that holds a path: its mount point (from /proc/self/mountinfo)
// and its size, free and available bytes (statvfs × f_frsize).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvaro::engine::space {

struct VolumeInfo {
    std::string mount;
    uint64_t total = 0;
    uint64_t free = 0;
    uint64_t available = 0;
};

// Nothing when the path's volume cannot be queried.
std::optional<VolumeInfo> queryVolume(std::string_view path);

// The longest mount point listed in `mountinfo` (the text of
// /proc/self/mountinfo) that holds `path`; empty when none does.
std::string longestMountHolding(std::string_view mountinfo, std::string_view path);

}  // namespace kelvaro::engine::space
