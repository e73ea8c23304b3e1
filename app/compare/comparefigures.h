// The figures of the comparison shown: the four counts, the verdict, the
// header's chips and the line of what could not be read.
#pragma once

#include "compareresult.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace kelvaro::app {

// One chip of the compare header, for one status.
struct CompareChip {
    Q_GADGET
    QML_VALUE_TYPE(compareChip)
    // The status's raw text ("identical", "only_a", "only_b", "modified").
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(qint64 count MEMBER count)
    Q_PROPERTY(QString countText MEMBER countText)
    // Its share of every compared entry, 0…1.
    Q_PROPERTY(double share MEMBER share)
    Q_PROPERTY(QString meterLabel MEMBER meterLabel)
public:
    QString status;
    QString title;
    qint64 count = 0;
    QString countText;
    double share = 0;
    QString meterLabel;
    bool operator==(const CompareChip&) const = default;
};

class CompareFigures : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the compare model")
    // All 0 without a result.
    Q_PROPERTY(qint64 identicalCount READ identicalCount NOTIFY changed FINAL)
    Q_PROPERTY(qint64 onlyInACount READ onlyInACount NOTIFY changed FINAL)
    Q_PROPERTY(qint64 onlyInBCount READ onlyInBCount NOTIFY changed FINAL)
    Q_PROPERTY(qint64 modifiedCount READ modifiedCount NOTIFY changed FINAL)
    Q_PROPERTY(qint64 totalCount READ totalCount NOTIFY changed FINAL)
    Q_PROPERTY(qint64 differenceCount READ differenceCount NOTIFY changed FINAL)
    // Some entry is only on one side or modified.
    Q_PROPERTY(bool differs READ differs NOTIFY changed FINAL)
    // The verdict readout: "Identical" / "OK" without differences, else
    // "Differs" and their number.
    Q_PROPERTY(QString verdictLabel READ verdictLabel NOTIFY changed FINAL)
    Q_PROPERTY(QString verdictValue READ verdictValue NOTIFY changed FINAL)
    // The header's four chips in order (Identical, Only in A, Only in B,
    // Modified), each a compareChip.
    Q_PROPERTY(QVariantList chips READ chips NOTIFY changed FINAL)
    // What the comparison could not read, on either side, and the line that
    // says so (empty when nothing was left out).
    Q_PROPERTY(qint64 skippedCount READ skippedCount NOTIFY changed FINAL)
    Q_PROPERTY(QString skippedLine READ skippedLine NOTIFY changed FINAL)

public:
    using QObject::QObject;

    // The figures of `result`, or none.
    void show(const std::optional<CompareResult>& result);

    qint64 identicalCount() const { return m_counts.identicalCount; }
    qint64 onlyInACount() const { return m_counts.onlyInACount; }
    qint64 onlyInBCount() const { return m_counts.onlyInBCount; }
    qint64 modifiedCount() const { return m_counts.modifiedCount; }
    qint64 totalCount() const { return identicalCount() + differenceCount(); }
    qint64 differenceCount() const { return onlyInACount() + onlyInBCount() + modifiedCount(); }
    bool differs() const { return differenceCount() > 0; }
    QString verdictLabel() const;
    QString verdictValue() const;
    QList<CompareChip> chipList() const;
    QVariantList chips() const;
    qint64 skippedCount() const { return m_skipped; }
    QString skippedLine() const;

    // The count of a status (raw text) and its share of all compared
    // entries; 0 when there are none, never 0 / 0.
    Q_INVOKABLE qint64 countOf(const QString& status) const;
    Q_INVOKABLE double share(const QString& status) const;

signals:
    void changed();

private:
    CompareSummary m_counts;
    qint64 m_skipped = 0;
};

}  // namespace kelvaro::app
