// The journal of a running delete: what it is about to remove, appended as it
// goes to "<results>.removed.journal", so that a delete killed midway still
// leaves a true record of what went.
#pragma once

#include "platform/unique_fd.h"
#include "store/removed_paths.h"

#include <string>
#include <string_view>

namespace kelvaro::engine {

// The removed-paths record is rewritten whole, so a delete saves it once, at
// its end; a process killed before that would leave its removals on no
// record. The journal closes that gap: before each group's (or batch's)
// removals the delete appends their paths in one write, and when the record
// is saved at the end the journal goes. A journal that is still there was
// left by a delete that never ended: of its paths, those that no longer exist
// are the ones that went (a path that is still there was not removed, or was
// put back from the Trash, and stays on show).
//
// Lines: "kelvaro-removal-journal <results id in hex>", then one standard
// base64 path each; a last line without its newline (a write cut short) is
// not read. The journal is not synced to the disk: it guards against the
// process ending, whose writes the kernel keeps. A system crash may lose its
// last lines, as it may lose the removals themselves; either way such a file
// only shows again as "no longer exists" at the next delete. A sync per group
// would cost a disk flush each and make deletes of many small groups several
// times slower.
class RemovalJournal {
public:
    // Journals for `record` (nothing when the record has no side file). The
    // file is made at the first commit.
    void start(const RemovedPaths& record);
    // One path about to go, written at the next commit.
    void add(std::string_view path);
    // Appends the paths added since the last commit in one write.
    void commit();
    // The delete's removals are on the record: the journal file goes.
    void end();

private:
    std::string m_path;
    std::string m_header;
    std::string m_pending;
    UniqueFd m_fd;
    bool m_failed = false;
};

// At open: adds to `record`, in memory, the paths that a journal left by a
// delete that never ended names and that no longer exist.
void replayRemovalJournal(RemovedPaths& record);

// Before a delete starts, with the delete lock held (no other delete appends
// to the journal then): saves what a journal left behind names onto the
// record and removes the journal. It stays when the record cannot be written.
// True when the record changed.
bool settleRemovalJournal(RemovedPaths& record);

}  // namespace kelvaro::engine
