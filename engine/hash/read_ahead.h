// Whole-file hashing with the reading on a second thread: the copy out of the
// page cache and the hashing of what was copied before overlap, so a large
// file takes about the longer of the two instead of their sum.
#pragma once

#include "core/error.h"
#include "hash/digest.h"

namespace kelvaro::engine {

// Feeds `hasher` everything read from `fd` (positioned at the start) up to the
// end of the file, in order. None, or ReadFailed when a read failed. Sets
// `started` to false, having read nothing, when no thread (or no buffer) could
// be made.
EngineError hashReadingAhead(ContentHasher& hasher, int fd, bool& started);

}  // namespace kelvaro::engine
