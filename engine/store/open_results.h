// Opening a results file into a results handle: the work of `open_results`.
#pragma once

#include "store/results_handle.h"

#include <functional>
#include <memory>

namespace kelvaro::engine {

// Maps the file at `path`, checks every header field and table bound, and
// fills the handle's roots (from `rootsJson`, else the roots side file, else
// derived from the results) and removed paths. Null when the file cannot be
// opened or read, or was cut or replaced while it was read. `afterMapping`,
// when given, runs once the file is mapped and before any of it is read.
std::unique_ptr<kv_results> openResultsFile(const char* path, const char* rootsJson,
                                            const std::function<void()>& afterMapping = {});

}  // namespace kelvaro::engine
