// The texts and small derived values of the duplicate files screen: the
// page size with its range line, selection lines, delete reports, the scan
// summary, the review sheet's titles, keep and facet texts, and the path
// texts (common parent, tree names, location labels, extensions).
#pragma once

#include "folderpaths.h"
#include "pathkey.h"
#include "scanskipped.h"

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <cstdint>
#include <optional>

namespace kelvaro::app {

struct DeleteReport;

namespace duptexts {

// The groups a page of the files screen holds.
constexpr int kPageRows = 100;

// "none" when `total` is 0, else "101–200 of 1,234" (en dash).
QString rangeText(std::int64_t page, std::int64_t rowCount, std::int64_t total, const QLocale& locale = QLocale());

// "1 copy · 12 KB" / "2 copies · 1.2 GB".
QString selectionCount(std::int64_t count, std::uint64_t bytes, const QLocale& locale = QLocale());

// What a delete takes, for its wording.
enum class DeleteItems { files, folders };

// The sentences of a delete report, worded for the items and the mode it
// ran in.
QString reportSentences(const DeleteReport& report, bool permanent, const QLocale& locale = QLocale(),
                        DeleteItems items = DeleteItems::files);

// "Moving to the Trash… 3 of 10" / "Deleting… 3 of 10" ("Verifying and
// deleting…" for folders, each checked against its kept copy first).
QString deleteProgress(bool permanent, std::uint64_t done, std::uint64_t total, const QLocale& locale = QLocale(),
                       DeleteItems items = DeleteItems::files);

// "~/Photos, /mnt/b · scanned Dec 14, 2026, 9:41 AM" ("results from" when
// reopened); empty without roots and date.
QString scanSummary(const QStringList& roots, bool restored, const QDateTime& generatedAt, const QString& home,
                    const QLocale& locale = QLocale());

// The folder every top-level tree entry lies in (the first entry's folder,
// when every entry lies inside it), else nothing.
std::optional<QString> commonParent(const QStringList& keys);

// A tree folder's name: the key below `parent` when it lies inside it, else
// the key shown from the home folder.
QString treeName(const QString& key, const std::optional<QString>& parent, const QString& home);

// A review location: "(this folder)", the path below the base, or the path
// shown from the home folder.
QString locationLabel(const QString& path, const std::optional<QString>& base, const QString& home);

// "LOCATIONS" or "LOCATIONS · IN ~/Photos".
QString locationsCaption(const std::optional<QString>& base, const QString& home);

// Spaces and tabs trimmed, lower case, one leading "."; nothing when empty.
std::optional<QString> normalizedExtension(const QString& text);

// "Move 1 file to the Trash" / "Delete 2 files permanently".
QString reviewTitle(std::int64_t count, bool permanent, const QLocale& locale = QLocale());
// "Move 1 to Trash" / "Delete 2 Permanently".
QString confirmTitle(std::int64_t count, bool permanent, const QLocale& locale = QLocale());

// "1 more copy is not listed. …"; empty when n < 1.
QString moreCopiesNote(std::int64_t n, const QLocale& locale = QLocale());
// "3 cloud-only files (1.2 GB) were not downloaded or compared."
QString cloudOnlyLine(std::uint64_t files, std::uint64_t bytes, const QLocale& locale = QLocale());
// How many folders and files the scan could not read and left out; "" for
// none.
QString unreadLine(std::uint64_t count, const QLocale& locale = QLocale());
// The list of what the scan left out: "1 item could not be read. It is not
// in the duplicate results." / "3 items could not be read. They are …".
QString skippedSummary(std::uint64_t count, const QLocale& locale = QLocale());
// A reason's badge and its explanation (the badge's tooltip).
QString skipReasonTitle(ScanSkipReason reason);
QString skipReasonExplanation(ScanSkipReason reason);
// "of 12 GB scanned · 1,208 groups · 3,001 copies".
QString scannedLine(std::uint64_t bytesScanned, std::uint64_t groups, std::uint64_t files,
                    const QLocale& locale = QLocale());
// "The 100 largest of 1,500 are shown. …"; empty when all are shown.
QString facetNote(std::int64_t shown, std::int64_t total, const QLocale& locale = QLocale());
// The words of the "keep" rules by type: "keep in ~/A, /b".
QString typeRuleText(const QStringList& preferUnder, const QString& home);

}  // namespace duptexts

// The same texts for QML; numbers arrive as doubles, optional texts as
// undefined or null, paths as keys, which every text shows through
// shownPath.
class DuplicateTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE static QString selectionCount(double count, double bytes);
    Q_INVOKABLE static QString home(const QString& path);
    Q_INVOKABLE static QString lastComponent(const QString& path) { return paths::shownName(path); }
    Q_INVOKABLE static QString treeName(const QString& key, const QString& parent);
    // "" for none.
    Q_INVOKABLE static QString normalizedExtension(const QString& text) {
        return duptexts::normalizedExtension(text).value_or(QString());
    }
    Q_INVOKABLE static QString reviewTitle(double count, bool permanent);
    Q_INVOKABLE static QString confirmTitle(double count, bool permanent);
    Q_INVOKABLE static QString facetNote(double shown, double total);
    Q_INVOKABLE static QString typeRuleText(const QStringList& preferUnder);
};

}  // namespace kelvaro::app
