// run_report: the one-shot runs that answer with a JSON document instead of a
// results file (mode 1 folder compare, mode 0 duplicates report).
#include "core/boundary.h"
#include "core/options.h"
#include "api/run_common.h"
#include "compare/compare_report.h"
#include "compare/tree_comparison.h"
#include "duplicates/duplicates_report.h"
#include "duplicates/pipeline.h"

#include <ctime>
#include <new>
#include <string>

namespace kelvaro::engine {

namespace {

const char* keepReport(Options& o, std::string&& text) {
    o.reportText = std::move(text);
    o.hasReportText = true;
    return o.reportText.c_str();
}

const char* runCompareReport(Options& o) {
    if (o.roots.size() < 2) return nullptr;
    o.progress.beginRun();
    CancelReset cancelReset(o.progress);

    CompareSettings settings;
    settings.minSize = o.minSize;
    settings.maxSize = o.maxSize;
    settings.threads = o.threads;
    settings.includeHidden = o.includeHidden;
    settings.followSymlinks = o.followSymlinks;
    settings.stayOnVolume = o.stayOnVolume;
    settings.progress = &o.progress;
    settings.chunkSize = kCompareChunkBytes;
    TreeComparison comparison;
    if (compareFolderTrees(comparison, settings, o.roots[0], o.roots[1]) != EngineError::None) return nullptr;
    o.progress.enterPhase(Phase::Done);

    std::string text;
    writeCompareReport(text, comparison);
    freeTreeComparison(comparison);
    return keepReport(o, std::move(text));
}

const char* runDuplicatesReport(Options& o) {
    o.progress.beginRun();
    CancelReset cancelReset(o.progress);
    const ByteStringList names = excludedNames(o, true);
    DuplicateScan scan;
    configureDuplicateScan(scan, o, names);
    if (runDuplicatePipeline(scan, o.roots) != EngineError::None) return nullptr;

    std::string text;
    writeDuplicatesReport(text, scan.groups, scan.totals, scan.folders ? &*scan.folders : nullptr,
                          static_cast<int64_t>(std::time(nullptr)));
    o.progress.enterPhase(Phase::Done);
    freeDuplicateScan(scan);
    return keepReport(o, std::move(text));
}

}  // namespace

}  // namespace kelvaro::engine

using namespace kelvaro::engine;

extern "C" KELVARO_API const char* run_report(kv_options* options) {
    if (options == nullptr) return nullptr;
    Options& o = *options;
    o.reportText = std::string();
    o.hasReportText = false;
    return guardStatus<const char*>(nullptr, [&]() -> const char* {
        switch (static_cast<ScanMode>(o.mode)) {
        case ScanMode::FolderCompare: return runCompareReport(o);
        case ScanMode::Duplicates: return runDuplicatesReport(o);
        case ScanMode::DiskSpace: break;
        }
        return nullptr;
    });
}
