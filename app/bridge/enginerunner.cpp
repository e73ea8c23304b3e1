/*
 * Runs the engine's duplicate and disk-space scans and its folder compare on a two-thread pool,
 * and turns each engine status into a RunResult or a KelvaroError. Each run creates an options
 * handle owned by HandleOwner, fills it through the EngineSeam setters, and publishes it into the
 * shared LiveContext. It then makes the blocking engine call and withdraws the handle.
 * LiveContext's mutex orders these steps against requestCancel and snapshot from other threads. A
 * cancel made before publishing waits as a flag and is applied when the handle appears. Each of
 * the three KelvaroEngine run calls first clears an earlier request with startRun.
 */
#include "enginerunner.h"

#include "jsoncodec.h"
#include "pathkey.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtConcurrent/QtConcurrentRun>

#include <array>
#include <functional>

namespace kelvaro::app {
namespace {

// Mode numbers passed to setMode, so one kind of handle serves all three runs.
constexpr std::uint32_t kModeDuplicates = 0;
constexpr std::uint32_t kModeCompare = 1;
constexpr std::uint32_t kModeDiskSpace = 2;

// Frees the handle on every path out of a run.
struct HandleOwner {
    EngineSeam& engine;
    kv_options* handle;
    // Runs at scope end, after withdraw has taken the handle out of LiveContext, so other threads
    // cannot reach it once it is freed.
    ~HandleOwner() { engine.optionsFree(handle); }
};

RunResult addRules(EngineSeam& e, kv_options* o, const ScanOptions& s) {
    // Exclusions go in before roots, and the first rejected entry stops the run, with that entry
    // named in the error.
    for (const QString& name : s.excludeNames)
        if (e.addExcludeName(o, pathBytes(name).constData()) != 0) return KelvaroError::invalidExclude(name);
    for (const QString& path : s.excludePaths)
        if (e.addExcludePath(o, pathBytes(path).constData()) != 0) return KelvaroError::invalidExclude(path);
    for (const QString& path : s.paths)
        if (e.addRoot(o, pathBytes(path).constData()) != 0) return KelvaroError::invalidPath(path);
    return std::nullopt;
}

RunResult applyDuplicateOptions(EngineSeam& e, kv_options* o, const ScanOptions& s) {
    e.setMode(o, kModeDuplicates);
    e.setMinSize(o, s.minSize);
    // A maxSize of 0 skips the setter; a threads value of 0 does the same below.
    if (s.maxSize != 0) e.setMaxSize(o, s.maxSize);
    // Folder analysis always includes hidden files.
    e.setIncludeHidden(o, s.includeHidden || s.analyzeDirs);
    e.setAnalyzeDirs(o, s.analyzeDirs);
    e.setFollowSymlinks(o, s.followSymlinks);
    if (s.threads != 0) e.setThreads(o, s.threads);
    e.setUseSha256(o, s.useSHA256);
    e.setIgnoreBuildOutput(o, s.ignoreBuildOutput);
    e.setSkipCredentials(o, s.skipCredentials);
    return addRules(e, o, s);
}

// Disk-space runs set no size limits, symlink, hashing or build-output options.
RunResult applyDiskSpaceOptions(EngineSeam& e, kv_options* o, const ScanOptions& s) {
    e.setMode(o, kModeDiskSpace);
    e.setIncludeHidden(o, s.includeHidden);
    if (s.threads != 0) e.setThreads(o, s.threads);
    e.setSkipCredentials(o, s.skipCredentials);
    return addRules(e, o, s);
}

void publish(EngineSeam& e, LiveContext& live, kv_options* o) {
    QMutexLocker lock(&live.lock);
    live.ctx = o;
    // A cancel that arrived while options were being applied is passed on here, under the same
    // lock, so it cannot slip between the flag check and the store.
    if (live.cancelRequested) e.cancelScan(o);
}

// Ends a run before its handle was published: like every other end, it
// leaves no cancel request behind.
KelvaroError endUnpublished(LiveContext& live, const KelvaroError& error) {
    QMutexLocker lock(&live.lock);
    live.cancelRequested = false;
    return error;
}

bool withdraw(LiveContext& live) {
    QMutexLocker lock(&live.lock);
    live.ctx = nullptr;
    // Reading and clearing under one lock leaves no request behind for the next run.
    const bool cancelled = live.cancelRequested;
    live.cancelRequested = false;
    return cancelled;
}

RunResult runScanWith(EngineSeam& e, LiveContext& live, const ScanOptions& s, const QString& storePath,
                      RunResult (*apply)(EngineSeam&, kv_options*, const ScanOptions&)) {
    kv_options* o = e.optionsNew();
    if (!o) return endUnpublished(live, KelvaroError::of(KelvaroError::Kind::initFailed));
    HandleOwner owner{e, o};
    if (RunResult failed = apply(e, o, s)) return endUnpublished(live, *failed);
    publish(e, live, o);
    // Blocks this pool thread until the engine returns.
    const std::int32_t status = e.runScan(o, storePath.toUtf8().constData());
    const bool cancelled = withdraw(live);
    switch (status) {
    case 0: return std::nullopt;
    case 2: return KelvaroError::of(KelvaroError::Kind::cancelled);
    case 3: return KelvaroError::of(KelvaroError::Kind::unsupported);
    case 4: return KelvaroError::of(KelvaroError::Kind::resultsBusy);
    // An unknown nonzero status counts as a cancel when one was requested during the run, and as a
    // scan failure otherwise; status 2 is a cancel whatever the flag says.
    default: return KelvaroError::of(cancelled ? KelvaroError::Kind::cancelled : KelvaroError::Kind::scanFailed);
    }
}

}  // namespace

void LiveContext::startRun() {
    QMutexLocker locker(&lock);
    cancelRequested = false;
}

void LiveContext::requestCancel(EngineSeam& engine) {
    QMutexLocker locker(&lock);
    cancelRequested = true;
    // With no handle published, only the flag is set, and publish applies it later.
    if (ctx) engine.cancelScan(ctx);
}

// The caller holds lock, so withdraw cannot clear ctx while the engine reads it.
std::optional<ScanProgress> LiveContext::snapshotLocked(EngineSeam& engine) const {
    if (!ctx) return std::nullopt;
    kv_progress_snapshot record{};
    engine.progress(ctx, &record);
    std::array<std::uint8_t, 1024> buffer{};
    bool tail = false;
    std::uint64_t n = engine.progressPath(ctx, buffer.data(), buffer.size(), &tail);
    // A reported length above the 1024-byte buffer is clamped, so the QByteArray never reads past
    // it.
    if (n > buffer.size()) n = buffer.size();
    ScanProgress p;
    // An unknown phase number falls back to idle instead of failing the snapshot.
    p.phase = ScanProgress::phaseFromRaw(record.phase).value_or(ScanProgress::Phase::idle);
    QByteArray path(reinterpret_cast<const char*>(buffer.data()), static_cast<qsizetype>(n));
    // A tail may start inside a character: up to three leading continuation
    // bytes are the cut's, not the name's.
    for (int cut = 0; tail && cut < 3 && !path.isEmpty() && (static_cast<unsigned char>(path.front()) & 0xC0) == 0x80;
         ++cut)
        path.remove(0, 1);
    // A zero length, or a tail of only up to three continuation bytes, leaves currentPath unset.
    if (!path.isEmpty()) p.currentPath = pathKey(path);
    p.filesFound = record.files_found;
    p.done = record.done;
    p.total = record.total;
    p.bytesDone = record.bytes_done;
    p.bytesTotal = record.bytes_total;
    p.stalledMs = record.stalled_ms;
    p.unreadable = record.unreadable;
    // Records that currentPath is only the end of the engine's path.
    p.pathIsTail = tail;
    return p;
}

std::optional<ScanProgress> LiveContext::snapshot(EngineSeam& engine) {
    QMutexLocker locker(&lock);
    return snapshotLocked(engine);
}

RunResult runDuplicateScan(EngineSeam& engine, LiveContext& live, const ScanOptions& options,
                           const QString& storePath) {
    return runScanWith(engine, live, options, storePath, applyDuplicateOptions);
}

RunResult runDiskSpaceScan(EngineSeam& engine, LiveContext& live, const ScanOptions& options,
                           const QString& storePath) {
    return runScanWith(engine, live, options, storePath, applyDiskSpaceOptions);
}

// The first of the folders that cannot be compared, with the reason: the
// engine's run only says that it failed.
std::optional<KelvaroError> unreadableFolder(EngineSeam& e, const QStringList& folders) {
    for (const QString& folder : folders) {
        if (const int state = e.rootState(pathBytes(folder).constData()); state != 0)
            return KelvaroError::folderUnreadable(folder, state);
    }
    return std::nullopt;
}

CompareOutcome runCompare(EngineSeam& e, LiveContext& live, const QString& first, const QString& second,
                          bool includeHidden, bool followSymlinks) {
    // A folder that cannot be listed fails the compare before either is walked.
    if (const std::optional<KelvaroError> refused = unreadableFolder(e, {first, second}))
        return endUnpublished(live, *refused);
    kv_options* o = e.optionsNew();
    if (!o) return endUnpublished(live, KelvaroError::of(KelvaroError::Kind::initFailed));
    HandleOwner owner{e, o};
    e.setMode(o, kModeCompare);
    // Minimum size 0, so no file is left out of the compare by size.
    e.setMinSize(o, 0);
    e.setIncludeHidden(o, includeHidden);
    e.setFollowSymlinks(o, followSymlinks);
    // Roots are added in argument order: first, then second.
    if (e.addRoot(o, pathBytes(first).constData()) != 0) return endUnpublished(live, KelvaroError::invalidPath(first));
    if (e.addRoot(o, pathBytes(second).constData()) != 0)
        return endUnpublished(live, KelvaroError::invalidPath(second));
    publish(e, live, o);
    const char* answer = e.runReport(o);
    // The text belongs to the handle: copy it before anything else.
    const QString copy = takeAnswer(answer);
    const bool cancelled = withdraw(live);
    // A null answer is a failure, and a cancel request takes precedence over checking the folders
    // again.
    if (!answer) {
        if (cancelled) return KelvaroError::of(KelvaroError::Kind::cancelled);
        // One of the folders may have become unreadable since the run began.
        return unreadableFolder(e, {first, second}).value_or(KelvaroError::of(KelvaroError::Kind::scanFailed));
    }
    try {
        // A decode error becomes an outcome value, so the future resolves to a KelvaroError
        // instead of throwing.
        return decodeCompareResult(copy);
    } catch (const DecodeError& error) {
        return KelvaroError::decodingFailed(error.detail());
    }
}

QStringList credentialNames(EngineSeam& engine) {
    // A null text, bad JSON, a non-array, or a single non-string element gives an empty list,
    // never a partial one.
    const char* text = engine.defaultProtectedNames();
    if (!text) return {};
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(text), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray()) return {};
    QStringList names;
    for (const QJsonValue& v : doc.array()) {
        if (!v.isString()) return {};
        names << v.toString();
    }
    return names;
}

KelvaroEngine::KelvaroEngine(EngineSeam& engine) : m_engine(engine), m_live(std::make_shared<LiveContext>()) {
    // At most two engine runs proceed at once; any further run queues in the pool.
    m_pool.setMaxThreadCount(2);
    // Each run blocks its thread for the whole engine call.
    m_pool.setStackSize(16 * 1024 * 1024);
}

KelvaroEngine::~KelvaroEngine() {
    // Cancels any published run, then waits for the pool so that no task outlives this object.
    m_live->requestCancel(m_engine);
    m_pool.waitForDone();
}

QFuture<RunResult> KelvaroEngine::scanDuplicates(const ScanOptions& options, const QString& storePath) {
    // startRun runs on the calling thread before the task is queued, so a cancel issued after this
    // call returns is not wiped by the task starting late.
    m_live->startRun();
    // live is shared so the LiveContext outlives the task; the engine is captured by pointer, and
    // the destructor's wait keeps it in use only while this object lives.
    return QtConcurrent::run(&m_pool, [e = &m_engine, live = m_live, options, storePath] {
        return runDuplicateScan(*e, *live, options, storePath);
    });
}

QFuture<RunResult> KelvaroEngine::scanDiskSpace(const ScanOptions& options, const QString& storePath) {
    m_live->startRun();
    return QtConcurrent::run(&m_pool, [e = &m_engine, live = m_live, options, storePath] {
        return runDiskSpaceScan(*e, *live, options, storePath);
    });
}

QFuture<CompareOutcome> KelvaroEngine::compareFolders(const QString& first, const QString& second, bool includeHidden,
                                                      bool followSymlinks) {
    m_live->startRun();
    return QtConcurrent::run(&m_pool, [=, e = &m_engine, live = m_live] {
        return runCompare(*e, *live, first, second, includeHidden, followSymlinks);
    });
}

}  // namespace kelvaro::app
