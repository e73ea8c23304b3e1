#include "cleanup/folder_classifier.h"

#include <array>
#include <fcntl.h>
#include <sys/stat.h>

namespace kelvaro::engine {
namespace {

constexpr size_t kPathBuffer = 4096;

constexpr std::array<std::string_view, 16> kBuildDirNames = {
    "node_modules", "bower_components", ".zig-cache", "zig-cache", "zig-out", "DerivedData",
    "__pycache__",  ".next",            ".nuxt",      ".svelte-kit", ".turbo", ".parcel-cache",
    ".tox",         ".mypy_cache",      ".pytest_cache", ".ruff_cache"};

uint8_t computeVerdict(std::string_view path, bool wantMark) {
    if (path.size() + 1 > kPathBuffer) return 0;
    const std::string terminated(path);
    struct stat st {};
    if (::fstatat(AT_FDCWD, terminated.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return 0;
    if (!S_ISDIR(st.st_mode)) return 0;
    if (!wantMark) return 1;
    return recognizeBuildFolder(path) ? 2 : 1;
}

}  // namespace

bool recognizeBuildFolder(std::string_view path) {
    const size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    for (auto n : kBuildDirNames) {
        if (name == n) return true;
    }
    return false;
}

uint8_t classifyFolder(void* memory, const char* path, size_t length, bool wantMark) {
    if (path == nullptr) return 0;
    const std::string_view p(path, length);
    auto* cache = static_cast<FolderVerdictMemory*>(memory);
    if (cache == nullptr) return computeVerdict(p, wantMark);
    try {
        auto [it, inserted] = cache->try_emplace(std::string(p), uint8_t{0});
        uint8_t& entry = it->second;
        if (!inserted) {
            const uint8_t verdict = entry & 0x3;
            if ((entry & kRecognitionAsked) || !wantMark || verdict == 0) return verdict;
        }
        const uint8_t verdict = computeVerdict(p, wantMark);
        entry = uint8_t(verdict | (wantMark ? kRecognitionAsked : 0));
        return verdict;
    } catch (...) {
        return computeVerdict(p, wantMark);
    }
}

}  // namespace kelvaro::engine
