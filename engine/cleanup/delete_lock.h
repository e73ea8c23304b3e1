// The account's one delete lock: at most one delete of this account runs at a
// time on this machine, whichever results file, handle or process it comes
// from, whatever the environment of each process.
#pragma once

#include "platform/unique_fd.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace kelvaro::engine {

// Two deletes may touch the same files through any two results files (one
// file under two names, a copy, two scans of the same folders, the duplicate
// and the disk-space results of one person), so the lock belongs to the
// account, not to a results file.
//
// It is a name in Linux's abstract socket namespace, "kelvaro-delete-<uid>"
// (the effective uid), bound by a listening stream socket for as long as the
// delete runs. No file stands for it: no variable (HOME, XDG_*), link or
// folder mode chooses it, nothing on disk can be removed or replaced to split
// it, and the kernel frees the name when the socket closes, the process's
// death included. A second bind of the name fails; the loser then connects to
// it and reads the holder's credentials (SO_PEERCRED) to tell a delete of
// this account from a process of another account sitting on the name.
//
// Before the account's name, a delete binds a second name made from its
// results file's identity, "kelvaro-delete-<uid>-<device>-<inode>", so that a
// refused delete can say whether these results or other results are being
// deleted. The holder lets go of the account's name first.
//
// The name and the holder check take the account by its id as the machine
// knows it. A process inside a user namespace sees its ids renamed (`unshare
// -r`, a rootless container: the account is 0 there) and cannot learn the
// machine's id of its account: /proc/self/uid_map shows one level only, and
// a namespace inside it may rename them again. Only a map of every id to
// itself, exactly "0 0 4294967295", can exist solely where every level above
// maps every id to itself as well (a level with fewer ids cannot hand on all
// of them, and a shifted map would need an id past the last). So a process
// whose uid_map is anything else, or cannot be read, takes no lock and every
// delete there is refused (State::RenamedIds): with a name of its own it
// would run beside a delete outside. The peer credentials need no such care:
// the kernel gives them in the reader's namespace.
//
// Limits: abstract names are per network namespace, so a process of this
// account started in another one (`unshare -n`, a sandbox without network)
// takes a lock of its own; any account may bind any name, so another account
// can keep this one's deletes refused (each refusal says so), but never let
// two of them run.
class DeleteLock {
public:
    enum class State : uint8_t {
        Held,          // this holder has the lock
        TheseResults,  // a delete of the same results file runs
        OtherResults,  // another delete of this account runs, on other results
        OtherAccount,  // a process of another account holds one of the names
        Unanswered,    // a name is taken and its holder cannot be asked who it is
        Unavailable,   // no socket could be made or bound (problem() says why)
        RenamedIds     // this process sees the account under other ids than the machine's, or cannot tell
    };

    // The lock for a delete of the results file with this device and inode.
    DeleteLock(uint64_t resultsDevice, uint64_t resultsInode);

    State state() const { return m_state; }
    bool held() const { return m_state == State::Held; }
    // Why the lock could not be had, for a message: "" when held, when a
    // delete of this account holds it, or for State::RenamedIds when the
    // process's ids were read and are not the machine's.
    std::string problem() const;
    // Accepts and closes the connections that refused deletes left waiting in
    // the holder's queues, so that they never fill (a full queue cannot be
    // asked who holds it). Cheap when none wait; never blocks.
    void drain();

private:
    UniqueFd m_results;  // declared first: closed after the account's name
    UniqueFd m_account;
    State m_state = State::Unavailable;
    int m_error = 0;
    uid_t m_holder = 0;  // the other account's uid with State::OtherAccount
};

namespace detail {
// Whether the text of a /proc/<pid>/uid_map maps every id to itself: one
// line of the three numbers 0, 0 and 4294967295.
bool mapsEveryIdToItself(std::string_view uidMap);
// The abstract names (without their leading NUL) the next DeleteLock binds.
std::string deleteLockName();
std::string resultsDeleteLockName(uint64_t device, uint64_t inode);
// Test seam: appended to every name, so that test programs running at once
// as one user each have a lock of their own. Set it before any thread starts.
void setDeleteLockSuffix(std::string_view suffix);
}  // namespace detail

}  // namespace kelvaro::engine
