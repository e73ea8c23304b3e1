// What run_scan and run_report share: the cancel reset at the end of a run,
// the run's excluded names, and a duplicate scan set up from the options.
#pragma once

#include "core/options.h"
#include "duplicates/pipeline.h"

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

// The run's Never Scan names: the build-output names (duplicate scans only,
// when asked for), the credential names (when asked for), then the handle's
// own names. Throws std::bad_alloc.
ByteStringList excludedNames(const Options& options, bool duplicateScan);

// The duplicate pipeline's settings from the handle; `names` (the run's
// excluded names) and the handle must outlive the scan.
void configureDuplicateScan(DuplicateScan& scan, Options& options, const ByteStringList& names);

}  // namespace kelvaro::engine
