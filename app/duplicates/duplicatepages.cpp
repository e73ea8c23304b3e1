// DuplicateScanViewModel: pages of duplicate groups, filters, facets and the
// folder tree.
#include "duplicatescanviewmodel.h"

#include "duplicatetexts.h"
#include "filtertexts.h"
#include "homefolder.h"

namespace kelvaro::app {

// Filters ---------------------------------------------------------------------

GroupFilters DuplicateScanViewModel::currentFilters() const {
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
    for (GroupSort s : {GroupSort::savings, GroupSort::size, GroupSort::count})
        if (groupSortRaw(s) == name) setSort(s);
}

void DuplicateScanViewModel::setFilterText(const QString& text) {
    if (text == m_filterText) return;
    m_filterText = text;
    emit filterTextChanged();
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

void DuplicateScanViewModel::setFacetBy(FacetBy by) {
    if (by == m_facetBy) return;
    m_facetBy = by;
    emit facetByChanged();
    m_facetsModel->refreshRoles({int(FacetRole::label), int(FacetRole::selected)});
    loadFacets();
}

void DuplicateScanViewModel::setFacetByName(const QString& name) {
    for (FacetBy by : kAllFacetBys)
        if (facetByRaw(by) == name) setFacetBy(by);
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
    if (m_facetUnder) parts << QStringLiteral("in ") + homeForm(*m_facetUnder);
    if (m_facetName) parts << QStringLiteral("named ") + shownPath(*m_facetName);
    if (m_facetExt) parts << (m_facetExt->isEmpty() ? QStringLiteral("no extension") : shownPath(*m_facetExt));
    const QString text = trimmedBlanks(m_filterText);
    if (!text.isEmpty()) parts << QStringLiteral("path contains “") + text + QStringLiteral("”");
    if (const QString preset = sizePresetLabel(m_filterMinBytes); !preset.isEmpty()) parts << preset;
    return parts.join(QStringLiteral(" · "));
}

// Pages -----------------------------------------------------------------------

int DuplicateScanViewModel::pageCount() const { return m_total > 0 ? int((m_total + kPageSize - 1) / kPageSize) : 1; }

void DuplicateScanViewModel::reload(bool debounce) {
    if (!m_overview) return;
    scheduleReload(0, debounce);
    loadFacets();
    refreshTree();
}

void DuplicateScanViewModel::selectionChanged() {
    if (!m_overview) return;
    scheduleReload(std::min(m_page, pageCount() - 1), false);
}

void DuplicateScanViewModel::nextPage() {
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
    const std::optional<GroupFilters> bulkFilters = m_bulk ? std::optional(m_bulk->filters) : std::nullopt;
    const int keepGeneration = m_keepGeneration;
    whenDone(m_results->groupPage(std::int64_t(page) * kPageSize, kPageSize, m_sort, currentFilters(), bulkFilters,
                                  keepSpec()),
             this, [this, page, generation, keepGeneration](Outcome<Page<GroupRow>> answer) {
                 if (generation == m_pageGeneration) {
                     if (answer.ok()) {
                         m_rowsModel->replace([&] {
                             m_rows = std::move(answer.value->rows);
                             m_total = answer.value->total;
                             m_page = page;
                         });
                         // A page asked for under older rules shows old keepers.
                         if (keepGeneration == m_keepGeneration) noteKeptCopies(m_rows);
                         emit rowsChanged();
                     } else {
                         setError(QStringLiteral("Could not load the duplicate groups: ") + answer.error);
                     }
                     setLoadingPage(false);
                 }
                 // An older answer leaves the loading to the newer request.
             });
}

// Folder tree -----------------------------------------------------------------

void DuplicateScanViewModel::bumpTreeGeneration() {
    ++m_treeGeneration;
    emit treeGenerationChanged();
}

void DuplicateScanViewModel::refreshTree() {
    GroupFilters key = currentFilters();
    key.under.reset();
    if (m_treeKey == key) return;
    m_treeKey = key;
    bumpTreeGeneration();
    m_treeChildren.clear();
    rebuildTree();
    loadTreeChildren(std::nullopt);
    for (const QString& path : m_treeExpanded) loadTreeChildren(path);
}

void DuplicateScanViewModel::loadTreeChildren(const std::optional<QString>& path) {
    const int generation = m_treeGeneration;
    GroupFilters filters = currentFilters();
    filters.under = path;
    whenDone(m_results->facets(FacetBy::location, filters, kFacetLimit), this,
             [this, path, generation](Outcome<FacetPage> answer) {
                 if (generation != m_treeGeneration) return;
                 QList<Facet> children;
                 if (answer.ok()) {
                     for (const Facet& f : answer.value->facets) {
                         if (answer.value->base && f.key == *answer.value->base) continue;
                         if (path && f.key == *path) continue;
                         children << f;
                     }
                 }
                 setTreeChildren(path.value_or(QString()), children);
             });
}

void DuplicateScanViewModel::setTreeChildren(const QString& key, const QList<Facet>& children) {
    m_treeChildren.insert(key, children);
    rebuildTree();
}

void DuplicateScanViewModel::toggleExpanded(const QString& path) {
    if (m_treeExpanded.remove(path)) {
        rebuildTree();
        return;
    }
    m_treeExpanded.insert(path);
    rebuildTree();
    if (!m_treeChildren.contains(path)) loadTreeChildren(path);
}

void DuplicateScanViewModel::rebuildTree() {
    QList<TreeLine> lines;
    QSet<QString> shown;
    // Top-level names are shown below the folder they all lie in.
    QStringList topKeys;
    for (const Facet& f : m_treeChildren.value(QString())) topKeys << f.key;
    const QString topParent = duptexts::commonParent(topKeys).value_or(QString());
    // Depth first from the top level; a folder listed twice (or under
    // itself) is shown once.
    std::function<void(const QString&, int)> walk = [&](const QString& key, int depth) {
        const auto it = m_treeChildren.constFind(key);
        if (it == m_treeChildren.constEnd()) return;
        for (const Facet& f : *it) {
            if (shown.contains(f.key)) continue;
            shown.insert(f.key);
            lines.append({f, depth, depth == 0 ? topParent : key});
            if (m_treeExpanded.contains(f.key)) walk(f.key, depth + 1);
        }
    };
    walk(QString(), 0);
    const bool same = lines.size() == m_treeLines.size() &&
                      std::equal(lines.cbegin(), lines.cend(), m_treeLines.cbegin(),
                                 [](const TreeLine& a, const TreeLine& b) {
                                     return a.facet == b.facet && a.depth == b.depth;
                                 });
    if (same) {
        m_treeModel->refreshRoles({int(TreeRole::expanded), int(TreeRole::loaded), int(TreeRole::childCount)});
        return;
    }
    m_treeModel->replace([&] { m_treeLines = std::move(lines); });
    emit treeChanged();
}

// Facets ----------------------------------------------------------------------

void DuplicateScanViewModel::bumpFacetGeneration() {
    ++m_facetGeneration;
    emit facetGenerationChanged();
}

void DuplicateScanViewModel::loadFacets() {
    if (!m_overview || m_facetBy == FacetBy::location) return;
    bumpFacetGeneration();
    const int generation = m_facetGeneration;
    whenDone(m_results->facets(m_facetBy, currentFilters(), kFacetLimit), this,
             [this, generation](Outcome<FacetPage> answer) {
                 if (generation != m_facetGeneration || !answer.ok()) return;
                 m_facetsModel->replace([&] {
                     m_facets = answer.value->facets;
                     m_facetBase = answer.value->base;
                     m_facetTotal = answer.value->total;
                 });
                 emit facetsChanged();
             });
}

void DuplicateScanViewModel::toggleFacet(const QString& key) {
    switch (m_facetBy) {
    case FacetBy::location:
        if (m_facetBase && *m_facetBase == key) return;
        setFacetUnder(key);
        return;
    case FacetBy::name: setFacetName(m_facetName == key ? std::nullopt : std::optional(key)); return;
    case FacetBy::type: setFacetExt(m_facetExt == key ? std::nullopt : std::optional(key)); return;
    }
}

QString DuplicateScanViewModel::facetLabel(const QString& key) const {
    switch (m_facetBy) {
    case FacetBy::location: return duptexts::locationLabel(key, m_facetBase, userHomeFolder());
    case FacetBy::name: return shownPath(key);
    case FacetBy::type: return key.isEmpty() ? QStringLiteral("(no extension)") : shownPath(key);
    }
    return shownPath(key);
}

bool DuplicateScanViewModel::isFacetSelected(const QString& key) const {
    switch (m_facetBy) {
    case FacetBy::location: return false;
    case FacetBy::name: return m_facetName == key;
    case FacetBy::type: return m_facetExt == key;
    }
    return false;
}

}  // namespace kelvaro::app
