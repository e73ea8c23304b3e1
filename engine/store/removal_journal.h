// The journal of a running delete: what it is about to remove, appended as it
// goes to "<results>.removed.journal", so that a delete killed midway still
// leaves a true record of what went.
#pragma once

#include "platform/unique_fd.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro::engine {

// The removed-paths record is rewritten whole, so a delete saves it once, at
// its end; a process killed before that would leave its removals on no
// record. The journal closes that gap: it is opened before anything is
// removed (a delete that cannot keep one removes nothing), before each
// group's (or batch's) removals the delete appends their paths in one write,
// and when the record is saved at the end the journal goes. A journal that is
// still there was left by a delete that never ended: of its paths, those that
// no longer exist are the ones that went (a path that is still there was not
// removed, or was put back from the Trash, and stays on show).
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
    // Opens the journal at `path` (the record's; empty when the record has no
    // side file: then no journal is kept) for results `resultsId`, made when
    // missing, before anything is removed: empty, or why it cannot be
    // written ("something other than a file is at …", "… is on a read-only
    // file system", …).
    std::string open(const std::string& path, std::string_view resultsId);
    // One path about to go, written at the next commit.
    void add(std::string_view path);
    // Appends the paths added since the last commit in one write. False when
    // they could not be written: they must not go. A write cut short is
    // taken back, so that the journal holds whole lines only.
    bool commit();
    // The delete's removals are on the record: the journal file goes.
    void end();

private:
    std::string m_path;
    std::string m_pending;
    UniqueFd m_fd;
    bool m_cut = false;  // a part line could not be taken back: nothing more is written
};

// What a journal left behind by a delete that never ended says; the
// removed-paths record applies it (store/removed_paths.h).
struct LeftJournal {
    enum class State : uint8_t {
        None,       // no journal (or something that is not a file in its place)
        Read,       // read: `gone` holds what it says went
        Unreadable  // a journal that cannot be read: no one can tell what went
    };
    State state = State::None;
    // Its paths that no longer exist, in its order.
    std::vector<std::string> gone;
};

// Reads the journal at `path` left for results `resultsId`; a journal of
// other results under that name says nothing of these (read, nothing gone).
LeftJournal readLeftJournal(const std::string& path, std::string_view resultsId);

}  // namespace kelvaro::engine
