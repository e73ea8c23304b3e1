/*
 * Turns one duplicate file group's row into what the group detail shows: the kept copy, summary
 * lines, and one CopyFace per loaded copy. The kept copy is the row's keeper or else its first
 * file, and everything else is measured against it: which copies may be ticked, which titles add a
 * file name, and which badge appears. Ticks come from a parallel list by index, and the pin only
 * changes the kept copy's badge. Counts of protected copies and clones yield optional explanatory
 * lines.
 */
#include "groupdetailface.h"

#include "duplicatetexts.h"
#include "folderpaths.h"
#include "formatters.h"
#include "pathkey.h"
#include "pathlabels.h"

namespace kelvaro::app {

GroupDetailFace groupDetailFace(const GroupRow& row, const QList<bool>& ticked, const std::optional<QString>& pin,
                                const QString& home, const QLocale& locale) {
    // Without a keeper the first loaded file is kept; with no files the kept path is empty and no
    // copy matches it.
    const QString keptPath = row.keeper ? *row.keeper : row.files.isEmpty() ? QString() : row.files.first().path;
    const QString keptName = paths::lastComponent(keptPath);
    QStringList filePaths;
    for (const FileRow& f : row.files) filePaths << f.path;
    const QString common = paths::commonFolder(filePaths);
    QStringList folders;
    for (const QString& p : filePaths) folders << paths::parentFolder(p);
    // Each copy's label tells its parent folder apart from the others', relative to the common
    // folder and home.
    const QStringList labels = distinctPathLabels(folders, common, home);
    // Copies that share only the root folder have no folder in common worth
    // naming: "in /" tells the user nothing.
    const QString folderLine = common.isEmpty() || common == QLatin1String("/")
                                   ? QString()
                                   : QStringLiteral("in ") + shownPath(paths::withSlash(paths::fromHome(common, home)));

    int protectedCount = 0;
    // Counts every locked entry, so a locked kept copy is counted too.
    for (bool l : row.locked) protectedCount += l ? 1 : 0;
    int cloneCount = 0;
    // A clone number of 0 means the copy is no clone.
    for (std::uint32_t c : row.clones) cloneCount += c != 0 ? 1 : 0;

    GroupDetailFace face;
    face.shown = true;
    int tickedCount = 0;
    for (qsizetype i = 0; i < row.files.size(); ++i) {
        const FileRow& f = row.files.at(i);
        const bool kept = f.path == keptPath;
        // Lists shorter than the files read as unlocked and unticked for the missing indices.
        const bool locked = i < row.locked.size() && row.locked.at(i);
        const bool canTick = !kept && !locked;
        // A tick on a kept or locked copy is ignored, so tickedCount never includes them.
        const bool isTicked = canTick && i < ticked.size() && ticked.at(i);
        if (canTick) face.tickable << int(i);
        if (isTicked) ++tickedCount;
        const QString name = paths::lastComponent(f.path);
        CopyFace copy;
        copy.path = f.path;
        // A missing label falls back to the copy's full shown path.
        copy.title = i < labels.size() ? labels.at(i) : shownPath(f.path);
        // The file name is added only when it differs from the kept copy's, e.g. "~/a/ · photo
        // (1).jpg".
        if (name != keptName) copy.title += QStringLiteral(" · ") + shownPath(name);
        copy.dateLine = orvia::abbreviatedDate(f.modified, locale);
        const std::uint32_t clone = i < row.clones.size() ? row.clones.at(i) : 0;
        if (clone != 0) copy.dateLine += QStringLiteral(" · clone ") + QString::number(clone);
        copy.kept = kept;
        // The kept copy shows KEEP and never the protected state, even when locked.
        copy.isProtected = locked && !kept;
        copy.tickable = canTick;
        copy.ticked = isTicked;
        if (kept) copy.badge = pin && *pin == f.path ? QStringLiteral("KEEP · CHOSEN") : QStringLiteral("KEEP");
        face.copies << QVariant::fromValue(copy);
    }
    face.hash = row.hash;
    face.keptPath = keptPath;
    face.keptName = shownPath(keptName);
    face.copiesLine = orvia::groupedCount(qint64(row.count), locale) + QStringLiteral(" copies · ") +
                      orvia::byteCountText(row.size, locale) + QStringLiteral(" each");
    // Every copy but the kept one protected: nothing to reclaim, as the
    // group's row says, and not in the colour of space won.
    face.reclaims = row.reclaimBytes() > 0;
    face.reclaimLine = face.reclaims ? orvia::byteCountText(row.reclaimBytes(), locale) + QStringLiteral(" to reclaim")
                                     : QStringLiteral("Nothing to reclaim");
    face.folderLine = folderLine;
    if (protectedCount >= 1)
        face.protectedLine = QString::number(protectedCount) +
                             QStringLiteral(" in a protected location (never deleted)");
    if (cloneCount >= 1)
        face.cloneLine = QString::number(cloneCount) +
                         QStringLiteral(
                             " are clones that share storage. Deleting one frees no space while another of "
                             "its clones remains.");
    // Counts the group's copies beyond the loaded files, for the note about copies not shown.
    face.moreNote = duptexts::moreCopiesNote(row.count - row.files.size(), locale);
    face.pinned = pin.has_value();
    face.tickedCount = tickedCount;
    face.tickAllText = orvia::groupedCount(qint64(tickedCount), locale) + QStringLiteral(" of ") +
                       orvia::groupedCount(qint64(face.tickable.size()), locale);
    // False with nothing tickable, so an empty group never reads as all ticked.
    face.allTicked = !face.tickable.isEmpty() && tickedCount == face.tickable.size();
    return face;
}

}  // namespace kelvaro::app
