#include "itemfaces.h"

#include "appcolors.h"
#include "diskspacetexts.h"
#include "formatters.h"
#include "pathkey.h"

#include <QVariantMap>

#include <algorithm>

namespace kelvaro::app {

QList<SpaceBadge> spaceBadges(const SpaceNode& n) {
    QList<SpaceBadge> out;
    if (n.incomplete)
        out.append({QStringLiteral("exclamationmark.triangle"), QStringLiteral("Partly unreadable"),
                    QStringLiteral("warning")});
    if (n.isProtected)
        out.append({QStringLiteral("lock.fill"),
                    QStringLiteral("Protected. Measured but never moved to the Trash: system files, an app’s own "
                                   "data, a game library (uninstall games from their launcher) or a folder that "
                                   "holds one."),
                    QStringLiteral("secondary")});
    if (n.dataless != 0)
        out.append({QStringLiteral("cloud"),
                    n.kind == SpaceNodeKind::file
                        ? QStringLiteral("Only in the cloud")
                        : QString::number(quint64(n.dataless)) + QStringLiteral(" only in the cloud"),
                    QStringLiteral("accent")});
    if (n.hardLinked)
        out.append({QStringLiteral("link"), QStringLiteral("Hard-linked. Other links keep its space in use."),
                    QStringLiteral("secondary")});
    return out;
}

SpaceMenuFace spaceMenuFace(const SpaceNode& n, const SpaceTray& tray, bool canShowInFolder,
                            const std::optional<QString>& refusal) {
    SpaceMenuFace f;
    f.openFolder = n.kind == SpaceNodeKind::dir;
    f.showInFolder = canShowInFolder;
    f.findDuplicates = n.kind == SpaceNodeKind::dir;
    if (n.kind != SpaceNodeKind::all && n.id && !n.isProtected && !n.root) {
        if (const std::optional<SpaceNode> folder = tray.coveringFolder(n))
            f.coveredBy = QStringLiteral("In the cleanup with ") + shownPath(folder->name);
        else f.trayTitle = tray.contains(n) ? QStringLiteral("Remove from Cleanup") : QStringLiteral("Add to Cleanup");
    }
    f.trashEnabled = !refusal;
    return f;
}

MapHoverFace mapHoverFace(const SpaceNode& n, const QString& mark, const QLocale& locale) {
    MapHoverFace f;
    f.valid = true;
    f.icon = spacetext::itemSymbol(n);
    f.iconColor = spaceTypeColor(n.typeRaw()).value_or(QColor());
    f.name = shownPath(n.name);
    const QString size = orvia::byteCountText(n.bytes, locale);
    f.detail = size + QStringLiteral(" · ") +
               (n.kind == SpaceNodeKind::dir
                    ? orvia::groupedCount(static_cast<quint64>(n.files), locale) + QStringLiteral(" files")
                    : spaceTypeTitle(n.type));
    f.path = shownPath(n.path);
    f.note = shownPathNote(n.path);
    if (mark == QLatin1String("marked")) f.trayLine = QStringLiteral("In the cleanup");
    else if (mark == QLatin1String("covered")) f.trayLine = QStringLiteral("In the cleanup with its folder");
    f.hint = n.kind == SpaceNodeKind::dir ? QStringLiteral("Click to open. Shift-click to add to the cleanup.")
                                          : QStringLiteral("Shift-click to add to the cleanup.");
    return f;
}

QList<TypeLegendRow> typeLegendRows(const QList<SpaceTypeTotal>& totals, const QLocale& locale) {
    QList<SpaceTypeTotal> sorted = totals;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const SpaceTypeTotal& a, const SpaceTypeTotal& b) { return a.bytes > b.bytes; });
    QList<TypeLegendRow> rows;
    for (const SpaceTypeTotal& t : sorted) {
        TypeLegendRow row;
        row.type = t.type;
        row.label = spaceTypeTitle(t.type);
        row.color = spaceTypeColor(spaceTypeRaw(t.type)).value_or(QColor());
        row.value = static_cast<double>(t.bytes);
        if (t.files)
            row.detail = orvia::groupedCount(static_cast<quint64>(*t.files), locale) + QStringLiteral(" files");
        row.valueText = orvia::byteCountText(t.bytes, locale);
        row.help = QStringLiteral("Show the largest ") + row.label.toLower() + QStringLiteral(" files");
        rows.append(row);
    }
    return rows;
}

QVariantList typeLegendItems(const QList<TypeLegendRow>& rows) {
    QVariantList items;
    for (const TypeLegendRow& r : rows) {
        QVariantMap item{{QStringLiteral("id"), spaceTypeRaw(r.type)}, {QStringLiteral("label"), r.label},
                         {QStringLiteral("color"), r.color},           {QStringLiteral("value"), r.value},
                         {QStringLiteral("valueText"), r.valueText},   {QStringLiteral("help"), r.help}};
        if (r.detail) item.insert(QStringLiteral("detail"), *r.detail);
        items.append(item);
    }
    return items;
}

}  // namespace kelvaro::app
