// What the History section shows: the comparable scans as two scaled traces
// with their legend and spoken description, and the folders that grew or
// shrank since the previous scan.
#pragma once

#include "spacetypes.h"

#include <QLocale>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace kelvaro::app {

struct HistoryFace {
    Q_GADGET
    QML_VALUE_TYPE(historyFace)
    Q_PROPERTY(bool hasHistory MEMBER hasHistory)
    Q_PROPERTY(QString scans MEMBER scans)
    Q_PROPERTY(QVariantList series MEMBER series)
    Q_PROPERTY(QString scannedLegend MEMBER scannedLegend)
    Q_PROPERTY(QString usedLegend MEMBER usedLegend)
    Q_PROPERTY(QString chartLabel MEMBER chartLabel)
    Q_PROPERTY(QString chartValue MEMBER chartValue)
    Q_PROPERTY(bool hasPrevious MEMBER hasPrevious)
    Q_PROPERTY(QString since MEMBER since)
    Q_PROPERTY(QVariantList growth MEMBER growth)
    Q_PROPERTY(QVariantList shrink MEMBER shrink)
public:
    bool hasHistory = false;
    // "12 scans": the scans of the same folders.
    QString scans;
    // The two traces: { id, name, values (0…1), color }.
    QVariantList series;
    // "Scanned 1.2 GB", "Disk used 120 GB" (the newest charted scan).
    QString scannedLegend;
    QString usedLegend;
    // "History of 24 scans" and each scan's date and sizes, for speech.
    QString chartLabel;
    QString chartValue;
    bool hasPrevious = false;
    // "Since the scan of <date, time>".
    QString since;
    // { path, id, up, change, enabled, help } per folder.
    QVariantList growth;
    QVariantList shrink;
};

HistoryFace historyFace(const std::optional<SpaceHistory>& history, const QString& home,
                        const QLocale& locale = QLocale());

// A series scaled into 0.1…0.9 (lowest to highest); all 0.5 when flat.
QList<double> scaledSeries(const QList<double>& values);

}  // namespace kelvaro::app
