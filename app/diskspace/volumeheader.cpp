/*
 * Works out every text and figure of the volume header card from one scan overview in a single
 * pass. Used space comes from the volume's total and free counts. The bar gives each file type a
 * share of the scanned bytes, capped at the used space, in proportion to that type's bytes. The
 * rest of the used space becomes a grey "outside" part, and all parts are fractions of the
 * volume's capacity. Skip counts, cloud-only files, hard links and items trashed since the scan
 * each add a link or note only when non-zero.
 */
#include "volumeheader.h"

#include "appcolors.h"
#include "formatters.h"
#include "pathkey.h"
#include "instrumenttokens.h"

#include <QStringList>

#include <algorithm>
#include <cstdint>

namespace kelvaro::app {

namespace {

QString count(std::uint64_t n, const QLocale& locale) { return orvia::groupedCount(static_cast<quint64>(n), locale); }

// Only exactly 1 takes the singular; 0 reads "0 items".
QString plural(std::uint64_t n, const char* one, const char* many) { return QString::fromUtf8(n == 1 ? one : many); }

QVariantMap readout(const QString& label, const QString& value, const QColor& tint) {
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value}, {QStringLiteral("tint"), tint}};
}

}  // namespace

VolumeHeaderFace volumeHeaderFace(const SpaceOverview& o, bool restored, const QString& volumeName,
                                  const QLocale& locale) {
    VolumeHeaderFace f;
    f.valid = true;
    const SpaceVolume& v = o.volume;
    // A free count above the total would make the subtraction wrap, so used is taken as 0 then.
    const std::uint64_t used = v.free > v.total ? 0 : v.total - v.free;
    const std::uint64_t scanned = o.bytes;
    // The bar never shows more scanned space than is used; when clones make scanned exceed used,
    // the type parts shrink to fit.
    const std::uint64_t shownScanned = std::min(used, scanned);
    double typeSum = 0;
    for (const SpaceTypeTotal& t : o.types) typeSum += static_cast<double>(t.bytes);
    // Raising the type sum to at least 1 keeps the share division finite when there are no types
    // or they sum to 0.
    typeSum = std::max(typeSum, 1.0);
    // The capacity is also at least 1, so a volume reporting a total of 0 gives fractions of 0
    // instead of dividing by zero.
    const double capacity = std::max(static_cast<double>(v.total), 1.0);

    // An empty volume name falls back to the mount path as shown by shownPath.
    f.title = volumeName.isEmpty() ? shownPath(v.mount) : volumeName;
    f.usage = orvia::byteCountText(used, locale) + QStringLiteral(" used of ") + orvia::byteCountText(v.total, locale) +
              QStringLiteral(" · ") + orvia::byteCountText(v.available, locale) + QStringLiteral(" available");
    f.scanTime = (restored ? QStringLiteral("Reopened · scanned ") : QStringLiteral("Scanned ")) +
                 orvia::abbreviatedDateTime(orvia::dateFromMillis(o.generatedAt).toLocalTime(), locale);

    f.readouts = {
        readout(QStringLiteral("Scanned"), orvia::byteCountText(scanned, locale), orvia::InstrumentColors::green()),
        readout(QStringLiteral("Used"), orvia::byteCountText(used, locale), orvia::InstrumentColors::orange()),
        readout(QStringLiteral("Free"), orvia::byteCountText(v.available, locale), orvia::InstrumentColors::cyan())};
    // A total of 0 divides by 1; used is then 0 too unless free exceeds the total, so fullness
    // stays 0.
    f.fullness = static_cast<double>(used) / (v.total == 0 ? 1.0 : static_cast<double>(v.total));

    QStringList help;
    for (const SpaceTypeTotal& t : o.types) {
        // For example, take a 500 GB volume with 120 GB used, 100 GB scanned, and types of 60 GB
        // and 40 GB. The first type's fraction is 100×60/100/500 = 0.12 and the second's is 0.08.
        const double fraction = (static_cast<double>(shownScanned) * static_cast<double>(t.bytes) / typeSum) / capacity;
        f.parts.append(QVariantMap{{QStringLiteral("id"), spaceTypeRaw(t.type)},
                                   {QStringLiteral("fraction"), fraction},
                                   {QStringLiteral("color"), spaceTypeColor(spaceTypeRaw(t.type)).value_or(QColor())}});
        help << spaceTypeTitle(t.type) + QStringLiteral(": ") + orvia::byteCountText(t.bytes, locale);
    }
    // The outside part is used minus the capped scanned size and never goes below zero. In the
    // example it is (120−100)/500 = 0.04, so all parts add up to the fullness of 0.24.
    f.parts.append(QVariantMap{{QStringLiteral("id"), QStringLiteral("outside")},
                               {QStringLiteral("fraction"), static_cast<double>(used - shownScanned) / capacity},
                               {QStringLiteral("color"), QColor::fromRgbF(0.42f, 0.42f, 0.42f)}});
    f.partsHelp = help.join(u'\n');

    f.scannedLine = QStringLiteral("Scanned ") + orvia::byteCountText(scanned, locale) + QStringLiteral(" in ") +
                    count(o.files, locale) + QStringLiteral(" files, ") + count(o.dirs, locale) +
                    QStringLiteral(" folders");
    // Exactly one of largerThanUsed and outside is set. Equal sizes take the outside branch and
    // give "0 bytes used outside the scan" in whatever wording byteCountText uses.
    if (used < scanned)
        f.largerThanUsed = QStringLiteral(
            "Scanned size is larger than used space because cloned files and shared blocks are counted once per file");
    else f.outside = orvia::byteCountText(used - scanned, locale) + QStringLiteral(" used outside the scan");
    // One "free" figure on the whole header, the space the user can fill
    // (the readout's and the usage line's); blocks the file system keeps for
    // the system are named as such, so used, free and reserved add up to the
    // total.
    f.free = orvia::byteCountText(v.available, locale) + QStringLiteral(" free");
    // The reserved part is shown only when free exceeds available and stays within the total. For
    // example, 400 GB free and 380 GB available gives "380 GB free · 20 GB reserved for the
    // system".
    if (v.free > v.available && v.free <= v.total)
        f.free += QStringLiteral(" · ") + orvia::byteCountText(v.free - v.available, locale) +
                  QStringLiteral(" reserved for the system");

    const SpaceSkipCounts& skipped = o.skipped;
    // When the skips were not recorded, both links stay empty and the incomplete-folders note
    // below stands in for them.
    if (skipped.recorded) {
        if (const std::uint64_t n = skipped.unreadTotal())
            f.unreadLink = count(n, locale) + plural(n, " item", " items") + QStringLiteral(" could not be read");
        if (const std::uint64_t n = skipped.leftOutTotal())
            f.leftOutLink = count(n, locale) + plural(n, " item", " items") + QStringLiteral(" excluded");
    }

    QStringList notes;
    // This note appears only when no skip counts were recorded, so it never repeats what the
    // unread link already says.
    if (!skipped.recorded && o.incompleteDirs > 0)
        notes << count(o.incompleteDirs, locale) + u' ' + plural(o.incompleteDirs, "folder", "folders") +
                     QStringLiteral(
                         " could not be read in full (no permission, or a read error). Scan again to see "
                         "which.");
    if (o.datalessFiles > 0)
        notes << count(o.datalessFiles, locale) + u' ' + plural(o.datalessFiles, "file is", "files are") +
                     QStringLiteral(" only in the cloud (") + orvia::byteCountText(o.datalessLogical, locale) +
                     QStringLiteral(" not on this disk).");
    if (o.hardLinks > 0)
        notes << count(o.hardLinks, locale) + u' ' + plural(o.hardLinks, "extra hard link", "extra hard links") +
                     QStringLiteral(" counted once.");
    if (o.removedCount > 0)
        notes << count(o.removedCount, locale) + u' ' + plural(o.removedCount, "item", "items") + QStringLiteral(" (") +
                     orvia::byteCountText(o.removedBytes, locale) +
                     QStringLiteral(") moved to the Trash since the scan.");
    // The sentences are joined in the order they were added: incomplete folders, cloud-only files,
    // hard links, then items trashed since the scan.
    f.notes = notes.join(u' ');
    return f;
}

}  // namespace kelvaro::app
