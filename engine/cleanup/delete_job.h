// The delete job frame shared by every delete export of a results handle
// (duplicate files, duplicate folders, disk-space items): one job per handle,
// progress counters, the cancel flag, and the delete report as the answer.
#pragma once

#include "cleanup/delete_lock.h"
#include "cleanup/removal.h"
#include "store/mapping_guard.h"
#include "store/results_handle.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <string_view>

namespace kelvaro::engine {

namespace json {
class Writer;
}

// The last error of a delete refused because another delete of the same
// results file runs, from any handle or process (see cleanup/delete_lock.h).
inline constexpr const char* kDeleteElsewhere =
    "Another window or program is deleting from these results. Try again when it has finished.";
// The last error of a delete refused because another delete of this account
// runs on other results (another results file, the disk-space Trash).
inline constexpr const char* kDeleteOfThisAccount =
    "Another delete of this account is running, from other results. Try again when it has finished.";
// The last error of every delete in a process that sees this account under
// other user ids than the machine's (a user namespace): the account's lock
// is named by its id, so such a delete could run beside another.
inline constexpr const char* kDeleteWithOtherIds =
    "Deleting is not possible inside a container or sandbox that maps this account to other user ids: from "
    "there, no other delete of this account can be held back.";

// A claim on the handle's delete job. Construction exchanges the running flag
// with 1: when a job was already running, claimed() is false, the last error
// is "A delete is already running" and nothing else was touched. It then
// takes the account's delete lock (cleanup/delete_lock.h), so that at most
// one delete runs at a time across handles, processes and results files: the
// checks that a copy stays hold only while no one else removes copies of the
// same groups. Held by a delete of the same results, the claim fails with
// kDeleteElsewhere, by one of other results with kDeleteOfThisAccount; a lock
// held by another account, or that cannot be made, fails it with its cause.
// Otherwise the counters start at 0 and a new answer begins; `begin` then
// readies the journal. The destructor of a successful claim clears the cancel
// flag, then the running flag, and lets go of the lock.
class DeleteJob {
public:
    explicit DeleteJob(ResultsHandle& handle);
    ~DeleteJob();
    DeleteJob(const DeleteJob&) = delete;
    DeleteJob& operator=(const DeleteJob&) = delete;

    bool claimed() const { return m_claimed; }
    // With the mapping guard armed, before anything is removed: saves onto
    // the record what the journal of a delete that never ended names (of
    // what these results hold) and opens this job's journal. False, with
    // "cannot write the removal journal: <why>" as the last error, when it
    // cannot be written: the delete then removes nothing.
    bool begin();
    // Journals what `tally` removes from here on.
    void attach(DeleteTally& tally) { tally.journal = &m_journal; }
    bool cancelRequested() const;
    void setTotal(uint64_t total);
    // Also drains the lock's queues now and then (DeleteLock::drain).
    void addDone(uint64_t count);

    // Saves the tally's removed paths into the handle's record (and its side
    // file) and, once they are saved, drops the journal; sets needs_rescan,
    // writes the report as the handle's answer and returns it; nullptr with
    // "out of memory" when it cannot be written.
    const char* finish(DeleteTally& tally);

private:
    ResultsHandle& m_handle;
    std::optional<DeleteLock> m_lock;
    RemovalJournal m_journal;
    uint32_t m_progressCalls = 0;
    bool m_claimed = false;
};

// The delete report of `tally`, minified, keys in fixed order.
void writeDeleteReport(json::Writer& writer, const DeleteTally& tally);

// Sets the last error for a failure thrown inside a delete export: an
// InvalidQuery gives `invalidMessage`, a damaged results file its
// corruption text, anything else "out of memory".
void reportDeleteFailure(ResultsHandle& handle, std::string_view invalidMessage, std::exception_ptr failure) noexcept;

// One delete export in the job frame, in the fixed order: claim the job,
// read the request with `parse()` (throwing InvalidQuery gives
// `invalidMessage`), refuse the Trash without a callback ("no Trash callback
// was provided"), ready the journal (`begin`), then `run(request, job,
// tally)`, save the removed paths and answer the delete report. Returns the
// report or nullptr with the last error.
template <typename Parse, typename Run>
const char* runDeleteExport(ResultsHandle& handle, std::string_view invalidMessage, bool toTrash,
                            trash_callback callback, Parse&& parse, Run&& run) noexcept {
    // The claim and the tally live here, outside the guarded call (see
    // store/mapping_guard.h).
    DeleteJob job(handle);
    if (!job.claimed()) return nullptr;
    DeleteTally tally;
    job.attach(tally);
    return guardDeleteCall<const char*>(handle, nullptr, [&]() -> const char* {
        try {
            auto request = parse();
            if (toTrash && callback == nullptr) {
                setLastError(handle, "no Trash callback was provided");
                return nullptr;
            }
            if (!job.begin()) return nullptr;
            run(request, job, tally);
            return job.finish(tally);
        } catch (...) {
            reportDeleteFailure(handle, invalidMessage, std::current_exception());
            return nullptr;
        }
    });
}

}  // namespace kelvaro::engine
