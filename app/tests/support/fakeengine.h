// A fake of the engine's run calls for tests: a log of every call as text,
// canned answers, and a run that can be held inside run_scan / run_report
// and released when the test says so.
#pragma once

#include "engineseam.h"
#include "pathkey.h"

#include <QByteArray>
#include <QHash>
#include <QSemaphore>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>

namespace kelvaro::app::test {

// Records every call as text; answers as the test sets it up.
class FakeEngine final : public EngineSeam {
public:
    QStringList calls;
    kv_options* handle = reinterpret_cast<kv_options*>(0x1000);
    bool failNew = false;
    QString refuse;                  // a rule or root that add_* refuses
    QHash<QString, int> rootStates;  // the errno of a folder that is not there to scan
    std::int32_t status = 0;
    const char* report = "{}";
    const char* protectedNames = "[\"id_rsa\",\".ssh\"]";
    std::atomic<bool> cancelled{false};
    std::function<void()> duringRun;  // runs inside run_scan / run_report
    std::function<void()> onAddRoot;  // runs inside add_root
    // When set, run_scan / run_report release `entered` on arrival and wait
    // for `release` before they return.
    struct Gate {
        QSemaphore entered;
        QSemaphore release;
    };
    std::shared_ptr<Gate> runGate;
    kv_progress_snapshot record{};
    QByteArray path;
    bool tail = false;

    kv_options* optionsNew() override {
        calls << QStringLiteral("new");
        return failNew ? nullptr : handle;
    }
    void optionsFree(kv_options*) override { calls << QStringLiteral("free"); }
    void setMode(kv_options*, std::uint32_t v) override { calls << QStringLiteral("mode %1").arg(v); }
    void setMinSize(kv_options*, std::uint64_t v) override { calls << QStringLiteral("min %1").arg(v); }
    void setMaxSize(kv_options*, std::uint64_t v) override { calls << QStringLiteral("max %1").arg(v); }
    void setIncludeHidden(kv_options*, bool v) override { calls << QStringLiteral("hidden %1").arg(v); }
    void setFollowSymlinks(kv_options*, bool v) override { calls << QStringLiteral("links %1").arg(v); }
    void setThreads(kv_options*, std::uint32_t v) override { calls << QStringLiteral("threads %1").arg(v); }
    void setUseSha256(kv_options*, bool v) override { calls << QStringLiteral("sha %1").arg(v); }
    void setAnalyzeDirs(kv_options*, bool v) override { calls << QStringLiteral("dirs %1").arg(v); }
    void setIgnoreBuildOutput(kv_options*, bool v) override { calls << QStringLiteral("build %1").arg(v); }
    void setSkipCredentials(kv_options*, bool v) override { calls << QStringLiteral("creds %1").arg(v); }
    std::int32_t add(const char* what, const char* v) {
        calls << QLatin1String(what) + u' ' + pathKey(QByteArray(v));  // exact bytes
        return refuse == pathKey(QByteArray(v)) ? -1 : 0;
    }
    std::int32_t addRoot(kv_options*, const char* p) override {
        if (onAddRoot) onAddRoot();
        return add("root", p);
    }
    std::int32_t addExcludeName(kv_options*, const char* n) override { return add("xname", n); }
    std::int32_t addExcludePath(kv_options*, const char* p) override { return add("xpath", p); }
    void cancelScan(kv_options*) override { cancelled = true; }
    void progress(kv_options*, kv_progress_snapshot* s) override { *s = record; }
    std::uint64_t progressPath(kv_options*, std::uint8_t* b, std::uint64_t c, bool* t) override {
        const auto n = std::min<std::uint64_t>(c, static_cast<std::uint64_t>(path.size()));
        std::memcpy(b, path.constData(), n);
        *t = tail;
        return n;
    }
    std::int32_t runScan(kv_options*, const char* p) override {
        calls << QStringLiteral("run ") + QString::fromUtf8(p);
        if (duringRun) duringRun();
        hold();
        return cancelled ? 2 : status;
    }
    const char* runReport(kv_options*) override {
        calls << QStringLiteral("report");
        if (duringRun) duringRun();
        hold();
        return cancelled ? nullptr : report;
    }
    const char* defaultProtectedNames() override { return protectedNames; }
    // Every folder is there unless `rootStates` says otherwise.
    int rootState(const char* path) override { return rootStates.value(QString::fromUtf8(path), 0); }

private:
    void hold() {
        if (const auto gate = runGate) {
            gate->entered.release();
            gate->release.acquire();
        }
    }
};

}  // namespace kelvaro::app::test
