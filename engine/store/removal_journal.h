// The journal of a running delete: what it is about to remove, appended as it
// goes to "<results>.removed.journal", so that a delete killed midway still
// leaves a true record of what went.
#pragma once

#include "platform/unique_fd.h"
#include "store/removed_paths.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro::engine {

// The removed-paths record is rewritten whole, so a delete saves it once, at
// its end; a process killed before that would leave its removals on no
// record. The journal closes that gap: it is opened before anything is
// removed (a delete that cannot keep one removes nothing), before each
// group's (or batch's) removals the delete appends their paths in one write,
// and when the record is saved at the end the journal goes. A journal that is still there was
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
    // Opens the journal for `record`, made when missing, before anything is
    // removed: empty, or why it cannot be written ("something other than a
    // file is at …", "… is on a read-only file system", …). A record with no
    // side file keeps no journal.
    std::string open(const RemovedPaths& record);
    // One path about to go, written at the next commit.
    void add(std::string_view path);
    // Appends the paths added since the last commit in one write. False when
    // they could not be written: they must not go.
    bool commit();
    // The delete's removals are on the record: the journal file goes.
    void end();

private:
    std::string m_path;
    std::string m_pending;
    UniqueFd m_fd;
};

// Leaves in a list of paths only those the results hold (store/held_paths.h).
using KeepHeldPaths = std::function<void(std::vector<std::string>& paths)>;

// At open: adds to `record`, in memory, the paths that a journal left by a
// delete that never ended names, that no longer exist and that `keepHeld`
// keeps.
void replayRemovalJournal(RemovedPaths& record, const KeepHeldPaths& keepHeld);

// Before a delete starts, with the delete lock held (no other delete appends
// to the journal then): saves what a journal left behind names, as the
// replay takes it, onto the record and removes the journal. It stays when
// the record cannot be written. True when the record changed.
bool settleRemovalJournal(RemovedPaths& record, const KeepHeldPaths& keepHeld);

}  // namespace kelvaro::engine
