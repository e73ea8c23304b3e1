// The user's one delete lock: at most one delete of this account runs at a
// time, whichever results file, handle or process it comes from.
#pragma once

#include "store/lock_file.h"

#include <memory>
#include <string>

namespace kelvaro::engine {

// Two deletes may touch the same files through any two results files (one
// file under two names, a copy, two scans of the same folders, the duplicate
// and the disk-space results of one person), so the lock belongs to the
// account, not to a results file. It lies in a folder "kelvaro" of the
// account's runtime folder ($XDG_RUNTIME_DIR when that is a folder of this
// account that no one else may enter), else of its cache folder
// ($XDG_CACHE_HOME, else ~/.cache). The folder is made 0700 when missing and
// used only when it is a folder of this account, not a link, that no one
// else may write in; the lock file "delete.lock" in it follows LockFile's
// protocol and must belong to this account.
class DeleteLock {
public:
    DeleteLock();

    bool held() const { return m_lock && m_lock->state() == LockFile::State::Held; }
    bool busy() const { return m_lock && m_lock->state() == LockFile::State::Busy; }
    // Why the lock could not be made, naming the folder or file at fault.
    const std::string& problem() const { return m_problem; }

private:
    std::unique_ptr<LockFile> m_lock;
    std::string m_problem;
};

// The folder the delete lock lies in, as the next DeleteLock would choose it.
std::string deleteLockFolder();

}  // namespace kelvaro::engine
