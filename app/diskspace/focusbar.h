// What the focus bar under the map shows for the item in focus: icon, title,
// detail line, path, and which actions apply with their titles and help.
#pragma once

#include "spacetray.h"
#include "spacetypes.h"

#include <QColor>
#include <QLocale>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace kelvaro::app {

struct FocusBarFace {
    Q_GADGET
    QML_VALUE_TYPE(focusBarFace)
    Q_PROPERTY(bool valid MEMBER valid)
    Q_PROPERTY(kelvaro::app::SpaceNode node MEMBER node)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QColor iconColor MEMBER iconColor)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(bool openFolder MEMBER openFolder)
    Q_PROPERTY(bool showInFolder MEMBER showInFolder)
    Q_PROPERTY(bool fileActions MEMBER fileActions)
    Q_PROPERTY(bool findDuplicates MEMBER findDuplicates)
    Q_PROPERTY(QString coveredBy MEMBER coveredBy)
    Q_PROPERTY(QString trayTitle MEMBER trayTitle)
    Q_PROPERTY(QString traySymbol MEMBER traySymbol)
    Q_PROPERTY(bool trash MEMBER trash)
    Q_PROPERTY(bool trashEnabled MEMBER trashEnabled)
    Q_PROPERTY(QString trashHelp MEMBER trashHelp)
public:
    bool valid = false;
    SpaceNode node;
    QString icon;
    QColor iconColor;
    QString title;
    // "1.2 GB on disk · 1.3 GB apparent · Media · modified Dec 1, 2026".
    QString detail;
    QString path;
    // "Open Folder": a folder other than the one the map shows.
    bool openFolder = false;
    // "Show in Folder".
    bool showInFolder = false;
    // Reveal and Open: everything but the whole scan.
    bool fileActions = false;
    bool findDuplicates = false;
    // "In the cleanup with <name>" when a folder in the tray holds the item.
    QString coveredBy;
    // "Add to Cleanup" / "Remove from Cleanup", empty when no tray button.
    QString trayTitle;
    QString traySymbol;
    // "Move to Trash": shown, enabled, and its help (the refusal, if any).
    bool trash = false;
    bool trashEnabled = false;
    QString trashHelp;
};

// The cleanup check box beside a list row.
struct TrayToggleFace {
    Q_GADGET
    QML_VALUE_TYPE(trayToggleFace)
    Q_PROPERTY(bool checked MEMBER checked)
    Q_PROPERTY(bool enabled MEMBER enabled)
    Q_PROPERTY(bool refused MEMBER refused)
    Q_PROPERTY(bool covered MEMBER covered)
    Q_PROPERTY(QString tooltip MEMBER tooltip)
    Q_PROPERTY(QString accessibleName MEMBER accessibleName)
public:
    // Drawn checked in red (in the tray, or inside a folder that is).
    bool checked = false;
    bool enabled = false;
    // The item can never go to the Trash: drawn faint.
    bool refused = false;
    // A folder in the tray holds the item.
    bool covered = false;
    QString tooltip;
    QString accessibleName;
};

TrayToggleFace trayToggleFace(const SpaceNode& item, const SpaceTray& tray);

// What decides the bar besides the item: the level shown, the tray, a run
// under way, the refusal for the item and whether it can be shown in its
// folder.
struct FocusContext {
    std::optional<SpaceNode> levelNode;
    const SpaceTray* tray = nullptr;
    bool trashing = false;
    std::optional<QString> refusal;
    bool canShowInFolder = false;
};

FocusBarFace focusBarFace(const SpaceNode& item, const FocusContext& context, const QLocale& locale = QLocale());

// The detail line alone.
QString focusDetail(const SpaceNode& item, const QLocale& locale = QLocale());

// The readout over the map: "All scanned" for the whole scan, else the last
// component of the name cut to 28 characters.
QString levelReadoutLabel(const SpaceNode& node);

}  // namespace kelvaro::app
