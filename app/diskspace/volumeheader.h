// What the volume header card shows for a scan overview: every text, the
// readouts, the fullness and the parts of the bar, worked out in one place.
#pragma once

#include "spacetypes.h"

#include <QLocale>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace kelvaro::app {

struct VolumeHeaderFace {
    Q_GADGET
    QML_VALUE_TYPE(volumeHeaderFace)
    Q_PROPERTY(bool valid MEMBER valid)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString usage MEMBER usage)
    Q_PROPERTY(QString scanTime MEMBER scanTime)
    Q_PROPERTY(QVariantList readouts MEMBER readouts)
    Q_PROPERTY(double fullness MEMBER fullness)
    Q_PROPERTY(QVariantList parts MEMBER parts)
    Q_PROPERTY(QString partsHelp MEMBER partsHelp)
    Q_PROPERTY(QString scannedLine MEMBER scannedLine)
    Q_PROPERTY(QString largerThanUsed MEMBER largerThanUsed)
    Q_PROPERTY(QString outside MEMBER outside)
    Q_PROPERTY(QString free MEMBER free)
    Q_PROPERTY(QString unreadLink MEMBER unreadLink)
    Q_PROPERTY(QString leftOutLink MEMBER leftOutLink)
    Q_PROPERTY(QString notes MEMBER notes)
public:
    bool valid = false;
    // The volume's name, else its mount path.
    QString title;
    // "120 GB used of 500 GB · 380 GB available".
    QString usage;
    // "Scanned <date, time>" or "Reopened · scanned <date, time>".
    QString scanTime;
    // { label, value, tint } for Scanned, Used and Free.
    QVariantList readouts;
    // Used over the volume's total, 0…1.
    double fullness = 0;
    // { id, fraction, color }: one per type, then "outside".
    QVariantList parts;
    // One "Title: size" line per type.
    QString partsHelp;
    // "Scanned 1.2 GB in 1,000 files, 20 folders".
    QString scannedLine;
    // Set when the scan counts more than the disk uses; `outside` is then empty.
    QString largerThanUsed;
    // "1.5 GB used outside the scan".
    QString outside;
    // "380 GB free".
    QString free;
    // "3 items could not be read", empty when none or not recorded.
    QString unreadLink;
    // "2 items excluded", empty when none or not recorded.
    QString leftOutLink;
    // The notes sentences that apply, joined by a space.
    QString notes;
};

VolumeHeaderFace volumeHeaderFace(const SpaceOverview& overview, bool restored, const QString& volumeName,
                                  const QLocale& locale = QLocale());

}  // namespace kelvaro::app
