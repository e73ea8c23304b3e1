// The real engine behind a seam with hooks at the moments a test wants to
// act: before the handle is published, just before and just after the run.
#pragma once

#include "engineseam.h"

#include <functional>

namespace kelvaro::app::test {

// Forwards every seam call to the real engine unchanged. Only addRoot and runScan run the optional
// hooks, and a hook left empty is skipped.
class HookedEngine final : public EngineSeam {
public:
    // Bound once when the object is built; every forwarded call goes to this same engine.
    EngineSeam& real = realEngine();
    std::function<void()> beforePublish;  // inside the last add_root
    std::function<void()> beforeRun;      // handle published, engine not yet called
    std::function<void()> afterRun;       // engine returned, handle not yet withdrawn
    int rootsLeft = 0;

    kv_options* optionsNew() override { return real.optionsNew(); }
    void optionsFree(kv_options* o) override { real.optionsFree(o); }
    void setMode(kv_options* o, std::uint32_t m) override { real.setMode(o, m); }
    void setMinSize(kv_options* o, std::uint64_t b) override { real.setMinSize(o, b); }
    void setMaxSize(kv_options* o, std::uint64_t b) override { real.setMaxSize(o, b); }
    void setIncludeHidden(kv_options* o, bool v) override { real.setIncludeHidden(o, v); }
    void setFollowSymlinks(kv_options* o, bool v) override { real.setFollowSymlinks(o, v); }
    void setThreads(kv_options* o, std::uint32_t n) override { real.setThreads(o, n); }
    void setUseSha256(kv_options* o, bool v) override { real.setUseSha256(o, v); }
    void setAnalyzeDirs(kv_options* o, bool v) override { real.setAnalyzeDirs(o, v); }
    void setIgnoreBuildOutput(kv_options* o, bool v) override { real.setIgnoreBuildOutput(o, v); }
    void setSkipCredentials(kv_options* o, bool v) override { real.setSkipCredentials(o, v); }
    // beforePublish runs before each addRoot, not only the last, so a hook aimed at the last root
    // must tell the calls apart itself.
    std::int32_t addRoot(kv_options* o, const char* p) override {
        if (beforePublish) beforePublish();
        return real.addRoot(o, p);
    }
    std::int32_t addExcludeName(kv_options* o, const char* n) override { return real.addExcludeName(o, n); }
    std::int32_t addExcludePath(kv_options* o, const char* p) override { return real.addExcludePath(o, p); }
    void cancelScan(kv_options* o) override { real.cancelScan(o); }
    void progress(kv_options* o, kv_progress_snapshot* s) override { real.progress(o, s); }
    std::uint64_t progressPath(kv_options* o, std::uint8_t* b, std::uint64_t c, bool* t) override {
        return real.progressPath(o, b, c, t);
    }
    // The hooks bracket the real run: beforeRun fires before the engine is called and afterRun
    // after it returns. The status is taken before afterRun and returned unchanged, so no hook can
    // alter it.
    std::int32_t runScan(kv_options* o, const char* path) override {
        if (beforeRun) beforeRun();
        const std::int32_t status = real.runScan(o, path);
        if (afterRun) afterRun();
        return status;
    }
    const char* runReport(kv_options* o) override { return real.runReport(o); }
    const char* defaultProtectedNames() override { return real.defaultProtectedNames(); }
    int rootState(const char* path) override { return real.rootState(path); }
};

}  // namespace kelvaro::app::test
