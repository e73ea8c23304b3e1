#include "core/options.h"

#include "core/boundary.h"
#include "core/byte_paths.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <string_view>
#include <unistd.h>
#include <utility>

namespace kelvaro::engine {
namespace {

int32_t append(ByteStringList& list, std::string_view text) {
    return guardStatus(-1, [&] {
        list.emplace_back(text);
        return 0;
    });
}

}  // namespace
}  // namespace kelvaro::engine

using namespace kelvaro::engine;

extern "C" {

KELVARO_API kv_options* options_new(void) { return new (std::nothrow) kv_options(); }

KELVARO_API void options_free(kv_options* options) { delete options; }

KELVARO_API void set_mode(kv_options* o, uint32_t mode) {
    if (o != nullptr && mode <= 2) o->mode = mode;
}
KELVARO_API void set_min_size(kv_options* o, uint64_t v) {
    if (o) o->minSize = v;
}
KELVARO_API void set_max_size(kv_options* o, uint64_t v) {
    if (o) o->maxSize = v;
}
KELVARO_API void set_include_hidden(kv_options* o, bool v) {
    if (o) o->includeHidden = v;
}
KELVARO_API void set_follow_symlinks(kv_options* o, bool v) {
    if (o) o->followSymlinks = v;
}
KELVARO_API void set_threads(kv_options* o, uint32_t v) {
    if (o) o->threads = v;
}
KELVARO_API void set_use_sha256(kv_options* o, bool v) {
    if (o) o->useSha256 = v;
}
KELVARO_API void set_analyze_dirs(kv_options* o, bool v) {
    if (o) o->analyzeDirs = v;
}
KELVARO_API void set_ignore_build_output(kv_options* o, bool v) {
    if (o) o->ignoreBuildOutput = v;
}
KELVARO_API void set_skip_credentials(kv_options* o, bool v) {
    if (o) o->skipCredentials = v;
}
KELVARO_API void set_stay_on_volume(kv_options* o, bool v) {
    if (o) o->stayOnVolume = v;
}
KELVARO_API void set_skip_photo_libraries(kv_options* o, bool v) {
    if (o) o->skipPhotoLibraries = v;
}

KELVARO_API int32_t add_root(kv_options* o, const char* path) {
    if (o == nullptr || path == nullptr) return -1;
    return guardStatus(-1, [&] {
        o->roots.push_back(trimTrailingSlashes(path));
        return 0;
    });
}

KELVARO_API int32_t add_exclude_name(kv_options* o, const char* name) {
    if (o == nullptr || name == nullptr) return -1;
    std::string_view n(name);
    if (n.empty() || n.find('/') != std::string_view::npos) return -1;
    return append(o->excludeNames, n);
}

KELVARO_API int32_t add_exclude_path(kv_options* o, const char* path) {
    if (o == nullptr || path == nullptr) return -1;
    return guardStatus(-1, [&] {
        std::string p = trimTrailingSlashes(path);
        if (p.empty() || p.front() != '/' || p == "/") return -1;
        o->excludePaths.push_back(std::move(p));
        return 0;
    });
}

KELVARO_API const char* default_protected_names(void) {
    // Built once from the table so the two can never disagree.
    static const std::string text = [] {
        std::string s = "[";
        for (size_t i = 0; i < 27; ++i) {
            if (i) s += ',';
            s += '"';
            s += kCredentialNames[i];
            s += '"';
        }
        s += ']';
        return s;
    }();
    return text.c_str();
}

KELVARO_API const char* engine_version(void) { return "0.1.0"; }

KELVARO_API int32_t rename_path(const char* old_path, const char* new_path) {
    if (old_path == nullptr || new_path == nullptr) return -1;
    return std::rename(old_path, new_path) == 0 ? 0 : -1;
}

KELVARO_API int32_t unlink_path(const char* path) {
    if (path == nullptr) return -1;
    return ::unlink(path) == 0 ? 0 : -1;
}

}  // extern "C"
