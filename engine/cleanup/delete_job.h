// The delete job frame shared by every delete export of a results handle
// (duplicate files, duplicate folders, disk-space items): one job per handle,
// progress counters, the cancel flag, and the delete report as the answer.
#pragma once

#include "cleanup/removal.h"
#include "store/results_handle.h"

#include <cstdint>

namespace kelvaro::engine {

namespace json {
class Writer;
}

// A claim on the handle's delete job. Construction exchanges the running flag
// with 1: when a job was already running, claimed() is false, the last error
// is "A delete is already running" and nothing else was touched. Otherwise
// the counters start at 0 and a new answer begins. The destructor of a
// successful claim clears the cancel flag, then the running flag.
class DeleteJob {
public:
    explicit DeleteJob(ResultsHandle& handle);
    ~DeleteJob();
    DeleteJob(const DeleteJob&) = delete;
    DeleteJob& operator=(const DeleteJob&) = delete;

    bool claimed() const { return m_claimed; }
    bool cancelRequested() const;
    void setTotal(uint64_t total);
    void addDone(uint64_t count);

    // Saves the tally's removed paths into the handle's record (and its side
    // file), sets needs_rescan, writes the report as the handle's answer and
    // returns it; nullptr with "out of memory" when it cannot be written.
    const char* finish(DeleteTally& tally);

private:
    ResultsHandle& m_handle;
    bool m_claimed = false;
};

// The delete report of `tally`, minified, keys in fixed order.
void writeDeleteReport(json::Writer& writer, const DeleteTally& tally);

}  // namespace kelvaro::engine
