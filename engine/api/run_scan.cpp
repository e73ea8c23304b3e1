// run_scan: a duplicate scan (mode 0) or a disk-space scan (mode 2) from an
// options handle to a results file.
#include "core/boundary.h"
#include "core/options.h"
#include "api/run_common.h"
#include "api/space_scan_hook.h"
#include "duplicates/pipeline.h"
#include "space/space_tree_build.h"
#include "store/results_writer.h"
#include "store/scan_lock.h"
#include "walk/entry_rules.h"
#include "walk/roots.h"
#include "walk/walker.h"

#include <atomic>
#include <string_view>
#include <sys/stat.h>

namespace kelvaro::engine {

namespace detail {
namespace {
std::atomic<SpaceWalkedHook> g_spaceWalkedHook{nullptr};
std::atomic<void*> g_spaceWalkedContext{nullptr};
}  // namespace

void setSpaceWalkedHook(SpaceWalkedHook hook, void* context) {
    g_spaceWalkedContext.store(context, std::memory_order_relaxed);
    g_spaceWalkedHook.store(hook, std::memory_order_release);
}
}  // namespace detail

namespace {

enum Status : int32_t { kDone = 0, kFailed = 1, kCancelled = 2, kNoResultsFile = 3, kResultsBusy = 4 };

int32_t statusOf(EngineError e) {
    if (e == EngineError::None) return kDone;
    return e == EngineError::Cancelled ? kCancelled : kFailed;
}

int32_t writeAndFinish(ProgressBlock& progress, std::string_view path, const ResultsWriterInput& input) {
    // A cancel that came after the last stage's check still stops the run
    // before anything is written.
    if (progress.isCancelled()) return kCancelled;
    progress.enterPhase(Phase::Writing);
    if (writeResultsFile(path, input) != EngineError::None) return kFailed;
    progress.enterPhase(Phase::Done);
    return kDone;
}

int32_t duplicateScan(Options& options, std::string_view path) {
    DuplicateScan scan;
    configureDuplicateScan(scan, options);
    scan.publishDone = false;  // writing and done follow here
    if (const EngineError e = runDuplicatePipeline(scan, options.roots); e != EngineError::None) return statusOf(e);

    ResultsWriterInput input;
    input.groups = scan.groups;
    input.totals = scan.totals;
    input.failedPaths = scan.failedPaths;
    input.leftOut = scan.leftOut;
    input.folders = scan.folders ? &*scan.folders : nullptr;
    input.useSha256 = options.useSha256;
    return writeAndFinish(options.progress, path, input);
}

int32_t diskSpaceScan(Options& options, std::string_view path) {
    ProgressBlock& progress = options.progress;
    progress.enterPhase(Phase::Scanning);
    const uint64_t start = monotonicNanos();
    const uint64_t startedAt = scanStartNanos();
    const std::vector<std::string> roots = normalizeRoots(options.roots);
    ByteStringList excludePaths = canonicalPathList(options.excludePaths);

    // The whole tree with every file once; game libraries are counted (the
    // tree marks what lies in them).
    WalkState walk(walkSettings(options, ScanMode::DiskSpace));
    walk.folderTree = true;
    walk.foldHardLinks = true;
    walk.walkGameLibraries = true;
    walk.excludePaths = excludePaths;
    uint64_t failedRoots = 0;
    for (const std::string& root : roots) {
        const EngineError e = walkTrees(walk, root);
        if (e == EngineError::Cancelled || e == EngineError::OutOfMemory) return statusOf(e);
        if (e != EngineError::None) ++failedRoots;
    }
    if (const EngineError e = finishWalk(walk); e != EngineError::None) return statusOf(e);
    if (const detail::SpaceWalkedHook hook = detail::g_spaceWalkedHook.load(std::memory_order_acquire))
        hook(detail::g_spaceWalkedContext.load(std::memory_order_relaxed));

    progress.enterPhase(Phase::Analyzing);
    space::SpaceTree tree;
    const std::optional<std::string_view> firstRoot = roots.empty() ? std::nullopt
                                                                    : std::optional<std::string_view>(roots.front());
    if (space::buildSpaceTree(walk.files, walk.folders, walk.skips, walk.excluded, walk.errors, firstRoot, tree) !=
        space::SpaceBuildStatus::Ok) {
        return kFailed;
    }
    if (progress.isCancelled()) return kCancelled;

    ResultsWriterInput input;
    input.totals.filesScanned = tree.totals.files;
    input.totals.bytesScanned = tree.totals.logical;
    const uint64_t now = monotonicNanos();
    input.totals.scanTimeNs = now > start ? now - start : 0;
    input.totals.excludedEntries = walk.excluded;
    input.totals.overlappingRoots = options.roots.size() - roots.size();
    input.failedPaths = failedRoots;
    input.spaceTree = &tree;
    input.startedAtNs = startedAt;
    return writeAndFinish(progress, path, input);
}

int32_t runScan(Options& options, const char* resultsPath) {
    if (options.mode == uint32_t(ScanMode::FolderCompare)) return kNoResultsFile;
    ProgressBlock& progress = options.progress;
    // Held from before the first stage to after the rename, so a second run
    // for the same results is refused rather than replacing them under this
    // one. A folder that takes no lock file runs unlocked: the write fails
    // there all the same.
    const ScanLock lock(resultsPath);
    if (lock.state() == ScanLock::State::Busy) return kResultsBusy;
    if (lock.state() == ScanLock::State::NotRegular) return kFailed;
    progress.beginRun();
    CancelReset reset(progress);
    try {
        const std::string_view path(resultsPath);
        return options.mode == uint32_t(ScanMode::DiskSpace) ? diskSpaceScan(options, path)
                                                             : duplicateScan(options, path);
    } catch (const std::bad_alloc&) {
        return kFailed;
    }
}

}  // namespace

}  // namespace kelvaro::engine

using namespace kelvaro::engine;

extern "C" KELVARO_API int32_t run_scan(kv_options* options, const char* results_path) {
    if (options == nullptr || results_path == nullptr) return kFailed;
    return guardStatus<int32_t>(kFailed, [&] { return runScan(*options, results_path); });
}
