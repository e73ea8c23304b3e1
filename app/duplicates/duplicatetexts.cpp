/*
 * Builds the English text for the duplicate scan screens: counts, sizes, paths, titles, delete
 * reports and progress lines. The duptexts functions take exact integers, a locale and a home
 * folder, and pick singular or plural by comparing the count with 1. Paths are shown below a base
 * or parent folder when the path lies inside it, and otherwise through paths::homeForm. The
 * DuplicateTexts methods at the end are the QML entry points: they take doubles, clamp them with
 * whole, pass no locale, and fill in userHomeFolder().
 */
#include "duplicatetexts.h"

#include "folderpaths.h"
#include "formatters.h"
#include "homefolder.h"
#include "listfigures.h"
#include "pathkey.h"
#include "resultanswers.h"

#include <algorithm>
#include <limits>

namespace kelvaro::app {
namespace duptexts {

namespace {

QString bytes(std::uint64_t b, const QLocale& locale) { return orvia::byteCountText(b, locale); }

QString count(std::int64_t n, const QLocale& locale) { return orvia::groupedCount(qint64(n), locale); }

// Appends " file" or " files" to the grouped count; both reportSentences and cloud-free callers
// use it so file wording stays in one place.
QString files(std::uint64_t n, const QLocale& locale) {
    return orvia::groupedCount(quint64(n), locale) + (n == 1 ? QStringLiteral(" file") : QStringLiteral(" files"));
}

}  // namespace

QString rangeText(std::int64_t page, std::int64_t rowCount, std::int64_t total, const QLocale& locale) {
    return pageRangeText(page, kPageRows, rowCount, total, locale);
}

QString selectionCount(std::int64_t n, std::uint64_t b, const QLocale& locale) {
    return count(n, locale) + (n == 1 ? QStringLiteral(" copy") : QStringLiteral(" copies")) + QStringLiteral(" · ") +
           bytes(b, locale);
}

// Builds one paragraph from sentences in a fixed order: the result, a stop, skipped items,
// failures, then the fallback explanation. Example: a trash run with 3 deleted and 1 failed gives
// "Moved 3 files to the Trash, freeing …. Could not move 1 file to the Trash."
QString reportSentences(const DeleteReport& r, bool permanent, const QLocale& locale, DeleteItems items) {
    // Skipped items are counted without a noun, while deleted and failed items use this folder or
    // file wording.
    const auto counted = [&](std::uint64_t n) {
        return items == DeleteItems::folders ? orvia::groupedCount(quint64(n), locale) +
                                                   (n == 1 ? QStringLiteral(" folder") : QStringLiteral(" folders"))
                                             : files(n, locale);
    };
    QStringList parts;
    if (permanent)
        parts << QStringLiteral("Deleted ") + counted(r.deleted) + QStringLiteral(", freeing ") +
                     bytes(r.freedBytes, locale) + u'.';
    else
        parts << QStringLiteral("Moved ") + counted(r.deleted) + QStringLiteral(" to the Trash, freeing ") +
                     bytes(r.freedBytes, locale) + u'.';
    if (r.cancelled) parts << QStringLiteral("Stopped before the end.");
    if (r.skippedChanged > 0)
        parts << QStringLiteral("Skipped ") + orvia::groupedCount(quint64(r.skippedChanged), locale) +
                     QStringLiteral(": changed since the scan, or no copy would have been left.");
    if (r.failedCount > 0)
        parts << (permanent
                      ? QStringLiteral("Could not delete ") + counted(r.failedCount) + u'.'
                      : QStringLiteral("Could not move ") + counted(r.failedCount) + QStringLiteral(" to the Trash."));
    // Nothing went, and no sentence above says why: another window had
    // removed the selection, or it lay in a folder protected since it was
    // chosen (the engine leaves protected items out without a word).
    if (r.deleted == 0 && !r.cancelled && r.skippedChanged == 0 && r.failedCount == 0) {
        const QString noun = items == DeleteItems::folders ? QStringLiteral("folders") : QStringLiteral("files");
        // r.reread picks between the two causes that the comment above names.
        parts << (r.reread
                      ? QStringLiteral("The selected ") + noun + QStringLiteral(" had been deleted in another window.")
                      : QStringLiteral("The selected ") + noun + QStringLiteral(" are in a protected location."));
    }
    return parts.join(u' ');
}

QString deleteProgress(bool permanent, std::uint64_t done, std::uint64_t total, const QLocale& locale,
                       DeleteItems items) {
    // Trash wording wins whatever items is; only a permanent delete of folders says it verifies.
    const QString doing = !permanent                      ? QStringLiteral("Moving to the Trash")
                          : items == DeleteItems::folders ? QStringLiteral("Verifying and deleting")
                                                          : QStringLiteral("Deleting");
    return doing + QStringLiteral("… ") + orvia::groupedCount(quint64(done), locale) + QStringLiteral(" of ") +
           orvia::groupedCount(quint64(total), locale);
}

// restored switches between "results from" and "scanned", so a loaded result is not shown as a
// fresh scan.
QString scanSummary(const QStringList& roots, bool restored, const QDateTime& generatedAt, const QString& home,
                    const QLocale& locale) {
    QStringList shown;
    for (const QString& root : roots) shown << paths::homeForm(root, home);
    return shown.join(QStringLiteral(", ")) + QStringLiteral(" · ") +
           (restored ? QStringLiteral("results from") : QStringLiteral("scanned")) + u' ' +
           orvia::abbreviatedDateTime(generatedAt, locale);
}

// Takes the parent of the first key and accepts it only if paths::isInside holds for every key.
// Example: "/a/b/x" and "/a/b/y" give "/a/b"; adding "/a/c/z" gives nullopt. An empty list also
// gives nullopt.
std::optional<QString> commonParent(const QStringList& keys) {
    if (keys.isEmpty()) return std::nullopt;
    const QString folder = paths::parentFolder(keys.first());
    for (const QString& k : keys)
        if (!paths::isInside(k, folder)) return std::nullopt;
    return folder;
}

QString treeName(const QString& key, const std::optional<QString>& parent, const QString& home) {
    // The dereference of paths::below relies on isInside having just held for the same pair.
    if (parent && paths::isInside(key, *parent)) return shownPath(*paths::below(key, *parent));
    return paths::homeForm(key, home);
}

QString locationLabel(const QString& path, const std::optional<QString>& base, const QString& home) {
    if (base) {
        // An empty remainder means the path is the base itself, labelled "(this folder)" rather
        // than shown as an empty string.
        if (const std::optional<QString> rest = paths::below(path, *base))
            return rest->isEmpty() ? QStringLiteral("(this folder)") : shownPath(*rest);
    }
    return paths::homeForm(path, home);
}

QString locationsCaption(const std::optional<QString>& base, const QString& home) {
    QString caption = QStringLiteral("LOCATIONS");
    // The path stays as it is: on a disk that tells cases apart, the upper
    // case of a path names another folder.
    if (base) caption += QStringLiteral(" · IN ") + shownPath(paths::fromHome(*base, home));
    return caption;
}

// Trims only spaces and tabs, lowercases, and adds a leading dot if none is there. Example: "
// JPG\t" gives ".jpg" and ".Png" gives ".png". Text that is blank after trimming gives nullopt.
std::optional<QString> normalizedExtension(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (start < end && blank(text.at(start))) ++start;
    while (end > start && blank(text.at(end - 1))) --end;
    QString ext = text.mid(start, end - start).toLower();
    if (ext.isEmpty()) return std::nullopt;
    if (!ext.startsWith(u'.')) ext.prepend(u'.');
    return ext;
}

// Sentence case with "the Trash"; confirmTitle below gives the title-case form with the bare count
// and no noun.
QString reviewTitle(std::int64_t n, bool permanent, const QLocale& locale) {
    const QString noun = count(n, locale) + (n == 1 ? QStringLiteral(" file") : QStringLiteral(" files"));
    return permanent ? QStringLiteral("Delete ") + noun + QStringLiteral(" permanently")
                     : QStringLiteral("Move ") + noun + QStringLiteral(" to the Trash");
}

QString confirmTitle(std::int64_t n, bool permanent, const QLocale& locale) {
    return permanent ? QStringLiteral("Delete ") + count(n, locale) + QStringLiteral(" Permanently")
                     : QStringLiteral("Move ") + count(n, locale) + QStringLiteral(" to Trash");
}

// Returns an empty string for zero or negative counts, so callers can hide the note.
QString moreCopiesNote(std::int64_t n, const QLocale& locale) {
    if (n < 1) return QString();
    return count(n, locale) + (n == 1 ? QStringLiteral(" more copy is") : QStringLiteral(" more copies are")) +
           QStringLiteral(" not listed. The selection rule applies to them too.");
}

QString cloudOnlyLine(std::uint64_t n, std::uint64_t b, const QLocale& locale) {
    return orvia::groupedCount(quint64(n), locale) +
           (n == 1 ? QStringLiteral(" cloud-only file (") : QStringLiteral(" cloud-only files (")) + bytes(b, locale) +
           (n == 1 ? QStringLiteral(") was") : QStringLiteral(") were")) +
           QStringLiteral(" not downloaded or compared.");
}

// Returns an empty string for zero, like moreCopiesNote; skippedSummary below has no such case and
// always returns text.
QString unreadLine(std::uint64_t n, const QLocale& locale) {
    if (n == 0) return QString();
    return orvia::groupedCount(quint64(n), locale) +
           (n == 1 ? QStringLiteral(" folder or file could not be read and was left out.")
                   : QStringLiteral(" folders or files could not be read and were left out."));
}

QString skippedSummary(std::uint64_t n, const QLocale& locale) {
    return orvia::groupedCount(quint64(n), locale) +
           (n == 1 ? QStringLiteral(" item could not be read. It is not in the duplicate results.")
                   : QStringLiteral(" items could not be read. They are not in the duplicate results."));
}

QString skipReasonTitle(ScanSkipReason reason) { return scanSkipReasonTitle(reason); }

QString skipReasonExplanation(ScanSkipReason reason) {
    return scanSkipReasonCause(reason) + QStringLiteral(" They are not in the duplicate results.");
}

QString scannedLine(std::uint64_t bytesScanned, std::uint64_t groups, std::uint64_t filesCount, const QLocale& locale) {
    return QStringLiteral("of ") + bytes(bytesScanned, locale) + QStringLiteral(" scanned · ") +
           orvia::groupedCount(quint64(groups), locale) + QStringLiteral(" groups · ") +
           orvia::groupedCount(quint64(filesCount), locale) + QStringLiteral(" copies");
}

// Returns an empty string when everything fits. Otherwise the shown figure goes through
// QString::number while the total goes through count with the locale.
QString facetNote(std::int64_t shown, std::int64_t total, const QLocale& locale) {
    if (shown >= total) return QString();
    return QStringLiteral("The ") + QString::number(shown) + QStringLiteral(" largest of ") + count(total, locale) +
           QStringLiteral(" are shown. Filter the list to see others.");
}

// Each preferred folder is shown in home form and the folders are joined with commas after "keep
// in".
QString typeRuleText(const QStringList& preferUnder, const QString& home) {
    QStringList shown;
    for (const QString& p : preferUnder) shown << paths::homeForm(p, home);
    return QStringLiteral("keep in ") + shown.join(QStringLiteral(", "));
}

}  // namespace duptexts

// QML -------------------------------------------------------------------------

namespace {

// Turns a QML number into a whole count. Anything not above zero, NaN included, gives 0; values
// from 9.2e18 up give the int64 maximum so the cast cannot overflow. Anything else is truncated,
// so 2.7 gives 2.
std::int64_t whole(double v) {
    if (!(v > 0)) return 0;
    if (v >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
    return std::int64_t(v);
}

}  // namespace

QString DuplicateTexts::selectionCount(double count, double bytes) {
    // Bytes pass through whole too, so sizes are capped at the int64 maximum before the unsigned
    // cast.
    return duptexts::selectionCount(whole(count), std::uint64_t(whole(bytes)));
}

QString DuplicateTexts::home(const QString& path) { return paths::homeForm(path, userHomeFolder()); }

QString DuplicateTexts::treeName(const QString& key, const QString& parent) {
    // QML has no optional type, so an empty parent string stands for no parent.
    return duptexts::treeName(key, parent.isEmpty() ? std::nullopt : std::optional(parent), userHomeFolder());
}

QString DuplicateTexts::reviewTitle(double count, bool permanent) {
    return duptexts::reviewTitle(whole(count), permanent);
}

QString DuplicateTexts::confirmTitle(double count, bool permanent) {
    return duptexts::confirmTitle(whole(count), permanent);
}

QString DuplicateTexts::facetNote(double shown, double total) {
    return duptexts::facetNote(whole(shown), whole(total));
}

QString DuplicateTexts::typeRuleText(const QStringList& preferUnder) {
    return duptexts::typeRuleText(preferUnder, userHomeFolder());
}

}  // namespace kelvaro::app
