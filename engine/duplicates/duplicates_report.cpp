/*
 * Builds the duplicates report by appending text straight to one string, with no document tree in
 * between. Each helper writes its fragment at a fixed indentation and either ends the line itself
 * or leaves the comma and line feed to its caller. Every object and array therefore closes
 * correctly only when the helpers are called in the order writeDuplicatesReport uses. Number,
 * human-size and time members share member() and endLine(), and size and time text is formatted
 * into a stack buffer before quoting.
 */
#include "duplicates/duplicates_report.h"

#include "duplicates/text_format.h"
#include "json/json_writer.h"

namespace kelvaro::engine {

namespace {

// Starts a member line: indentation, the quoted key, ": ".
void member(std::string& out, size_t indent, std::string_view key) {
    json::appendIndent(out, indent);
    json::appendQuoted(out, key);
    out += ": ";
}

// The end of a member line: a comma unless it is the object's last member.
void endLine(std::string& out, bool last) { out += last ? "\n" : ",\n"; }

// `last` must be true only for an object's final member, or the output gets a trailing comma; most
// calls leave it false.
void numberMember(std::string& out, size_t indent, std::string_view key, uint64_t value, bool last = false) {
    member(out, indent, key);
    json::appendNumber(out, value);
    endLine(out, last);
}

// Writes a byte count as quoted human-readable text beside its raw number; the stack buffer only
// has to live until appendQuoted has copied it.
void humanMember(std::string& out, size_t indent, std::string_view key, uint64_t bytes, bool last = false) {
    char buffer[kHumanSizeBuffer];
    member(out, indent, key);
    json::appendQuoted(out, formatHumanSize(bytes, buffer));
    endLine(out, last);
}

// Times always go out as quoted ISO UTC strings, never as raw seconds, both in member lines and
// inside the one-line directory entries.
void appendTime(std::string& out, int64_t seconds) {
    char buffer[kIsoUtcBuffer];
    json::appendQuoted(out, formatIsoUtc(seconds, buffer));
}

void timeMember(std::string& out, size_t indent, std::string_view key, int64_t seconds, bool last = false) {
    member(out, indent, key);
    appendTime(out, seconds);
    endLine(out, last);
}

// Every ScanTotals field appears here except scanTimeNs, which is written at the top level in
// milliseconds. clone_hash_skips is last, so it alone ends without a comma, and the closing brace
// always takes one because "groups" always follows.
void writeSummary(std::string& out, const ScanTotals& t) {
    member(out, 2, "summary");
    out += "{\n";
    numberMember(out, 4, "files_scanned", t.filesScanned);
    numberMember(out, 4, "bytes_scanned", t.bytesScanned);
    humanMember(out, 4, "bytes_scanned_human", t.bytesScanned);
    numberMember(out, 4, "duplicate_groups", t.duplicateGroups);
    numberMember(out, 4, "duplicate_files", t.duplicateFiles);
    numberMember(out, 4, "space_savings", t.spaceSavings);
    humanMember(out, 4, "space_savings_human", t.spaceSavings);
    numberMember(out, 4, "excluded_entries", t.excludedEntries);
    numberMember(out, 4, "overlapping_roots", t.overlappingRoots);
    numberMember(out, 4, "empty_files", t.emptyFiles);
    numberMember(out, 4, "unique_size_files", t.uniqueSizeFiles);
    numberMember(out, 4, "size_groups", t.sizeGroups);
    numberMember(out, 4, "candidate_files", t.candidateFiles);
    numberMember(out, 4, "quick_hash_jobs", t.quickHashJobs);
    numberMember(out, 4, "full_hash_jobs", t.fullHashJobs);
    numberMember(out, 4, "dataless_skipped", t.datalessSkipped);
    numberMember(out, 4, "dataless_bytes", t.datalessBytes);
    numberMember(out, 4, "clone_hash_skips", t.cloneHashSkips, true);
    out += "  },\n";
}

// Leaves the group's own object open: the caller writes its closing brace with or without a comma,
// since only the caller knows whether another group follows. "count" is the member count, not
// storageCopies.
void writeGroup(std::string& out, const DuplicateGroup& group) {
    out += "    {\n";
    member(out, 6, "hash");
    json::appendDigest(out, group.digest);
    out += ",\n";
    numberMember(out, 6, "size", group.size);
    humanMember(out, 6, "size_human", group.size);
    numberMember(out, 6, "count", group.members.size());
    numberMember(out, 6, "savings", group.savings);
    humanMember(out, 6, "savings_human", group.savings);
    member(out, 6, "files");
    out += "[\n";
    // Each file object takes a comma unless it is the group's last member; "files" is the group's
    // last key, so its closing bracket takes none.
    for (size_t i = 0; i < group.members.size(); ++i) {
        const GroupMember& m = group.members[i];
        out += "        {\n";
        member(out, 10, "path");
        json::appendQuoted(out, m.path);
        out += ",\n";
        timeMember(out, 10, "mtime", m.mtime, true);
        out += i + 1 < group.members.size() ? "        },\n" : "        }\n";
    }
    out += "      ]\n";
}

// Ends at the set's closing brace with no comma or line feed, which writeRecordArray supplies.
// Each directory sits on one line at ten spaces, and endLine adds a comma after every entry but
// the last.
void writeSet(std::string& out, const FolderSetRecord& set) {
    out += "      {\n";
    member(out, 8, "digest");
    json::appendDigest(out, set.digest);
    out += ",\n";
    numberMember(out, 8, "count", set.count);
    numberMember(out, 8, "file_count", set.files);
    numberMember(out, 8, "bytes", set.bytes);
    humanMember(out, 8, "bytes_human", set.bytes);
    numberMember(out, 8, "reclaimable", set.reclaimable);
    humanMember(out, 8, "reclaimable_human", set.reclaimable);
    member(out, 8, "dirs");
    out += "[\n";
    for (size_t i = 0; i < set.members.size(); ++i) {
        const SetMemberRecord& m = set.members[i];
        json::appendIndent(out, 10);
        out += "{ \"path\": ";
        json::appendQuoted(out, m.path);
        out += ", \"newest_mtime\": ";
        appendTime(out, m.newestMtime);
        out += ", \"skipped_entries\": ";
        json::appendNumber(out, m.skippedEntries);
        out += " }";
        endLine(out, i + 1 == set.members.size());
    }
    out += "        ]\n      }";
}

// Like writeSet, this ends at the closing brace. The separator between the two sides is written
// here because writeOverlapSide leaves it out.
void writePair(std::string& out, const OverlapPairRecord& pair) {
    out += "      {\n";
    member(out, 8, "relation");
    json::appendQuoted(out, overlapRelationName(pair.relation));
    out += ",\n";
    writeOverlapSide(out, "a", pair.a);
    out += ",\n";
    writeOverlapSide(out, "b", pair.b);
    out += "\n      }";
}

// "identical_sets" and "overlaps": elements separated by ",\n", "[]" when empty.
template <typename Record, typename Write>
void writeRecordArray(std::string& out, std::string_view key, const std::vector<Record>& records, Write write,
                      bool last) {
    // An empty vector gives "[]" on the key's line. Otherwise each element starts on its own line
    // and the closing bracket sits at four spaces, and `last` decides the comma after the whole
    // array.
    member(out, 4, key);
    out += '[';
    if (records.empty()) {
        out += ']';
    } else {
        for (size_t i = 0; i < records.size(); ++i) {
            out += i == 0 ? "\n" : ",\n";
            write(out, records[i]);
        }
        out += "\n    ]";
    }
    endLine(out, last);
}

void writeDirectories(std::string& out, const FolderAnalysis& folders) {
    member(out, 2, "directories");
    out += "{\n";
    numberMember(out, 4, "analyzed", folders.dirsAnalyzed);
    numberMember(out, 4, "incomplete", folders.dirsIncomplete);
    writeRecordArray(out, "identical_sets", folders.sets, writeSet, false);
    writeRecordArray(out, "overlaps", folders.pairs, writePair, true);
    out += "  }\n";
}

}  // namespace

void writeOverlapSide(std::string& out, std::string_view key, const OverlapSideRecord& side) {
    member(out, 8, key);
    out += "{\n";
    member(out, 10, "path");
    json::appendQuoted(out, side.path);
    out += ",\n";
    numberMember(out, 10, "files", side.files);
    numberMember(out, 10, "bytes", side.bytes);
    humanMember(out, 10, "bytes_human", side.bytes);
    timeMember(out, 10, "newest_mtime", side.newestMtime);
    numberMember(out, 10, "skipped_entries", side.skippedEntries);
    // Written as a bare JSON boolean rather than through numberMember, and always followed by a
    // comma because more members follow.
    member(out, 10, "complete");
    out += side.complete ? "true,\n" : "false,\n";
    numberMember(out, 10, "identical_copies", side.identicalCopies);
    numberMember(out, 10, "shared_files", side.sharedFiles);
    numberMember(out, 10, "shared_bytes", side.sharedBytes);
    numberMember(out, 10, "only_count", side.onlyCount);
    member(out, 10, "only");
    out += '[';
    if (side.only.empty()) {
        out += "]\n";
    } else {
        for (size_t i = 0; i < side.only.size(); ++i) {
            out += i == 0 ? "\n" : ",\n";
            json::appendIndent(out, 12);
            json::appendQuoted(out, side.only[i]);
        }
        out += "\n          ]\n";
    }
    out += "        }";
}

void writeDuplicatesReport(std::string& out, std::span<const DuplicateGroup> groups, const ScanTotals& totals,
                           const FolderAnalysis* folders, int64_t generatedAt) {
    out += "{\n";
    member(out, 2, "report_type");
    out += "\"duplicates\",\n";
    timeMember(out, 2, "generated_at", generatedAt);
    // Integer division truncates, so 2,999,999 ns is reported as 2 ms.
    numberMember(out, 2, "scan_duration_ms", totals.scanTimeNs / 1000000);
    writeSummary(out, totals);
    member(out, 2, "groups");
    // An empty span still writes the bracket and its closing on separate lines, unlike the "[]"
    // that writeRecordArray gives.
    out += "[\n";
    for (size_t i = 0; i < groups.size(); ++i) {
        writeGroup(out, groups[i]);
        out += i + 1 < groups.size() ? "    },\n" : "    }\n";
    }
    out += "  ]";
    // "groups" ends the report when no folder analysis ran, so the comma is written only when
    // "directories" follows.
    endLine(out, folders == nullptr);
    if (folders != nullptr) writeDirectories(out, *folders);
    out += "}\n";
}

}  // namespace kelvaro::engine
