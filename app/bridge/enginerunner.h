// Runs the engine's long operations (duplicate scan, disk-space scan, folder
// compare) for one screen, with progress and cancel through a LiveContext.
#pragma once

#include "compareresult.h"
#include "engineseam.h"
#include "scanvalues.h"

#include <QFuture>
#include <QMutex>
#include <QThreadPool>

#include <memory>
#include <optional>
#include <variant>

namespace kelvaro::app {

// Shared by one runner and its view model. `lock` guards `ctx` (the handle of
// the run in progress, only lent) and `cancelRequested`.
struct LiveContext {
    QMutex lock;
    kv_options* ctx = nullptr;
    bool cancelRequested = false;

    // Called when a run is asked for, before its task starts: a cancel left
    // over from an earlier run (pressed after that run ended) is dropped, so
    // it never stops this one, while a cancel pressed from now on does.
    void startRun();
    // The view model's cancel: takes the lock, sets the flag and cancels the
    // published handle, if any.
    void requestCancel(EngineSeam& engine);
    // A snapshot of the run in progress, or absent between runs. The caller
    // holds `lock`.
    std::optional<ScanProgress> snapshotLocked(EngineSeam& engine) const;
    // The same, taking the lock itself.
    std::optional<ScanProgress> snapshot(EngineSeam& engine);
};

// The outcome of a run: nothing (success), or the error.
using RunResult = std::optional<KelvaroError>;
// The decoded compare report, or the error.
using CompareOutcome = std::variant<CompareResult, KelvaroError>;

// The blocking runs, on the calling thread. The caller has called
// `live.startRun()` when it asked for the run; a cancel from then on, even
// before the handle exists, stops this run.
RunResult runDuplicateScan(EngineSeam& engine, LiveContext& live, const ScanOptions& options, const QString& storePath);
RunResult runDiskSpaceScan(EngineSeam& engine, LiveContext& live, const ScanOptions& options, const QString& storePath);
CompareOutcome runCompare(EngineSeam& engine, LiveContext& live, const QString& first, const QString& second,
                          bool includeHidden, bool followSymlinks);

// The engine's credential and key-store names; empty when its list cannot
// be read.
QStringList credentialNames(EngineSeam& engine = realEngine());

// The runner of one screen: each run on a background thread of its own pool.
class KelvaroEngine {
public:
    explicit KelvaroEngine(EngineSeam& engine = realEngine());
    ~KelvaroEngine();

    const std::shared_ptr<LiveContext>& live() const { return m_live; }
    QFuture<RunResult> scanDuplicates(const ScanOptions& options, const QString& storePath);
    QFuture<RunResult> scanDiskSpace(const ScanOptions& options, const QString& storePath);
    QFuture<CompareOutcome> compareFolders(const QString& first, const QString& second, bool includeHidden,
                                           bool followSymlinks);

private:
    EngineSeam& m_engine;
    std::shared_ptr<LiveContext> m_live;
    QThreadPool m_pool;
};

}  // namespace kelvaro::app
