// What the Results page's three cards show, as faces QML reads: the
// duplicate scan card, the disk-space card with its suggestion rows, and the
// history card with its growth rows.
#pragma once

#include <QColor>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace kelvaro::app {

// Both scan cards open with `body` ("running", "none", "shown") and `state`
// (the body, or "damaged" for no scan with a notice), `line` (the running or
// no-scan sentence) and `notice` (why the saved results could not be read;
// empty when they could).
struct DuplicateCardFace {
    Q_GADGET
    QML_VALUE_TYPE(duplicateCardFace)
    Q_PROPERTY(QString body MEMBER body)
    Q_PROPERTY(QString state MEMBER state)
    Q_PROPERTY(QString line MEMBER line)
    // Empty while a scan is shown.
    Q_PROPERTY(QString button MEMBER button)
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(QString reclaim MEMBER reclaim)
    Q_PROPERTY(QString groups MEMBER groups)
    Q_PROPERTY(QString finding MEMBER finding)
    Q_PROPERTY(QString folders MEMBER folders)
    Q_PROPERTY(QString removed MEMBER removed)
    Q_PROPERTY(QString notice MEMBER notice)
public:
    QString body = QStringLiteral("none");
    QString state = QStringLiteral("none");
    QString line;
    QString button;
    QString date;
    QString reclaim;
    QString groups;
    QString finding;
    QString folders;
    QString removed;
    QString notice;
};

// One suggestion kind on the disk-space card.
struct SuggestionRowFace {
    Q_GADGET
    QML_VALUE_TYPE(suggestionRowFace)
    // The kind's raw text, for openSuggestion.
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QColor color MEMBER color)
    // Of the largest kind, 0…1.
    Q_PROPERTY(double fraction MEMBER fraction)
    Q_PROPERTY(QString bytes MEMBER bytes)
    Q_PROPERTY(QString tooltip MEMBER tooltip)
public:
    QString key;
    QString label;
    QColor color;
    double fraction = 0;
    QString bytes;
    QString tooltip;
};

struct DiskCardFace {
    Q_GADGET
    QML_VALUE_TYPE(diskCardFace)
    Q_PROPERTY(QString body MEMBER body)
    Q_PROPERTY(QString state MEMBER state)
    Q_PROPERTY(QString line MEMBER line)
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(QString used MEMBER used)
    Q_PROPERTY(QString free MEMBER free)
    Q_PROPERTY(QString measure MEMBER measure)
    // Empty: no suggestions block.
    Q_PROPERTY(QString suggestionsTotal MEMBER suggestionsTotal)
    // Each a suggestionRowFace.
    Q_PROPERTY(QVariantList suggestions MEMBER suggestions)
    // Empty: no tray line.
    Q_PROPERTY(QString tray MEMBER tray)
    Q_PROPERTY(QString button MEMBER button)
    Q_PROPERTY(QString notice MEMBER notice)
public:
    QString body = QStringLiteral("none");
    QString state = QStringLiteral("none");
    QString line;
    QString date;
    QString used;
    QString free;
    QString measure;
    QString suggestionsTotal;
    QVariantList suggestions;
    QString tray;
    QString button = QStringLiteral("Open Disk Space");
    QString notice;
};

// One folder that grew or shrank, on the history card.
struct GrowthRowFace {
    Q_GADGET
    QML_VALUE_TYPE(growthRowFace)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QString delta MEMBER delta)
    Q_PROPERTY(bool enabled MEMBER enabled)
    // The row, for openGrowth.
    Q_PROPERTY(int index MEMBER index)
public:
    QString path;
    QString delta;
    bool enabled = false;
    int index = 0;
};

struct HistoryCardFace {
    Q_GADGET
    QML_VALUE_TYPE(historyCardFace)
    // Two or more scans of the volume.
    Q_PROPERTY(bool shown MEMBER shown)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString count MEMBER count)
    Q_PROPERTY(QString range MEMBER range)
    // The trace's vertical range and its values (numbers).
    Q_PROPERTY(double lo MEMBER lo)
    Q_PROPERTY(double hi MEMBER hi)
    Q_PROPERTY(QVariantList values MEMBER values)
    Q_PROPERTY(QString firstDate MEMBER firstDate)
    Q_PROPERTY(QString lastDate MEMBER lastDate)
    // Empty: no growth rows.
    Q_PROPERTY(QString growthTitle MEMBER growthTitle)
    // Each a growthRowFace.
    Q_PROPERTY(QVariantList growth MEMBER growth)
    Q_PROPERTY(QString accessibleLabel MEMBER accessibleLabel)
    Q_PROPERTY(QString accessibleValue MEMBER accessibleValue)
public:
    bool shown = false;
    QString title;
    QString count;
    QString range;
    double lo = 0;
    double hi = 1;
    QVariantList values;
    QString firstDate;
    QString lastDate;
    QString growthTitle;
    QVariantList growth;
    QString accessibleLabel;
    QString accessibleValue;
};

}  // namespace kelvaro::app
