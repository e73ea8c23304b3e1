// What the duplicate folders screen shows of the open results as a whole:
// the sidebar's figures, the findings switch's counts and how many items
// were deleted since the scan.
#pragma once

#include "resultanswers.h"

#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace kelvaro::app {

struct FolderOverviewFace {
    Q_GADGET
    QML_VALUE_TYPE(folderOverviewFace)
    Q_PROPERTY(bool shown MEMBER shown)
    Q_PROPERTY(QString reclaim MEMBER reclaim)
    Q_PROPERTY(double reclaimShare MEMBER reclaimShare)
    Q_PROPERTY(QString counts MEMBER counts)
    Q_PROPERTY(QString compared MEMBER compared)
    Q_PROPERTY(QString incomplete MEMBER incomplete)
    Q_PROPERTY(QString unread MEMBER unread)
    Q_PROPERTY(QString foldersSegment MEMBER foldersSegment)
    Q_PROPERTY(QString filesSegment MEMBER filesSegment)
    Q_PROPERTY(QString removedCount MEMBER removedCount)
public:
    // Results are open: the sidebar shows its summary.
    bool shown = false;
    // What the identical folder copies took at scan time, and its share of
    // the scanned bytes.
    QString reclaim;
    double reclaimShare = 0;
    // The sets and pairs the scan found.
    QString counts;
    // How many folders the scan compared.
    QString compared;
    // Empty when every folder was read completely.
    QString incomplete;
    // What the scan could not read; empty for nothing.
    QString unread;
    QString foldersSegment;
    QString filesSegment;
    // "3 deleted"; empty for none.
    QString removedCount;
    bool operator==(const FolderOverviewFace&) const = default;
};

// The face of `overview`, the scan's figures as saved (deletes and
// protection leave them as they are), with the removals since the scan.
FolderOverviewFace folderOverviewFace(const std::optional<ScanOverview>& overview,
                                      const std::optional<RemovedStatus>& removed);

}  // namespace kelvaro::app
