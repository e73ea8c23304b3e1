// Engine answers taken over and decoded strictly; the overview and delete
// answers of open duplicate results.
#pragma once

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <stdexcept>

namespace kelvaro::app {

// A decoding failure; what() is the detail shown after the caller's lead-in.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "minBytes" -> "min_bytes": each upper-case letter starts a new word.
QString snakeCase(const QString& fieldName);

// Copies an engine answer out of the handle's buffer at once, invalid UTF-8
// replaced by U+FFFD. Null stays a null string.
QString takeAnswer(const char* text);

struct ScanOverview {
    QStringList roots;
    QDateTime generatedAt;
    std::uint64_t filesScanned = 0;
    std::uint64_t bytesScanned = 0;
    std::uint64_t duplicateGroups = 0;
    std::uint64_t duplicateFiles = 0;
    std::uint64_t spaceSavings = 0;
    std::uint64_t scanTimeNs = 0;
    std::uint64_t excludedEntries = 0;
    std::uint64_t failedPaths = 0;
    std::uint64_t datalessSkipped = 0;
    std::uint64_t datalessBytes = 0;
    bool hasDirectories = false;
    std::uint64_t dirsAnalyzed = 0;
    std::uint64_t dirsIncomplete = 0;
    std::uint64_t identicalSets = 0;
    std::uint64_t overlaps = 0;
    std::uint64_t redundantPairs = 0;
    std::uint64_t reclaimable = 0;
    bool operator==(const ScanOverview&) const = default;
};

// The delete report the views use (made from the engine's report answer).
struct DeleteReport {
    std::uint64_t deleted = 0;
    std::uint64_t freedBytes = 0;
    std::uint64_t skippedChanged = 0;
    std::uint64_t failedCount = 0;  // the engine's count, even when fewer are listed
    QList<QPair<QString, QString>> failed;  // (path, message)
    bool cancelled = false;
    bool needsRescan = false;
};

struct RemovedStatus {
    std::int64_t count = 0;
    bool needsRescan = false;
    bool operator==(const RemovedStatus&) const = default;
};

// The engine's delete-progress record, filled in place: its layout is part
// of the engine interface.
struct DeleteProgress {
    bool running = false;
    std::uint64_t done = 0;
    std::uint64_t total = 0;
    bool operator==(const DeleteProgress&) const = default;
};
static_assert(sizeof(DeleteProgress) == 24 && offsetof(DeleteProgress, done) == 8 &&
              offsetof(DeleteProgress, total) == 16);

// Each throws DecodeError: malformed text, a missing required key, a value
// of the wrong type, a negative or fractional unsigned value. Unknown keys
// are ignored; optional keys may be missing or null.
ScanOverview decodeScanOverview(const QString& answer);
DeleteReport decodeDeleteReport(const QString& answer);
RemovedStatus decodeRemovedStatus(const QString& answer);

}  // namespace kelvaro::app
