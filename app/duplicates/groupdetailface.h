// What the group detail shows of the open group: its kept copy, its lines,
// and each copy with its title, date, badge and tick, made from the group's
// row.
#pragma once

#include "grouppage.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace kelvaro::app {

// One copy of the open group.
struct CopyFace {
    Q_GADGET
    QML_VALUE_TYPE(copyFace)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString dateLine MEMBER dateLine)
    Q_PROPERTY(bool kept MEMBER kept)
    Q_PROPERTY(bool isProtected MEMBER isProtected)
    Q_PROPERTY(bool tickable MEMBER tickable)
    Q_PROPERTY(bool ticked MEMBER ticked)
    Q_PROPERTY(QString badge MEMBER badge)
public:
    QString path;
    // Its folder told apart from the other copies', and its name when that
    // differs from the kept copy's.
    QString title;
    // "Dec 14, 2026" and " · clone 7" for a clone.
    QString dateLine;
    bool kept = false;
    // In a protected location (and not the kept copy).
    bool isProtected = false;
    // Neither kept nor protected: it may be ticked for deletion.
    bool tickable = false;
    bool ticked = false;
    // "KEEP", "KEEP · CHOSEN" (the user's pin), or empty.
    QString badge;
    bool operator==(const CopyFace&) const = default;
};

struct GroupDetailFace {
    Q_GADGET
    QML_VALUE_TYPE(groupDetailFace)
    Q_PROPERTY(bool shown MEMBER shown)
    Q_PROPERTY(QString hash MEMBER hash)
    Q_PROPERTY(QString keptPath MEMBER keptPath)
    Q_PROPERTY(QString keptName MEMBER keptName)
    Q_PROPERTY(QString copiesLine MEMBER copiesLine)
    Q_PROPERTY(QString reclaimLine MEMBER reclaimLine)
    Q_PROPERTY(bool reclaims MEMBER reclaims)
    Q_PROPERTY(QString folderLine MEMBER folderLine)
    Q_PROPERTY(QString protectedLine MEMBER protectedLine)
    Q_PROPERTY(QString cloneLine MEMBER cloneLine)
    Q_PROPERTY(QString moreNote MEMBER moreNote)
    Q_PROPERTY(bool pinned MEMBER pinned)
    Q_PROPERTY(QVariantList tickable MEMBER tickable)
    Q_PROPERTY(int tickedCount MEMBER tickedCount)
    Q_PROPERTY(QString tickAllText MEMBER tickAllText)
    Q_PROPERTY(bool allTicked MEMBER allTicked)
    Q_PROPERTY(QVariantList copies MEMBER copies)
public:
    // A group is open.
    bool shown = false;
    QString hash;
    QString keptPath;
    QString keptName;
    // "5 copies · 1 KB each".
    QString copiesLine;
    // "3 KB to reclaim", or "Nothing to reclaim" when every copy but the
    // kept one is protected; `reclaims` is false then.
    QString reclaimLine;
    bool reclaims = false;
    // "in ~/p/", empty when the copies share only the root.
    QString folderLine;
    QString protectedLine;
    QString cloneLine;
    QString moreNote;
    // The user chose the kept copy.
    bool pinned = false;
    // The indices of the copies that may be ticked.
    QVariantList tickable;
    int tickedCount = 0;
    // "1 of 2".
    QString tickAllText;
    bool allTicked = false;
    // CopyFace values, in the group's order.
    QVariantList copies;
    bool operator==(const GroupDetailFace&) const = default;
};

// What the group detail shows of `row`, given which copies are ticked and
// the group's pin; paths are shown from the home folder `home`.
GroupDetailFace groupDetailFace(const GroupRow& row, const QList<bool>& ticked, const std::optional<QString>& pin,
                                const QString& home, const QLocale& locale = QLocale());

}  // namespace kelvaro::app
