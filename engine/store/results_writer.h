// writeResultsFile: streams a scan's groups, totals, folder tables and
// optional disk-space section into a results file (layout: results_format.h),
// through a partial file of its own ("<path>.partial.XXXXXX", created
// exclusively) and a rename.
#pragma once

#include "core/error.h"
#include "duplicates/duplicate_groups.h"
#include "duplicates/folder_records.h"
#include "space/space_tree.h"

#include <span>
#include <string_view>

namespace kelvaro::engine {

struct ResultsWriterInput {
    std::span<const DuplicateGroup> groups;  // in final order; empty for a disk-space scan
    ScanTotals totals;
    uint64_t failedPaths = 0;                     // entries left out by errors
    std::span<const LeftOutEntry> leftOut;        // those listed (duplicate scans): table T8
    const FolderAnalysis* folders = nullptr;      // the folder analysis ran: tables T2 to T5
    const space::SpaceTree* spaceTree = nullptr;  // a disk-space scan: section T7
    bool useSha256 = false;
    // When the disk-space scan began (`scanStartNanos`), so that a later
    // delete can tell a file changed since; 0 for none.
    uint64_t startedAtNs = 0;
};

// The current time in nanoseconds since 1970, as a scan's start: every
// change the kernel stamps before it is stamped no later (a change time is
// taken from this clock, or from its coarse form, which lags it).
uint64_t scanStartNanos();

// Returns None, or PathTooLong or NotRegularFile (a FIFO, device or socket
// holds `path`; nothing created), CannotCreateFile,
// WriteFailed, StringTooLong (a path or name does not fit its length field)
// or RenameFailed. On every failure the partial file is removed
// and an earlier file at `path` is left as it was.
EngineError writeResultsFile(std::string_view path, const ResultsWriterInput& input);

}  // namespace kelvaro::engine
