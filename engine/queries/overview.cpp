// scan_overview: the results file as a whole, from its header and folder tables.
#include "core/saturating.h"
#include "json/json_writer.h"
#include "kelvaro/engine.h"
#include "queries/path_names.h"
#include "queries/results_access.h"

#include <cstdint>

using namespace kelvaro::engine;

extern "C" KELVARO_API const char* scan_overview(kv_results* results) {
    if (results == nullptr) return nullptr;
    ResultsHandle& h = *results;
    return runQuery(h, "scan results file is invalid", [&] {
        // Every check passes before anything is written. The whole-folder
        // figure is the file as written: removed folders and protected copies
        // change the set rows, never this sum.
        uint64_t reclaimable = 0;
        for (uint64_t i = 0; i < h.tableCount(kTableSets); ++i) {
            const SetRecord set = readSet(h, i);
            const uint64_t extra = set.folderCount == 0 ? 0 : uint64_t(set.folderCount) - 1;
            reclaimable = saturatingAdd(reclaimable, saturatingMul(set.bytes, extra));
        }
        uint64_t redundant = 0;
        for (uint64_t i = 0; i < h.tableCount(kTablePairs); ++i) {
            if (readPair(h, i).relation != 3) ++redundant;
        }
        const ResultsHeader& hd = h.header;
        json::Writer w(h.answer);
        w.beginObject();
        writePathArrayMember(w, "roots", h.roots, [](const std::string& root) { return std::string_view(root); });
        w.key("generated_at");
        // The header keeps unsigned seconds: a value past the signed range
        // saturates like any other too-large time instead of turning negative.
        w.signedNumber(hd.generatedAt > uint64_t(INT64_MAX) ? INT64_MAX : toMillis(int64_t(hd.generatedAt)));
        const std::pair<const char*, uint64_t> counters[] = {
            {"files_scanned", hd.filesScanned},       {"bytes_scanned", hd.bytesScanned},
            {"duplicate_groups", hd.duplicateGroups}, {"duplicate_files", hd.duplicateFiles},
            {"space_savings", hd.spaceSavings},       {"scan_time_ns", hd.scanTimeNs},
            {"excluded_entries", hd.excludedEntries}, {"overlapping_roots", hd.overlappingRoots},
            {"failed_paths", hd.failedPaths},         {"dataless_skipped", hd.datalessSkipped},
            {"dataless_bytes", hd.datalessBytes},     {"clone_hash_skips", hd.cloneHashSkips}};
        for (const auto& [key, value] : counters) {
            w.key(key);
            w.number(value);
        }
        w.key("has_directories");
        w.boolean(hd.folderAnalysisRan());
        w.key("dirs_analyzed");
        w.number(hd.dirsAnalyzed);
        w.key("dirs_incomplete");
        w.number(hd.dirsIncomplete);
        w.key("identical_sets");
        w.number(h.tableCount(kTableSets));
        w.key("overlaps");
        w.number(h.tableCount(kTablePairs));
        w.key("redundant_pairs");
        w.number(redundant);
        w.key("reclaimable");
        w.number(reclaimable);
        w.endObject();
    });
}
