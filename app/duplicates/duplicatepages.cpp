// DuplicateScanViewModel: pages of duplicate groups and their filters.
#include "duplicatescanviewmodel.h"

#include "duplicatetexts.h"
#include "filtertexts.h"
#include "homefolder.h"

namespace kelvaro::app {

// Filters ---------------------------------------------------------------------

GroupFilters DuplicateScanViewModel::currentFilters() const {
    // Builds the filters for a page query from the values the setters keep; redundantOnly is
    // always off here.
    GroupFilters f;
    f.text = m_filterText;
    f.minBytes = m_filterMinBytes;
    f.redundantOnly = false;
    f.under = m_facetUnder;
    f.name = m_facetName;
    f.ext = m_facetExt;
    return f;
}

void DuplicateScanViewModel::setSort(GroupSort sort) {
    if (sort == m_sort) return;
    m_sort = sort;
    emit sortChanged();
    reload(false);
}

void DuplicateScanViewModel::setSortName(const QString& name) {
    // Matches the name against the raw form of each of the three sorts; a name that matches none
    // changes nothing, and setSort ignores the sort already in use.
    for (GroupSort s : {GroupSort::savings, GroupSort::size, GroupSort::count})
        if (groupSortRaw(s) == name) setSort(s);
}

void DuplicateScanViewModel::setFilterText(const QString& text) {
    if (text == m_filterText) return;
    m_filterText = text;
    emit filterTextChanged();
    // Only text changes are debounced, so typing sends one query after the pause; every other
    // filter change reloads on the next event-loop turn.
    reload(true);
}

void DuplicateScanViewModel::setFilterMinBytes(std::uint64_t bytes) {
    if (bytes == m_filterMinBytes) return;
    m_filterMinBytes = bytes;
    emit filterMinBytesChanged();
    reload(false);
}

void DuplicateScanViewModel::setFacetUnder(const std::optional<QString>& v) {
    if (v == m_facetUnder) return;
    m_facetUnder = v;
    emit facetUnderChanged();
    reload(false);
}

void DuplicateScanViewModel::setFacetName(const std::optional<QString>& v) {
    if (v == m_facetName) return;
    m_facetName = v;
    emit facetNameChanged();
    reload(false);
}

void DuplicateScanViewModel::setFacetExt(const std::optional<QString>& v) {
    if (v == m_facetExt) return;
    m_facetExt = v;
    emit facetExtChanged();
    reload(false);
}

void DuplicateScanViewModel::setOpenHash(const std::optional<QString>& hash) {
    if (hash == m_openHash) return;
    m_openHash = hash;
    emit openHashChanged();
}

QString DuplicateScanViewModel::filterSummary() const {
    QStringList parts;
    switch (m_sort) {
    case GroupSort::savings: parts << QStringLiteral("sorted by space to reclaim"); break;
    case GroupSort::size: parts << QStringLiteral("sorted by file size"); break;
    case GroupSort::count: parts << QStringLiteral("sorted by copies"); break;
    }
    // Parts follow a fixed order, with the sort first, and are joined by " · ", so a size sort
    // with an extension facet reads "sorted by file size · " followed by that extension as
    // shownPath shows it.
    if (m_facetUnder) parts << QStringLiteral("in ") + homeForm(*m_facetUnder);
    if (m_facetName) parts << QStringLiteral("named ") + shownPath(*m_facetName);
    // An empty extension facet filters for files without an extension, which differs from having
    // no facet at all.
    if (m_facetExt) parts << (m_facetExt->isEmpty() ? QStringLiteral("no extension") : shownPath(*m_facetExt));
    const QString text = trimmedBlanks(m_filterText);
    if (!text.isEmpty()) parts << QStringLiteral("path contains “") + text + QStringLiteral("”");
    // A minimum size without a preset label adds no part.
    if (const QString preset = sizePresetLabel(m_filterMinBytes); !preset.isEmpty()) parts << preset;
    return parts.join(QStringLiteral(" · "));
}

// Pages -----------------------------------------------------------------------

int DuplicateScanViewModel::pageCount() const { return m_total > 0 ? int((m_total + kPageSize - 1) / kPageSize) : 1; }

void DuplicateScanViewModel::reload(bool debounce) {
    // Without an overview there is nothing to query; otherwise a filter or sort change goes back
    // to page 0 and reloads the browser as well.
    if (!m_overview) return;
    scheduleReload(0, debounce);
    m_browser->reload();
}

void DuplicateScanViewModel::selectionChanged() {
    if (!m_overview) return;
    // Stays on the current page, clamped to the last one: on page 3 with a total that now gives 3
    // pages, page 2 loads.
    scheduleReload(std::min(m_page, pageCount() - 1), false);
}

void DuplicateScanViewModel::nextPage() {
    // Pages are 0-based, so moving stops at pageCount() - 1 going forward and at 0 going back.
    if (m_page + 1 < pageCount()) scheduleReload(m_page + 1, false);
}

void DuplicateScanViewModel::previousPage() {
    if (m_page > 0) scheduleReload(m_page - 1, false);
}

void DuplicateScanViewModel::bumpPageGeneration() {
    ++m_pageGeneration;
    emit pageGenerationChanged();
}

void DuplicateScanViewModel::scheduleReload(int page, bool debounce) {
    // Stopping the timer and bumping the generation make any earlier pending or in-flight request
    // moot, because its answer then fails the generation check in loadPage.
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

void DuplicateScanViewModel::setLoadingPage(bool on) {
    if (on == m_loadingPage) return;
    m_loadingPage = on;
    emit loadingPageChanged();
}

void DuplicateScanViewModel::loadPage(int page, int generation) {
    setLoadingPage(true);
    const std::optional<GroupFilters> bulkFilters = m_selection->bulk() ? std::optional(m_selection->bulk()->filters)
                                                                        : std::nullopt;
    // The keep generation is taken when the page is asked for, so the answer can tell whether the
    // keep rules changed while it was loading.
    const int keepGeneration = m_selection->keepGeneration();
    // The offset is computed in 64 bits; the bulk selection's filters, when there is one, go along
    // with the view's filters and the keep spec.
    whenDone(m_results->groupPage(std::int64_t(page) * kPageSize, kPageSize, m_sort, currentFilters(), bulkFilters,
                                  keepSpec()),
             this, [this, page, generation, keepGeneration](Outcome<Page<GroupRow>> answer) {
                 // Only the answer to the newest request touches the rows, the error or the
                 // loading state.
                 if (generation == m_pageGeneration) {
                     if (answer.ok()) {
                         // Rows, total and page are swapped together inside the row model's
                         // replace call.
                         m_rowsModel->replace([&] {
                             m_rows = std::move(answer.value->rows);
                             m_total = answer.value->total;
                             m_page = page;
                         });
                         // A page asked for under older rules shows old keepers.
                         if (keepGeneration == m_selection->keepGeneration()) m_selection->noteKeptCopies(m_rows);
                         emit rowsChanged();
                     } else {
                         setError(QStringLiteral("Could not load the duplicate groups: ") + answer.error);
                     }
                     // Loading ends only here, for the newest answer, whether it succeeded or
                     // failed.
                     setLoadingPage(false);
                 }
                 // An older answer leaves the loading to the newer request.
             });
}

}  // namespace kelvaro::app
