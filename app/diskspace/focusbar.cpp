#include "focusbar.h"

#include "appcolors.h"
#include "diskspacetexts.h"
#include "folderpaths.h"
#include "formatters.h"
#include "pathkey.h"

#include <QStringList>

#include <algorithm>

namespace kelvaro::app {

namespace {

// The whole scan takes the folder symbol too.
QString icon(const SpaceNode& n) {
    return n.kind == SpaceNodeKind::all ? QStringLiteral("folder.fill") : spacetext::itemSymbol(n);
}

}  // namespace

QString focusDetail(const SpaceNode& n, const QLocale& locale) {
    QStringList parts{orvia::byteCountText(n.bytes, locale) + QStringLiteral(" on disk")};
    if (n.logical != n.bytes) parts << orvia::byteCountText(n.logical, locale) + QStringLiteral(" apparent");
    if (n.kind == SpaceNodeKind::file) parts << spaceTypeTitle(n.type);
    else
        parts << orvia::groupedCount(static_cast<quint64>(n.files), locale) + QStringLiteral(" files · ") +
                     orvia::groupedCount(static_cast<quint64>(n.dirs), locale) + QStringLiteral(" folders");
    if (n.mtime > 0)
        parts << QStringLiteral("modified ") +
                     orvia::abbreviatedDate(orvia::dateFromMillis(n.mtime).toLocalTime(), locale);
    return parts.join(QStringLiteral(" · "));
}

FocusBarFace focusBarFace(const SpaceNode& n, const FocusContext& c, const QLocale& locale) {
    FocusBarFace f;
    f.valid = true;
    f.node = n;
    f.icon = icon(n);
    f.iconColor = spaceTypeColor(spaceTypeRaw(n.type)).value_or(QColor());
    const bool all = n.kind == SpaceNodeKind::all;
    f.title = all ? QStringLiteral("All scanned folders") : shownPath(n.name);
    f.detail = focusDetail(n, locale);
    f.path = n.path;
    f.openFolder = n.kind == SpaceNodeKind::dir && (!c.levelNode || c.levelNode->key() != n.key());
    f.showInFolder = c.canShowInFolder;
    f.fileActions = !all;
    f.findDuplicates = n.kind == SpaceNodeKind::dir;
    if (!all && n.id && !n.isProtected && !n.root && c.tray) {
        if (const std::optional<SpaceNode> folder = c.tray->coveringFolder(n)) {
            f.coveredBy = QStringLiteral("In the cleanup with ") + shownPath(folder->name);
        } else if (c.tray->contains(n)) {
            f.trayTitle = QStringLiteral("Remove from Cleanup");
            f.traySymbol = QStringLiteral("tray.and.arrow.up");
        } else {
            f.trayTitle = QStringLiteral("Add to Cleanup");
            f.traySymbol = QStringLiteral("tray.and.arrow.down");
        }
    }
    f.trash = !all;
    f.trashEnabled = !c.refusal && !c.trashing;
    f.trashHelp = c.refusal.value_or(QStringLiteral("Move to the Trash after checking it still matches the scan"));
    return f;
}

TrayToggleFace trayToggleFace(const SpaceNode& n, const SpaceTray& tray) {
    TrayToggleFace f;
    const bool marked = tray.contains(n);
    f.refused = n.kind == SpaceNodeKind::all || !n.id || n.isProtected || n.root;
    const QString name = shownPath(n.name);
    f.accessibleName = marked ? QStringLiteral("Remove ") + name + QStringLiteral(" from the cleanup")
                              : QStringLiteral("Add ") + name + QStringLiteral(" to the cleanup");
    if (const std::optional<SpaceNode> folder = tray.coveringFolder(n)) {
        f.checked = true;
        f.covered = true;
        f.tooltip = QStringLiteral("In the cleanup with ") + shownPath(folder->name);
    } else if (f.refused) {
        f.checked = marked;
        f.tooltip = QStringLiteral("Cannot be moved to the Trash");
    } else {
        f.checked = marked;
        f.enabled = true;
        f.tooltip = marked ? QStringLiteral("Remove from the cleanup") : QStringLiteral("Add to the cleanup");
    }
    return f;
}

QString levelReadoutLabel(const SpaceNode& node) {
    if (node.kind == SpaceNodeKind::all) return QStringLiteral("All scanned");
    const QString name = paths::lastComponent(node.name);
    // 28 characters, never half of a surrogate pair; a byte that is not
    // UTF-8 counts as one and shows whole, as its escape.
    qsizetype end = 0;
    for (int chars = 0; end < name.size() && chars < 28; ++chars)
        end += name.at(end).isHighSurrogate() && end + 1 < name.size() ? 2 : 1;
    return shownPath(name.left(end));
}

}  // namespace kelvaro::app
