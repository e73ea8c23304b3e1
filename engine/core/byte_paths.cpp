/*
 * Splits and tests byte-string paths with plain scans; trimTrailingSlashes is the only function
 * that allocates, and none touches the file system.
 */
#include "core/byte_paths.h"

#include <cstring>

namespace kelvaro::engine {

std::optional<std::string_view> parentFolder(std::string_view path) {
    if (path.empty() || path == "/") return std::nullopt;
    // Once per file in the scans: the C library's search is several times
    // faster than a byte loop.
    const void* found = ::memrchr(path.data(), '/', path.size());
    if (found == nullptr) return std::nullopt;
    const size_t slash = static_cast<size_t>(static_cast<const char*>(found) - path.data());
    // A slash at byte 0 makes the root the parent, so "/a" gives "/".
    if (slash == 0) return path.substr(0, 1);
    return path.substr(0, slash);
}

std::string_view lastComponent(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool liesIn(std::string_view path, std::string_view location) {
    // Dropping one trailing slash makes "/usr/" behave like "/usr", while "/" stays as it is.
    if (location.size() > 1 && location.back() == '/') location.remove_suffix(1);
    if (location == "/") return !path.empty() && path[0] == '/';
    if (location.empty()) return !path.empty() && path[0] == '/';
    if (path.size() < location.size() || path.substr(0, location.size()) != location) return false;
    // The prefix must end at a component boundary: "/ab" does not lie in "/a", but "/a/b" does.
    return path.size() == location.size() || path[location.size()] == '/';
}

std::string trimTrailingSlashes(std::string_view path) {
    while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
    return std::string(path);
}

}  // namespace kelvaro::engine
