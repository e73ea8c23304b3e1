// What the duplicate results pages show of the open results as a whole: the
// scan's figures as saved (deletes, protection and keep rules leave them as
// they are), the items deleted since the scan, and the texts made of them.
#pragma once

#include "resultanswers.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <cstdint>
#include <optional>

namespace kelvaro::app {

struct DuplicateOverviewFace {
    Q_GADGET
    QML_VALUE_TYPE(duplicateOverviewFace)
    Q_PROPERTY(bool shown MEMBER shown)
    Q_PROPERTY(bool hasFolderFindings MEMBER hasFolderFindings)
    Q_PROPERTY(QStringList roots MEMBER roots)
    Q_PROPERTY(double bytesScanned MEMBER bytesScanned)
    Q_PROPERTY(double reclaimable MEMBER reclaimable)
    Q_PROPERTY(QString reclaimText MEMBER reclaimText)
    Q_PROPERTY(double reclaimShare MEMBER reclaimShare)
    Q_PROPERTY(QString scannedLine MEMBER scannedLine)
    Q_PROPERTY(QString cloudOnlyLine MEMBER cloudOnlyLine)
    Q_PROPERTY(QString unreadLine MEMBER unreadLine)
    Q_PROPERTY(QString scanSummary MEMBER scanSummary)
    Q_PROPERTY(double removedCount MEMBER removedCount)
    Q_PROPERTY(QString removedText MEMBER removedText)
public:
    // Results are open.
    bool shown = false;
    // The open results hold the folder analysis.
    bool hasFolderFindings = false;
    QStringList roots;
    double bytesScanned = 0;
    // What deleting whole duplicate folders would free.
    double reclaimable = 0;
    // What the scan found in extra copies of files, and its share of the
    // bytes scanned (0…1).
    QString reclaimText;
    double reclaimShare = 0;
    // "of 1.2 GB scanned · 3 groups · 8 copies".
    QString scannedLine;
    // Empty without cloud-only files or unread items.
    QString cloudOnlyLine;
    QString unreadLine;
    // "~/Photos · scanned Dec 14, 2026, 9:41 AM".
    QString scanSummary;
    // Items deleted since the scan, by any window: "3 deleted", empty for 0.
    double removedCount = 0;
    QString removedText;
    bool operator==(const DuplicateOverviewFace&) const = default;
};

// The face of `overview` (none: no results open), with what was deleted
// since the scan.
DuplicateOverviewFace duplicateOverviewFace(const std::optional<ScanOverview>& overview, bool restored,
                                            const std::optional<RemovedStatus>& removedSince, const QString& home,
                                            const QLocale& locale = QLocale());

}  // namespace kelvaro::app
