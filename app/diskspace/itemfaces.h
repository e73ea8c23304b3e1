// What the disk-space views show for one item wherever they name it (its
// status badges, the entries of its context menu) and the rows of the
// "By Type" legend.
#pragma once

#include "spacetray.h"
#include "spacetypes.h"

#include <QColor>
#include <QList>
#include <QLocale>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace kelvaro::app {

// One status badge after an item's name; `tone` is "warning", "secondary"
// or "accent".
struct SpaceBadge {
    Q_GADGET
    QML_VALUE_TYPE(spaceBadge)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString help MEMBER help)
    Q_PROPERTY(QString tone MEMBER tone)
public:
    QString symbol;
    QString help;
    QString tone;
    bool operator==(const SpaceBadge&) const = default;
};

// Unreadable in part, protected, only in the cloud, hard-linked: those that
// apply, in that order.
QList<SpaceBadge> spaceBadges(const SpaceNode& item);

// The secondary-click menu of a list item: which entries it has and what
// they say.
struct SpaceMenuFace {
    Q_GADGET
    QML_VALUE_TYPE(spaceMenuFace)
    Q_PROPERTY(bool openFolder MEMBER openFolder)
    Q_PROPERTY(bool showInFolder MEMBER showInFolder)
    Q_PROPERTY(bool findDuplicates MEMBER findDuplicates)
    Q_PROPERTY(QString coveredBy MEMBER coveredBy)
    Q_PROPERTY(QString trayTitle MEMBER trayTitle)
    Q_PROPERTY(bool trashEnabled MEMBER trashEnabled)
public:
    // "Open Folder on the Map": every folder.
    bool openFolder = false;
    // "Show in Folder on the Map".
    bool showInFolder = false;
    // "Find Duplicates in This Folder": every folder.
    bool findDuplicates = false;
    // "In the cleanup with <name>" as plain text, when a folder in the tray
    // holds the item.
    QString coveredBy;
    // "Add to Cleanup" or "Remove from Cleanup"; empty when the item has no
    // cleanup entry (or shows `coveredBy` instead).
    QString trayTitle;
    // "Move to Trash…" is always there, disabled when refused.
    bool trashEnabled = false;
};

SpaceMenuFace spaceMenuFace(const SpaceNode& item, const SpaceTray& tray, bool canShowInFolder,
                            const std::optional<QString>& refusal);

// The space map's hover card for an item: icon, name, size with its files
// or type, path, its place in the cleanup and what a click does.
struct MapHoverFace {
    Q_GADGET
    QML_VALUE_TYPE(mapHoverFace)
    Q_PROPERTY(bool valid MEMBER valid)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QColor iconColor MEMBER iconColor)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QString note MEMBER note)
    Q_PROPERTY(QString trayLine MEMBER trayLine)
    Q_PROPERTY(QString hint MEMBER hint)
public:
    bool valid = false;
    QString icon;
    QColor iconColor;
    QString name;
    // "1.2 GB · 1,200 files" for a folder, "1.2 GB · Media" for a file.
    QString detail;
    QString path;
    // That the name is not valid text (shownPathNote); empty when it is.
    QString note;
    // "In the cleanup" or "In the cleanup with its folder"; empty outside it.
    QString trayLine;
    QString hint;
};

// `mark` is "marked", "covered" or empty.
MapHoverFace mapHoverFace(const SpaceNode& item, const QString& mark, const QLocale& locale = QLocale());

// One row of the "By Type" legend.
struct TypeLegendRow {
    SpaceType type = SpaceType::other;
    QString label;
    QColor color;
    double value = 0;
    // "1,234 files"; none without a file count.
    std::optional<QString> detail;
    QString valueText;
    // "Show the largest media files".
    QString help;
};

// The scope's totals, largest first (equal sizes keep the engine's order).
QList<TypeLegendRow> typeLegendRows(const QList<SpaceTypeTotal>& totals, const QLocale& locale = QLocale());
// The same rows as the kit's share list takes them.
QVariantList typeLegendItems(const QList<TypeLegendRow>& rows);

}  // namespace kelvaro::app
