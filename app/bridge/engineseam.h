// The one narrow seam through which the bridge calls the engine, so tests can
// put a fake engine in its place.
#pragma once

#include "kelvaro/engine.h"

#include <cstdint>

namespace kelvaro::app {

// The engine calls the runner makes, one to one with the C interface. The
// real seam forwards to the engine library; the fake of the tests records the
// calls and answers as the test says.
class EngineSeam {
public:
    virtual ~EngineSeam() = default;
    virtual kv_options* optionsNew() = 0;
    virtual void optionsFree(kv_options* o) = 0;
    virtual void setMode(kv_options* o, std::uint32_t mode) = 0;
    virtual void setMinSize(kv_options* o, std::uint64_t bytes) = 0;
    virtual void setMaxSize(kv_options* o, std::uint64_t bytes) = 0;
    virtual void setIncludeHidden(kv_options* o, bool v) = 0;
    virtual void setFollowSymlinks(kv_options* o, bool v) = 0;
    virtual void setThreads(kv_options* o, std::uint32_t n) = 0;
    virtual void setUseSha256(kv_options* o, bool v) = 0;
    virtual void setAnalyzeDirs(kv_options* o, bool v) = 0;
    virtual void setIgnoreBuildOutput(kv_options* o, bool v) = 0;
    virtual void setSkipCredentials(kv_options* o, bool v) = 0;
    virtual std::int32_t addRoot(kv_options* o, const char* path) = 0;
    virtual std::int32_t addExcludeName(kv_options* o, const char* name) = 0;
    virtual std::int32_t addExcludePath(kv_options* o, const char* path) = 0;
    virtual void cancelScan(kv_options* o) = 0;
    virtual void progress(kv_options* o, kv_progress_snapshot* s) = 0;
    virtual std::uint64_t progressPath(kv_options* o, std::uint8_t* buffer, std::uint64_t capacity, bool* tail) = 0;
    virtual std::int32_t runScan(kv_options* o, const char* resultsPath) = 0;
    virtual const char* runReport(kv_options* o) = 0;
    virtual const char* defaultProtectedNames() = 0;
    // Whether a folder chosen to be scanned is there to scan: 0 for a folder
    // that can be listed, else the errno that says why not (ENOTDIR for
    // something other than a folder). Asked before a scan starts, since the
    // engine leaves a missing or unreadable top folder out without a word.
    virtual int rootState(const char* path) = 0;
};

// The seam over the engine library. Shared, stateless.
EngineSeam& realEngine();

}  // namespace kelvaro::app
