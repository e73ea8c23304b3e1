/*
 * Builds the text faces of the Results cards from scan facts. Each card function sets notice and
 * date first, then picks a running, none or shown body through setBody; the running and none cases
 * return early, and the figures are filled only for a shown scan. Paths are shown in home form and
 * joined with commas, counts are grouped and byte sizes come from byteCountText. traceRange
 * derives the padded vertical range of the history trace, which historyCardTexts puts on its face.
 */
#include "resultstexts.h"

#include "folderpaths.h"
#include "formatters.h"
#include "pathkey.h"
#include "suggestionkinds.h"

#include <algorithm>

namespace kelvaro::app {

namespace {

QString count(std::uint64_t v) { return orvia::groupedCount(quint64(v)); }

enum class CardBody { running, none, shown };

QString bodyRaw(CardBody b) {
    switch (b) {
    case CardBody::running: return QStringLiteral("running");
    case CardBody::none: return QStringLiteral("none");
    case CardBody::shown: return QStringLiteral("shown");
    }
    // Reached only for a value outside the three enumerators.
    return QStringLiteral("none");
}

// What a scan card shows in place of its figures: a scan under way, no scan,
// or saved results that could not be read (its notice says why); and the
// sentence that says which.
template <typename Face>
void setBody(Face& face, CardBody b, const char* scan) {
    face.body = bodyRaw(b);
    // Reads face.notice, so callers must set the notice before calling setBody; "damaged" is
    // possible only with the none body and a non-empty notice.
    face.state = b == CardBody::none && !face.notice.isEmpty() ? QStringLiteral("damaged") : face.body;
    switch (b) {
    // For example, "A disk-space scan is running.".
    case CardBody::running: face.line = QStringLiteral("A %1 scan is running.").arg(QLatin1String(scan)); break;
    case CardBody::none: face.line = QStringLiteral("No %1 scan yet.").arg(QLatin1String(scan)); break;
    case CardBody::shown: face.line.clear(); break;
    }
}

}  // namespace

// An empty list gives an empty string.
QString displayRoots(const QStringList& paths, const QString& home) {
    QStringList out;
    for (const QString& p : paths) out << paths::homeForm(p, home);
    return out.join(QStringLiteral(", "));
}

QString engineDateText(std::int64_t millis) { return orvia::abbreviatedDateTime(orvia::dateFromMillis(millis)); }

DuplicateCardFace duplicateCardTexts(ScanStatus status, const std::optional<ScanOverview>& overview,
                                     const std::optional<RemovedStatus>& removed, const QString& home,
                                     const QString& notice) {
    DuplicateCardFace t;
    t.notice = notice;
    // The date is set before the status check, so it is filled even while a new scan runs, from
    // the overview already held.
    if (overview) t.date = orvia::abbreviatedDateTime(overview->generatedAt);
    // A running scan takes precedence over a held overview, so the card shows the running line
    // rather than old figures.
    if (status == ScanStatus::scanning) {
        setBody(t, CardBody::running, "duplicate");
        t.button = QStringLiteral("Open Duplicates");
        return t;
    }
    if (!overview) {
        setBody(t, CardBody::none, "duplicate");
        t.button = QStringLiteral("Find Duplicates");
        return t;
    }
    const ScanOverview& o = *overview;
    setBody(t, CardBody::shown, "duplicate");
    t.reclaim = orvia::byteCountText(o.spaceSavings);
    t.groups = count(o.duplicateGroups);
    t.finding = count(o.duplicateFiles) + QStringLiteral(" duplicate files among ") + count(o.filesScanned) +
                QStringLiteral(" scanned (") + orvia::byteCountText(o.bytesScanned) + QStringLiteral(") in ") +
                displayRoots(o.roots, home) + u'.';
    // The folders line appears only with folder analysis and at least one set: 1 gives "set" and 3
    // gives "sets"; with nothing reclaimable the sentence ends right after "folders".
    if (o.hasDirectories && o.identicalSets != 0) {
        t.folders = count(o.identicalSets) + QStringLiteral(" set") +
                    (o.identicalSets == 1 ? QString() : QStringLiteral("s")) + QStringLiteral(" of identical folders") +
                    (o.reclaimable == 0 ? QStringLiteral(".")
                                        : QStringLiteral(", ") + orvia::byteCountText(o.reclaimable) +
                                              QStringLiteral(" reclaimable as whole folders."));
    }
    if (removed && removed->count > 0) {
        // The count is of removed paths: with folder analysis whole folders
        // may be among them, and "2 files" for two folders of 600 files
        // misleads.
        const bool one = removed->count == 1;
        const QString what = o.hasDirectories
                                 ? (one ? QStringLiteral("file or folder") : QStringLiteral("files or folders"))
                                 : (one ? QStringLiteral("file") : QStringLiteral("files"));
        t.removed = count(std::uint64_t(removed->count)) + u' ' + what +
                    QStringLiteral(" deleted since the scan. The figures above are from the scan.");
    }
    return t;
}

DiskCardFace diskCardTexts(ScanStatus status, const std::optional<SpaceOverviewFacts>& overview,
                           const std::optional<QString>& volumeName,
                           const std::optional<QList<SpaceSuggestionFacts>>& suggestions, const SpaceTrayFacts& tray,
                           const QString& home, const QString& notice) {
    DiskCardFace t;
    t.notice = notice;
    if (overview) t.date = engineDateText(overview->generatedAt);
    if (status == ScanStatus::scanning) {
        setBody(t, CardBody::running, "disk-space");
        t.button = QStringLiteral("Open Disk Space");
        return t;
    }
    if (!overview) {
        setBody(t, CardBody::none, "disk-space");
        t.button = QStringLiteral("Open Disk Space");
        return t;
    }
    const SpaceOverviewFacts& o = *overview;
    setBody(t, CardBody::shown, "disk-space");
    // Used is total minus free, clamped to 0 when free exceeds total, so the subtraction cannot go
    // below zero.
    t.used = orvia::byteCountText(o.volume.free > o.volume.total ? 0 : o.volume.total - o.volume.free);
    t.free = orvia::byteCountText(o.volume.available);
    t.measure = orvia::byteCountText(o.bytes) + QStringLiteral(" in ") + count(o.files) +
                QStringLiteral(" files under ") + displayRoots(o.roots, home) + QStringLiteral(", on ") +
                volumeName.value_or(shownPath(o.volume.mount)) + u'.';
    if (o.removedCount != 0)
        t.measure += u' ' + orvia::byteCountText(o.removedBytes) + QStringLiteral(" moved to the Trash since.");

    if (suggestions && !suggestions->isEmpty()) {
        std::uint64_t total = 0;
        std::uint64_t largest = 0;
        for (const auto& k : *suggestions) {
            total += k.bytes;
            largest = std::max(largest, k.bytes);
        }
        // A largest kind of 0 or 1 byte divides by 1, which avoids a division by zero. Kinds of
        // 400 and 100 bytes give fractions of 1.0 and 0.25.
        const double scale = largest < 2 ? 1.0 : double(largest);
        // When every kind is 0 bytes, the block is left out entirely and suggestionsTotal stays
        // empty.
        if (total > 0) {
            t.suggestionsTotal = orvia::byteCountText(total);
            for (const auto& k : *suggestions) {
                // A kind with no items gets no row, but its bytes are still counted in the total
                // above.
                if (k.count == 0) continue;
                SuggestionRowFace row;
                const SuggestionKindLook look = suggestionKindLook(k.key);
                row.key = spaceSuggestKeyRaw(k.key);
                row.label = look.title;
                row.color = look.tint;
                row.fraction = double(k.bytes) / scale;
                row.bytes = orvia::byteCountText(k.bytes);
                row.tooltip = QStringLiteral("Show ") + row.label.toLower() + QStringLiteral(" in Disk Space");
                t.suggestions << QVariant::fromValue(row);
            }
        }
    }
    if (tray.items > 0) {
        t.tray = count(tray.items) + u' ' + (tray.items == 1 ? QStringLiteral("item") : QStringLiteral("items")) +
                 QStringLiteral(" (") + orvia::byteCountText(tray.bytes) +
                 QStringLiteral(") marked for cleanup and not yet moved to the Trash.");
    }
    // Matches openDiskCard: the review label shows only when the tray holds items.
    t.button = tray.items > 0 ? QStringLiteral("Review Cleanup in Disk Space") : QStringLiteral("Open Disk Space");
    return t;
}

std::pair<double, double> traceRange(const QList<double>& values) {
    double max = 1;
    double min = 0;
    if (!values.isEmpty()) {
        max = *std::max_element(values.begin(), values.end());
        min = *std::min_element(values.begin(), values.end());
    }
    // Pads a quarter of the spread on each side: values 100 and 200 give pad 25 and the range (75,
    // 225).
    double pad = (max - min) * 0.25;
    // The negated test also catches NaN. For flat values, the pad is 2% of the maximum with a
    // floor of 1: 1000 gives (980, 1020), and 10 gives pad 0.2, which is raised to 1, giving (9,
    // 11).
    if (!(pad > 0)) {
        pad = max * 0.02;
        if (!(pad > 1)) pad = 1;
    }
    // The lower end never goes below 0. An empty list gives max 1, min 0, pad 0.25 and the range
    // (0, 1.25).
    return {std::max(0.0, min - pad), max + pad};
}

HistoryCardFace historyCardTexts(const std::optional<SpaceHistoryFacts>& history,
                                 const std::optional<QString>& volumeName, const QString& home) {
    HistoryCardFace t;
    // With fewer than two entries, the default face is returned, with shown false.
    if (!history || history->entries.size() < 2) return t;
    const SpaceHistoryFacts& h = *history;
    t.shown = true;
    t.title = QStringLiteral("History of ") + volumeName.value_or(shownPath(h.mount));
    t.count = QString::number(h.entries.size()) + QStringLiteral(" scans");
    QList<double> used;
    for (const auto& e : h.entries) used << double(e.used);
    for (double v : used) t.values << v;
    const auto [lo, hi] = traceRange(used);
    t.lo = lo;
    t.hi = hi;
    // The bounds are truncated to whole bytes for this label only; lo and hi keep their fractional
    // values.
    t.range = QStringLiteral("Disk used · ") + orvia::byteCountText(std::uint64_t(lo)) + QStringLiteral(" – ") +
              orvia::byteCountText(std::uint64_t(hi));
    t.firstDate = engineDateText(h.entries.first().generatedAt);
    t.lastDate = engineDateText(h.entries.last().generatedAt);
    if (!h.growth.isEmpty()) {
        t.growthTitle = QStringLiteral("Largest growth since ") +
                        (h.previous ? engineDateText(*h.previous) : QStringLiteral("the previous scan")) + u':';
        // At most five rows are built, the same limit openGrowth checks.
        for (const auto& c : h.growth.mid(0, 5)) {
            GrowthRowFace row;
            row.path = paths::homeForm(c.path, home);
            row.delta = u'+' + orvia::byteCountText(std::uint64_t(c.delta < 0 ? -c.delta : c.delta));
            row.enabled = c.id.has_value();
            // The index is the row's position, which openGrowth uses to find the same change
            // again.
            row.index = int(t.growth.size());
            t.growth << QVariant::fromValue(row);
        }
    }
    t.accessibleLabel = QStringLiteral("Disk used over ") + QString::number(h.entries.size()) +
                        QStringLiteral(" scans");
    // The last entry counts as the current disk use.
    t.accessibleValue = orvia::byteCountText(h.entries.last().used) + QStringLiteral(" used now");
    return t;
}

}  // namespace kelvaro::app
