/*
 * Finds the mount holding a path by scanning mountinfo line by line, taking each line's fifth
 * field, undoing its octal escapes and keeping the longest mount point that holds the path. Volume
 * sizes turn statvfs block counts into bytes that saturate instead of wrapping.
 */
#include "platform/mounts.h"

#include <cstdio>
#include <limits>
#include <sys/statvfs.h>

namespace kelvaro::engine {
namespace {

// mountinfo escapes space, tab, newline and backslash as "\ooo".
std::string unescapeMountField(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            const char a = field[i + 1], b = field[i + 2], c = field[i + 3];
            // A first digit of 0 to 3 keeps the value within one byte; "\040" becomes a space.
            // Anything else is copied as it stands.
            if (a >= '0' && a <= '3' && b >= '0' && b <= '7' && c >= '0' && c <= '7') {
                out.push_back(char(((a - '0') << 6) | ((b - '0') << 3) | (c - '0')));
                i += 3;
                continue;
            }
        }
        out.push_back(field[i]);
    }
    return out;
}

bool holds(std::string_view mount, std::string_view path) {
    if (mount == "/") return !path.empty() && path.front() == '/';
    // Example: "/home" holds "/home" and "/home/a" but not "/homer".
    if (path.size() < mount.size() || path.substr(0, mount.size()) != mount) return false;
    return path.size() == mount.size() || path[mount.size()] == '/';
}

uint64_t saturatingProduct(uint64_t a, uint64_t b) {
    uint64_t r;
    if (__builtin_mul_overflow(a, b, &r)) return std::numeric_limits<uint64_t>::max();
    return r;
}

}  // namespace

std::string mountPointIn(std::string_view mountinfo, std::string_view path) {
    std::string best;
    bool found = false;
    while (!mountinfo.empty()) {
        const size_t eol = mountinfo.find('\n');
        std::string_view line = mountinfo.substr(0, eol);
        mountinfo.remove_prefix(eol == std::string_view::npos ? mountinfo.size() : eol + 1);
        // Fields: mount id, parent id, major:minor, root, mount point, ...
        std::string_view field;
        for (int i = 0; i < 5; ++i) {
            while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
            const size_t sp = line.find(' ');
            field = line.substr(0, sp);
            // The separating space stays and is skipped before the next field; a line of fewer
            // than five fields ends with an empty field and is passed over.
            line.remove_prefix(sp == std::string_view::npos ? line.size() : sp);
        }
        if (field.empty()) continue;
        std::string mount = unescapeMountField(field);
        // A later line of equal length replaces an earlier one, so of mounts stacked on one point
        // the last listed wins.
        if (holds(mount, path) && (!found || mount.size() >= best.size())) {
            best = std::move(mount);
            found = true;
        }
    }
    return best;
}

std::string mountPointOf(std::string_view path) {
    FILE* f = std::fopen("/proc/self/mountinfo", "re");
    if (f == nullptr) return {};
    std::string text;
    char buffer[16384];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    std::fclose(f);
    return mountPointIn(text, path);
}

bool volumeSizesOf(const char* path, VolumeSizes& out) {
    struct statvfs vfs {};
    if (::statvfs(path, &vfs) != 0) return false;
    out.total = saturatingProduct(vfs.f_blocks, vfs.f_frsize);
    out.free = saturatingProduct(vfs.f_bfree, vfs.f_frsize);
    // f_bfree counts every free block, f_bavail only those open to unprivileged users.
    out.available = saturatingProduct(vfs.f_bavail, vfs.f_frsize);
    return true;
}

}  // namespace kelvaro::engine
