/*
 * Serves one page of duplicate groups at a time to QML through a list model whose roles read the
 * current rows when asked. Page requests go through scheduleReload, which bumps the page
 * generation, marks the page as loading and starts a single-shot timer. The timer's timeout calls
 * loadPage with the pending page and generation, and loadPage asks the scan results for that slice
 * under the current sort, filters and the marks' page rules. An answer is applied only if its
 * generation still matches, so a later request or a reset makes earlier answers land nowhere. The
 * open group is kept by hash rather than by row, so it survives paging, and the page's first row
 * stands in when that hash is not on the page.
 */
#include "grouppages.h"

#include "awaiting.h"
#include "duplicatetexts.h"
#include "folderpaths.h"
#include "homefolder.h"
#include "pathdisplay.h"
#include "pathkey.h"

#include <algorithm>

namespace kelvaro::app {
namespace {

// The copy a group's row is named after: the kept one, else the first.
QString shownFile(const GroupRow& row) {
    return row.keeper ? *row.keeper : row.files.isEmpty() ? QString() : row.files.first().path;
}

}  // namespace

GroupPages::GroupPages(std::shared_ptr<ScanResults> results, const RowMarks& marks, std::function<bool()> hasResults,
                       QObject* parent)
    : QObject(parent), m_results(std::move(results)), m_marks(marks), m_hasResults(std::move(hasResults)) {
    // Single-shot, so restarting the timer replaces a pending load instead of queuing another one.
    m_reloadTimer.setSingleShot(true);
    // The timeout reads the pending page and generation when it fires, so only the request
    // scheduled last is loaded.
    connect(&m_reloadTimer, &QTimer::timeout, this, [this] { loadPage(m_pendingPage, m_pendingGeneration); });
    // The count and value callbacks read m_rows live, so m_rows changes only inside replace() and
    // views stay in step with it.
    m_rowsModel = new ValueListModel(
        namedRoles<GroupRole>({{GroupRole::hash, "hash"},
                               {GroupRole::count, "count"},
                               {GroupRole::size, "size"},
                               {GroupRole::savings, "savings"},
                               {GroupRole::files, "files"},
                               {GroupRole::keeper, "keeper"},
                               {GroupRole::locked, "locked"},
                               {GroupRole::targets, "targets"},
                               {GroupRole::bulk, "bulk"},
                               {GroupRole::deleteIndices, "deleteIndices"},
                               {GroupRole::rowState, "rowState"},
                               {GroupRole::ticks, "ticks"},
                               {GroupRole::open, "open"},
                               {GroupRole::displayName, "displayName"},
                               {GroupRole::reclaim, "reclaim"},
                               {GroupRole::nameToolTip, "nameToolTip"}}),
        [this] { return int(m_rows.size()); }, [this](int row, int role) { return rowValue(row, role); }, this);

    // A new page and a new open hash can each move which row is open, so either one re-announces
    // openRow and openRowIndex.
    for (auto signal : {&GroupPages::rowsChanged, &GroupPages::openHashChanged})
        connect(this, signal, this, &GroupPages::openRowChanged);
    // Only the open role depends on the hash, so it is the only role refreshed.
    connect(this, &GroupPages::openHashChanged, this, [this] { m_rowsModel->refreshRoles({int(GroupRole::open)}); });
    m_filters = new FileFilters(this);
    // Any change of the query goes back to the first page, and the signal's argument decides
    // whether the request waits out the debounce pause.
    connect(m_filters, &FileFilters::queryChanged, this, &GroupPages::reload);
}

void GroupPages::marksChanged() {
    // The ticks and row state come from the marks, so they are refreshed without asking for the
    // page again; the open row's face also reads the ticks and is re-announced.
    m_rowsModel->refreshRoles({int(GroupRole::rowState), int(GroupRole::ticks)});
    emit openRowChanged();
}

std::optional<QString> GroupPages::optionalFromQml(const QVariant& v) {
    // An undefined value and a null value from QML both clear the open hash.
    if (!v.isValid() || v.isNull()) return std::nullopt;
    return v.toString();
}

void GroupPages::setOpenHash(const std::optional<QString>& hash) {
    // Setting the same hash again emits nothing, so no roles are refreshed.
    if (hash == m_openHash) return;
    m_openHash = hash;
    emit openHashChanged();
}

// Pages -----------------------------------------------------------------------

int GroupPages::pageCount() const { return m_total > 0 ? int((m_total + kPageSize - 1) / kPageSize) : 1; }

QString GroupPages::rangeText() const { return duptexts::rangeText(m_page, m_rows.size(), m_total); }

// Always goes back to page 0; reloaded goes out when the request is made, before the page lands.
void GroupPages::reload(bool debounce) {
    if (!hasResults()) return;
    scheduleReload(0, debounce);
    emit reloaded();
}

void GroupPages::selectionChanged() {
    if (!hasResults()) return;
    // Stays on the current page, clamped against the total of the page last loaded, because
    // m_total changes only when an answer arrives: on page 2 of 3, if that total now fits two
    // pages, the request goes to page 1.
    scheduleReload(std::min(m_page, pageCount() - 1), false);
}

void GroupPages::nextPage() {
    // Bounded by the page count of the last loaded total.
    if (m_page + 1 < pageCount()) scheduleReload(m_page + 1, false);
}

void GroupPages::previousPage() {
    if (m_page > 0) scheduleReload(m_page - 1, false);
}

void GroupPages::bumpPageGeneration() {
    ++m_pageGeneration;
    emit pageGenerationChanged();
}

void GroupPages::scheduleReload(int page, bool debounce) {
    // Stopping the timer and bumping the generation first makes any load that is pending or in
    // flight stale; the generation stored next is the one the answer is checked against.
    m_reloadTimer.stop();
    bumpPageGeneration();
    m_pendingPage = page;
    m_pendingGeneration = m_pageGeneration;
    // Loading from the moment the page is asked for: in the pause, and in
    // the turn of the event loop before the query is sent, the empty list
    // of new results would otherwise read "No duplicate groups match".
    setLoadingPage(true);
    // Even without the pause the query waits for the event loop, so a
    // request made right after replaces this one before it is sent.
    m_reloadTimer.start(debounce ? kDebounceMs : 0);
}

void GroupPages::setLoadingPage(bool on) {
    // Emits only on a real change.
    if (on == m_loadingPage) return;
    m_loadingPage = on;
    emit loadingPageChanged();
}

void GroupPages::loadPage(int page, int generation) {
    setLoadingPage(true);
    // The rules are read when the timer fires, not when the load was scheduled, so marks changed
    // during the pause are used.
    const RowMarks::PageRules rules = m_marks.pageRules();
    const std::optional<GroupFilters> bulkFilters = rules.bulk ? std::optional(rules.bulk->filters) : std::nullopt;
    // Captured so that pageArrived can say which keep rules the arriving rows were asked under.
    const int keepGeneration = rules.keepGeneration;
    // The offset is computed in 64 bits so that page × kPageSize cannot overflow int.
    whenDone(m_results->groupPage(std::int64_t(page) * kPageSize, kPageSize, m_filters->sort(), m_filters->current(),
                                  bulkFilters, rules.keep),
             this, [this, page, generation, keepGeneration](Outcome<Page<GroupRow>> answer) {
                 // An older answer leaves the loading to the newer request.
                 if (generation != m_pageGeneration) return;
                 if (answer.ok()) {
                     // Rows, total and page change together inside replace(), and the page becomes
                     // the requested one only on success, so a failed load leaves the old page,
                     // total and rows on show.
                     m_rowsModel->replace([&] {
                         m_rows = std::move(answer.value->rows);
                         m_total = answer.value->total;
                         m_page = page;
                     });
                     emit pageArrived(keepGeneration);
                     emit rowsChanged();
                 } else {
                     emit loadFailed(QStringLiteral("Could not load the duplicate groups: ") + answer.error);
                 }
                 // Loading ends for both outcomes, but only for the current generation; stale
                 // answers returned earlier without touching it.
                 setLoadingPage(false);
             });
}

void GroupPages::reset() {
    m_reloadTimer.stop();
    // The new generation turns away any answer still in flight, and the stopped timer fires
    // nothing.
    bumpPageGeneration();
    setLoadingPage(false);
    // The model is replaced only if something was on show, so resetting an empty page neither
    // resets views nor emits rowsChanged.
    const bool hadRows = !m_rows.isEmpty() || m_total != 0 || m_page != 0;
    if (hadRows) {
        m_rowsModel->replace([this] {
            m_rows.clear();
            m_total = 0;
            m_page = 0;
        });
        emit rowsChanged();
    }
    // Only the facets are cleared; the other filters stay as they were.
    m_filters->clearFacets();
    setOpenHash(std::nullopt);
}

// The open row ------------------------------------------------------------------

int GroupPages::openRowIndex() const {
    if (m_rows.isEmpty()) return -1;
    // Linear scan by hash; with no open hash, or one that is not on this page, the loop finds
    // nothing and row 0 is taken as open.
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        if (m_openHash && m_rows.at(i).hash == *m_openHash) return int(i);
    return 0;
}

GroupDetailFace GroupPages::openRowFace() const {
    const int index = openRowIndex();
    if (index < 0) return {};
    const GroupRow& row = m_rows.at(index);
    QList<bool> ticked;
    // Each copy's tick comes from the marks and is keyed by its position in the group.
    for (qsizetype i = 0; i < row.files.size(); ++i) ticked << m_marks.isSelected(row.files.at(i), int(i), row);
    return groupDetailFace(row, ticked, m_marks.pinOf(row.hash), userHomeFolder());
}

void GroupPages::openRowAt(int row) {
    if (row >= 0 && row < m_rows.size()) setOpenHash(m_rows.at(row).hash);
}

QVariant GroupPages::rowValue(int index, int role) const {
    // The model's row count is m_rows.size(), so index falls within m_rows.
    const GroupRow& row = m_rows.at(index);
    switch (GroupRole(role)) {
    case GroupRole::hash: return row.hash;
    // 64-bit counts and sizes go to QML as double, its number type.
    case GroupRole::count: return double(row.count);
    case GroupRole::size: return double(row.size);
    case GroupRole::savings: return double(row.savings);
    case GroupRole::files: {
        QVariantList files;
        for (const FileRow& f : row.files) files << QVariant::fromValue(GroupFileFace{f.path, f.modified});
        return files;
    }
    // With no keeper, QML reads an invalid QVariant as undefined.
    case GroupRole::keeper: return row.keeper ? QVariant(*row.keeper) : QVariant();
    case GroupRole::locked: return QVariant::fromValue(QVariantList(row.locked.cbegin(), row.locked.cend()));
    case GroupRole::targets: return QVariant::fromValue(QVariantList(row.targets.cbegin(), row.targets.cend()));
    case GroupRole::bulk: return row.bulk;
    case GroupRole::deleteIndices: {
        const QList<int> indices = row.deleteIndices();
        return QVariant::fromValue(QVariantList(indices.cbegin(), indices.cend()));
    }
    case GroupRole::rowState: return int(m_marks.rowState(row));
    case GroupRole::ticks: {
        QVariantList ticks;
        for (int i = 0; i < row.files.size(); ++i) ticks << m_marks.isSelected(row.files.at(i), i, row);
        return ticks;
    }
    // False whenever no hash is open, because an empty optional never equals a string.
    case GroupRole::open: return m_openHash == row.hash;
    case GroupRole::displayName: return paths::shownName(shownFile(row));
    case GroupRole::nameToolTip: {
        const QString name = paths::lastComponent(shownFile(row));
        return hasHeldBytes(name) ? pathToolTip(name) : QString();
    }
    case GroupRole::reclaim: return double(row.reclaimBytes());
    }
    // Reached only for a role number outside GroupRole.
    return {};
}

}  // namespace kelvaro::app
