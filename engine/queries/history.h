// The disk-space history file of a volume ("space-history-<wyhash>.json"):
// the entry of the open scan, strict reading, merging, trimming to 30 and
// writing through a unique temporary file.
#pragma once

#include "space/space_section.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro::engine::json {
class Writer;
}

namespace kelvaro::engine::space {

inline constexpr size_t kHistoryEntries = 30;
inline constexpr size_t kHistoryFolders = 3000;
inline constexpr uint64_t kHistoryFileLimit = 67108864;

struct RecordedFolder {
    std::string path;  // exact bytes (text made valid UTF-8 in files written before bytes were kept)
    uint64_t bytes = 0;
};

struct HistoryEntry {
    int64_t generatedAt = 0;         // milliseconds since 1970
    std::vector<std::string> roots;  // exact bytes, as RecordedFolder::path
    uint64_t total = 0;
    uint64_t free = 0;
    uint64_t bytes = 0;
    uint64_t files = 0;
    std::array<uint64_t, 7> types{};
    std::vector<RecordedFolder> folders;
};

// The least bytes at which a scan of `scannedBytes` under its roots records
// a folder: the larger of a 2,000th of them and 1 MiB.
uint64_t recordingThreshold(uint64_t scannedBytes);

// The file of a volume: folder (trailing "/" removed when longer than one
// byte), "/space-history-", 16 lower-case hex digits of wyhash(mount, 0), ".json".
std::string historyFilePath(std::string_view folder, std::string_view mount);

// The entry of the open scan, from the recorded (not live) totals. Throws
// SpaceQueryFailure (corrupted) for records outside the section.
HistoryEntry buildHistoryEntry(const SpaceView& view, std::vector<std::string> roots, int64_t generatedAt);

// Strict parse of a history document; nothing when it breaks a rule.
std::optional<std::vector<HistoryEntry>> parseHistory(std::string_view text);
std::string serializeHistory(std::string_view mount, const std::vector<HistoryEntry>& entries);

// Opens an entry's object with its "generated_at", "roots" (and
// "roots_bytes" when a root is not UTF-8), "total", "free".
void writeEntryStart(json::Writer& writer, const HistoryEntry& entry);

// Same number of roots, and each stored root among the other list's: the
// same bytes, or, for a root stored as repaired text by an older file, the
// repaired text of a root that is not UTF-8.
bool sameRoots(const std::vector<std::string>& stored, const std::vector<std::string>& other);

struct HistoryRecord {
    std::string mount;  // exact bytes
    std::vector<HistoryEntry> entries;
    HistoryEntry current;
    bool addedNow = false;  // the scan was written into the file by this call
};

// Reads the volume's file, merges the open scan and writes the file back
// when the scan was not recorded yet. A file that could not be read for a
// passing reason (permission, I/O) is not overwritten.
HistoryRecord recordSpaceHistory(const SpaceView& view, const std::vector<std::string>& roots, int64_t generatedAt,
                                 std::string_view folder);

}  // namespace kelvaro::engine::space
