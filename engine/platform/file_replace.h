// Writing files the engine owns without blocking, without writing through a
// link and without overwriting anything that is not a regular file.
#pragma once

#include "platform/unique_fd.h"

#include <string>
#include <string_view>

namespace kelvaro::engine {

// Creates a new, empty regular file "<prefix>.XXXXXX" (six random
// characters, created exclusively, mode 0600) and opens it for writing:
// opened with O_NOFOLLOW | O_NONBLOCK so that nothing in the way is followed or
// waited on, checked to be a regular file, then set back to blocking. The
// name goes to `created`. An empty descriptor (errno set) when no such file
// could be made.
UniqueFd createUniqueFile(std::string_view prefix, std::string& created);

enum class ReplaceOutcome {
    Written,
    NotRegular,  // something other than a regular file or a link is in the way
    Failed,      // the temporary file could not be made, written or renamed
};

// Replaces the file at `path` with `bytes`: written to a uniquely named
// temporary file beside it, then renamed over it. A link at `path` is
// replaced itself, never its target; a FIFO, device, socket or folder there
// is left alone (NotRegular). On any failure the temporary file is removed.
ReplaceOutcome replaceFile(const std::string& path, std::string_view bytes);

}  // namespace kelvaro::engine
