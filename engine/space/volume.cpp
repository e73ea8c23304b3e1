// Volume figures for the disk-space tree, from the Linux mount table.
#include "space/volume.h"

#include <sys/statvfs.h>

#include <fstream>
#include <sstream>

namespace kelvaro::engine::space {
namespace {

// Saturates at UINT64_MAX instead of wrapping. For example, 2^40 blocks of 2^30 bytes would need
// 2^70 bytes, so the result is UINT64_MAX.
uint64_t saturatingMultiply(uint64_t a, uint64_t b) {
    uint64_t product;
    return __builtin_mul_overflow(a, b, &product) ? UINT64_MAX : product;
}

// mountinfo escapes space, tab, newline and backslash as \ooo.
std::string unescapeMountField(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (size_t i = 0; i < field.size(); ++i) {
        // Needs three bytes after the backslash. Limiting the first digit to 0-3 keeps the value
        // below 256. For example, "\040" gives 0*64 + 4*8 + 0 = 32.
        if (field[i] == '\\' && i + 3 < field.size()) {
            const char a = field[i + 1], b = field[i + 2], c = field[i + 3];
            if (a >= '0' && a <= '3' && b >= '0' && b <= '7' && c >= '0' && c <= '7') {
                out.push_back(static_cast<char>((a - '0') * 64 + (b - '0') * 8 + (c - '0')));
                // Together with the loop's ++i, this moves past the whole four-byte escape.
                i += 3;
                continue;
            }
        }
        // A backslash without three octal digits after it is copied as is.
        out.push_back(field[i]);
    }
    return out;
}

// "/" holds every path. Any other location must match whole components, so "/home" holds "/home"
// and "/home/a" but not "/homework".
bool pathLiesIn(std::string_view path, std::string_view location) {
    if (location == "/") return true;
    if (!path.starts_with(location)) return false;
    return path.size() == location.size() || path[location.size()] == '/';
}

}  // namespace

std::string longestMountHolding(std::string_view mountinfo, std::string_view path) {
    std::string best;
    bool found = false;
    size_t lineStart = 0;
    while (lineStart < mountinfo.size()) {
        size_t lineEnd = mountinfo.find('\n', lineStart);
        if (lineEnd == std::string_view::npos) lineEnd = mountinfo.size();
        std::string_view line = mountinfo.substr(lineStart, lineEnd - lineStart);
        // A last line with no newline still ends at mountinfo.size(), and the loop then stops.
        lineStart = lineEnd + 1;
        // Fields: id, parent id, major:minor, root, mount point, ...
        size_t position = 0;
        // Skipping four spaces leaves position on the fifth field, the mount point. A line with
        // fewer fields reaches npos and is skipped.
        for (int field = 0; field < 4 && position != std::string_view::npos; ++field) {
            position = line.find(' ', position);
            if (position != std::string_view::npos) ++position;
        }
        if (position == std::string_view::npos) continue;
        size_t end = line.find(' ', position);
        std::string mount = unescapeMountField(
            line.substr(position, end == std::string_view::npos ? end : end - position));
        if (mount.empty() || mount[0] != '/') continue;
        // Because of ">=", a later line of the same length replaces an earlier one, so the
        // last-listed mount at one point wins.
        if (pathLiesIn(path, mount) && (!found || mount.size() >= best.size())) {
            best = std::move(mount);
            found = true;
        }
    }
    return best;
}

std::optional<VolumeInfo> queryVolume(std::string_view path) {
    std::string terminated(path);
    struct statvfs stats {};
    if (::statvfs(terminated.c_str(), &stats) != 0) return std::nullopt;
    VolumeInfo info;
    // f_frsize is the unit of the block counts; f_bsize is used only when f_frsize is zero.
    const uint64_t unit = stats.f_frsize != 0 ? stats.f_frsize : stats.f_bsize;
    info.total = saturatingMultiply(stats.f_blocks, unit);
    info.free = saturatingMultiply(stats.f_bfree, unit);
    info.available = saturatingMultiply(stats.f_bavail, unit);
    std::ifstream stream("/proc/self/mountinfo");
    // When mountinfo cannot be read, the size figures are still returned, with an empty mount.
    if (stream) {
        std::ostringstream text;
        text << stream.rdbuf();
        info.mount = longestMountHolding(text.str(), path);
    }
    return info;
}

}  // namespace kelvaro::engine::space
