/*
 * Implements the real engine seam. Almost every method forwards to the engine library's C function
 * of the same meaning. The two exceptions are run_scan, which is looked up at run time, and
 * rootState, which checks the folder itself with the POSIX stat and access calls. realEngine hands
 * out one instance that every caller shares.
 */
#include "engineseam.h"

#include <cerrno>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvaro::app {
namespace {

using RunScanFn = std::int32_t (*)(kv_options*, const char*);

// run_scan is looked up by name: an engine built without it answers
// "unsupported" (status 3) instead of failing to load.
RunScanFn lookUpRunScan() {
    // The lookup runs once, on the first call, and its result, null included, is kept for every
    // later call. C++ initialises a function-local static exactly once, even when threads race to
    // the first call.
    static const RunScanFn fn = reinterpret_cast<RunScanFn>(::dlsym(RTLD_DEFAULT, "run_scan"));
    return fn;
}

// Holds no fields: each method works only on the handle, pointer or path it is given.
class RealEngine final : public EngineSeam {
public:
    kv_options* optionsNew() override { return options_new(); }
    void optionsFree(kv_options* o) override { options_free(o); }
    void setMode(kv_options* o, std::uint32_t m) override { set_mode(o, m); }
    void setMinSize(kv_options* o, std::uint64_t b) override { set_min_size(o, b); }
    void setMaxSize(kv_options* o, std::uint64_t b) override { set_max_size(o, b); }
    void setIncludeHidden(kv_options* o, bool v) override { set_include_hidden(o, v); }
    void setFollowSymlinks(kv_options* o, bool v) override { set_follow_symlinks(o, v); }
    void setThreads(kv_options* o, std::uint32_t n) override { set_threads(o, n); }
    void setUseSha256(kv_options* o, bool v) override { set_use_sha256(o, v); }
    void setAnalyzeDirs(kv_options* o, bool v) override { set_analyze_dirs(o, v); }
    void setIgnoreBuildOutput(kv_options* o, bool v) override { set_ignore_build_output(o, v); }
    void setSkipCredentials(kv_options* o, bool v) override { set_skip_credentials(o, v); }
    std::int32_t addRoot(kv_options* o, const char* p) override { return add_root(o, p); }
    std::int32_t addExcludeName(kv_options* o, const char* n) override { return add_exclude_name(o, n); }
    std::int32_t addExcludePath(kv_options* o, const char* p) override { return add_exclude_path(o, p); }
    void cancelScan(kv_options* o) override { cancel_scan(o); }
    void progress(kv_options* o, kv_progress_snapshot* s) override { ::progress(o, s); }
    std::uint64_t progressPath(kv_options* o, std::uint8_t* b, std::uint64_t c, bool* t) override {
        return progress_path(o, b, c, t);
    }
    std::int32_t runScan(kv_options* o, const char* path) override {
        const RunScanFn fn = lookUpRunScan();
        return fn ? fn(o, path) : 3;
    }
    const char* runReport(kv_options* o) override { return run_report(o); }
    const char* defaultProtectedNames() override { return default_protected_names(); }
    int rootState(const char* path) override {
        struct stat st {};
        // A failing stat passes its errno straight on, for example ENOENT for a path that is not
        // there.
        if (::stat(path, &st) != 0) return errno;
        // stat succeeded but the path is a file or other non-folder, so the answer is ENOTDIR
        // rather than 0.
        if (!S_ISDIR(st.st_mode)) return ENOTDIR;
        // R_OK lets the folder be listed and X_OK lets it be entered; lacking either gives
        // access's errno, such as EACCES.
        return ::access(path, R_OK | X_OK) == 0 ? 0 : errno;
    }
};

}  // namespace

// Built on first use and handed out as the same object to every caller; with no state, sharing it
// adds nothing to guard.
EngineSeam& realEngine() {
    static RealEngine engine;
    return engine;
}

}  // namespace kelvaro::app
