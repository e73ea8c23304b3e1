// What run_scan and run_report share: the cancel reset at the end of a run and
// the run's settings, built from the options handle in one place.
#pragma once

#include "compare/tree_comparison.h"
#include "core/options.h"
#include "duplicates/pipeline.h"
#include "walk/walker.h"

namespace kelvaro::engine {

// Clears the cancel flag on every way out of a run that has started.
class CancelReset {
public:
    explicit CancelReset(ProgressBlock& progress) : m_progress(progress) {}
    ~CancelReset() { m_progress.cancel.store(false, std::memory_order_seq_cst); }
    CancelReset(const CancelReset&) = delete;
    CancelReset& operator=(const CancelReset&) = delete;

private:
    ProgressBlock& m_progress;
};

// The walk of a run in `mode`, from the handle; every option keeps its name.
// All modes: the progress block, the worker count, hidden entries and the
// volume rule. Duplicate scan and folder compare: the sizes and links. Duplicate
// and disk-space scans: the Never Scan names and paths (as added), photo
// libraries and credentials; build output in the duplicate scan only. The
// handle must outlive the walk.
WalkSettings walkSettings(Options& options, ScanMode mode);

// A duplicate scan (scan or report) as the handle sets it.
void configureDuplicateScan(DuplicateScan& scan, Options& options);

// A folder compare as the handle sets it.
CompareSettings compareSettings(Options& options);

}  // namespace kelvaro::engine
