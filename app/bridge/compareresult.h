// The two-folder compare report as the application reads it.
#pragma once

#include "scanskipped.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace kelvaro::app {

struct CompareSummary {
    std::int64_t identicalCount = 0;
    std::int64_t onlyInACount = 0;
    std::int64_t onlyInBCount = 0;
    std::int64_t modifiedCount = 0;
};

// Paths are relative to their compared folder and kept exactly as written.
struct CompareResult {
    QString folderA;
    QString folderB;
    bool isIdentical = false;
    CompareSummary summary;
    QStringList identical;
    QStringList onlyInA;
    QStringList onlyInB;
    QStringList modified;
    // What each side's walk could not read, absent from the lists above:
    // paths relative to the side's folder (empty for the folder itself).
    QList<ScanSkip> unreadInA;
    QList<ScanSkip> unreadInB;
};

// The keys are the report's own ("folder_a", "only_in_a_count", ...), every
// one required but "unread_in_a" and "unread_in_b" (none when absent);
// unknown keys are ignored. Throws DecodeError.
CompareResult decodeCompareResult(const QString& report);
// The same document back: compact JSON, the same keys in the same order.
QString encodeCompareResult(const CompareResult& result);

}  // namespace kelvaro::app
