// The privacy check run before a root folder is listed: opens the root and the
// privacy-protected home folders below it on a probe thread that a cancel can
// abandon, and notes the folders that refuse access.
#pragma once

#include "core/error.h"
#include "walk/worker_pool.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro::engine::detail {

// The protected home folders, relative to HOME, in probing order.
extern const char* const kPrivacyFolders[17];

// The first probe list of root R (no trailing "/"): R, then each protected
// folder of `home` that lies strictly below R and is not an exclude path.
std::vector<std::string> privacyProbeList(std::string_view root, const char* home,
                                          std::span<const std::string> excludePaths);

// Opens each path in order on a probe thread; `statuses` gets 0 or the errno
// of each open. A cancel seen for 250 ms while an open hangs abandons the probe
// thread (detached) and gives Cancelled. None, Cancelled or OutOfMemory.
EngineError probePrivacyFolders(WalkState& state, std::vector<std::string>& paths, std::vector<uint32_t>& statuses);

// The whole check for a root folder; copies refused folders into
// state.privacyDenied (their bytes live in the root context's storage).
// None, CannotOpenDirectory, Cancelled or OutOfMemory.
EngineError runPrivacyCheck(WalkState& state, WalkWorker& rootContext, std::string_view root);

}  // namespace kelvaro::engine::detail
