// The duplicate pipeline: walk the roots, narrow the files by size, quick
// digest and full digest, form the duplicate groups and count the totals.
#pragma once

#include "core/error.h"
#include "duplicates/duplicate_groups.h"
#include "duplicates/folder_records.h"
#include "walk/roots.h"
#include "walk/walker.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kelvaro::engine {

struct ProgressBlock;

// One duplicate scan: the caller fills the settings, runs the pipeline once
// and reads the results; everything is released with the block (or earlier
// with freeDuplicateScan).
struct DuplicateScan {
    // ---- settings ----
    // The walk as the run asks for it. The pipeline walks with these and its
    // own kind (dataless off, hard links folded); with folder analysis it
    // also collects the folder tree and records every file, without size
    // limits and without following links, and applies the sizes itself.
    WalkSettings walk{.minSize = 1, .includeHidden = true, .stayOnVolume = true, .skipPhotoLibraries = true};
    uint64_t quickHashBytes = 4096;
    bool useSha256 = false;
    bool analyzeDirs = false;
    // Whether the pipeline itself publishes the done phase at its end. A
    // caller that goes on to write (run_scan) clears it, so that the phase
    // only ever moves forward: ... analyzing, writing, done.
    bool publishDone = true;

    // ---- results ----
    std::vector<WalkFile> files;         // the walk's records
    std::vector<PathStorage> storage;    // the memory of every path below
    std::vector<WalkSkip> skips;         // with folder analysis only
    std::vector<DuplicateGroup> groups;  // final order: savings descending, then digest
    ScanTotals totals;
    // Roots whose walk failed (not cancelled, not out of memory), entries the
    // walk left out by errors and files that could not be read while hashing.
    uint64_t failedPaths = 0;
    std::vector<LeftOutEntry> leftOut;      // those entries, in path byte order
    std::optional<FolderAnalysis> folders;  // present when the folder analysis ran

    // The progress counters as each hashing stage left them (all zero for a
    // stage that did not run); every planned byte is counted by then.
    struct StageEnd {
        uint64_t done = 0, total = 0, bytesDone = 0, bytesTotal = 0;
    };
    StageEnd quickEnd, fullEnd;
};

// Returns None (results complete), Cancelled, OutOfMemory or an error of the
// walk's finish or the folder analysis (results then only fit for freeing).
// Runs on the caller's thread; the walk and the hashing stages start their
// own workers and end them before it returns.
EngineError runDuplicatePipeline(DuplicateScan& scan, std::span<const std::string> roots);

// Releases the records, paths, groups and folder analysis of a scan.
void freeDuplicateScan(DuplicateScan& scan);

}  // namespace kelvaro::engine
