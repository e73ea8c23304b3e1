// The texts of the disk-space screen that hold counts, plurals or
// conditions, built here so the views only bind them.
#pragma once

#include "folderpaths.h"
#include "homefolder.h"
#include "itemfaces.h"
#include "resultanswers.h"
#include "spacetray.h"
#include "spacetypes.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <cstdint>
#include <optional>

namespace kelvaro::app::spacetext {

// "item"/"items" style: the singular only for exactly 1.
QString counted(std::uint64_t n, const QString& singular, const QString& plural);
QString trashHeadline(qsizetype count);
QString trashExplanation(std::uint64_t totalBytes, bool hardLinks);
QString trashProgress(std::uint64_t done, std::uint64_t total);
// The second line of a Trash row: a folder's file count, a file's type.
QString trashRowDetail(const SpaceNode& node);

// The report, line by line as shown (empty where a line is not shown).
struct ReportLines {
    QString headline;
    QString stopped;
    QString skipped;
    QStringList failures;
    QString moreFailures;
    QString rescan;
    QString freed;
};
ReportLines reportLines(const DeleteReport& report, const QString& home);

// "3 items · 1.2 GB to free".
QString traySummary(qsizetype count, std::uint64_t bytes);
// "2 scans", "1 scan".
QString historyBadge(qsizetype entries);
// A signed change: "+1.5 MB", "−1.5 MB" (U+2212 minus).
QString signedBytes(std::int64_t delta);

// The symbol of a node: a folder's, or its type's.
QString itemSymbol(const SpaceNode& node);

}  // namespace kelvaro::app::spacetext

namespace kelvaro::app {

// The same texts for the views.
class DiskSpaceTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    // A path as the screen shows it: "~" for the home folder, "~/rest"
    // inside it, else the whole path (paths::homeForm).
    Q_INVOKABLE static QString homeRelative(const QString& path) { return paths::homeForm(path, userHomeFolder()); }
    Q_INVOKABLE static QString rowDetail(const kelvaro::app::SpaceNode& node) {
        return spacetext::trashRowDetail(node);
    }
    Q_INVOKABLE static QString itemSymbol(const kelvaro::app::SpaceNode& node) { return spacetext::itemSymbol(node); }
    // The folder holding the item, shown against the home folder ("~/Movies").
    Q_INVOKABLE static QString holdingFolder(const QString& path) {
        return paths::homeForm(paths::parentFolder(path), userHomeFolder());
    }
    // A skip reason's explanation by its raw value (the skipped sheet's line
    // under its chips); empty for any other text.
    Q_INVOKABLE static QString skipExplanation(const QString& reason);
    // The item's status badges, each a spaceBadge.
    Q_INVOKABLE static QVariantList badges(const kelvaro::app::SpaceNode& node) {
        QVariantList out;
        for (const SpaceBadge& b : spaceBadges(node)) out.append(QVariant::fromValue(b));
        return out;
    }
    Q_INVOKABLE static QString signedBytes(double delta) {
        return spacetext::signedBytes(static_cast<std::int64_t>(delta));
    }
};

}  // namespace kelvaro::app
