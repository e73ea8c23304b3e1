/*
 * Keeps two list models for QML over the scan results: the facets of the groups by name or type,
 * and a folder tree whose levels are fetched one folder at a time. Both read the group pages'
 * filters through the scope and ask the results asynchronously. Each request captures a generation
 * number, and its answer is dropped if the generation has moved on by then. The tree is kept as
 * children lists keyed by folder, with "" for the top level, and flattened into lines by walking
 * only the expanded folders.
 */
#include "facetbrowser.h"

#include "awaiting.h"
#include "duplicatetexts.h"
#include "filefilters.h"
#include "homefolder.h"

#include <algorithm>

namespace kelvaro::app {

FacetBrowser::FacetBrowser(std::shared_ptr<ScanResults> results, GroupScope& pages, QObject* parent)
    : QObject(parent), m_results(std::move(results)), m_pages(pages) {
    // Both models read the lists by row through these lambdas, so a list may change only inside
    // replace() or be followed by refreshRoles. Counts and bytes go out as doubles for QML.
    m_facetsModel = new ValueListModel(
        namedRoles<FacetRole>({{FacetRole::key, "key"},
                               {FacetRole::label, "label"},
                               {FacetRole::count, "count"},
                               {FacetRole::bytes, "bytes"},
                               {FacetRole::selected, "selected"}}),
        [this] { return int(m_facets.size()); },
        [this](int row, int role) -> QVariant {
            const Facet& f = m_facets.at(row);
            switch (FacetRole(role)) {
            case FacetRole::key: return f.key;
            // Label and selected depend on m_facetBy and the filters, not on the facet alone,
            // which is why these are the roles refreshed when either changes.
            case FacetRole::label: return facetLabel(f.key);
            case FacetRole::count: return double(f.count);
            case FacetRole::bytes: return double(f.bytes);
            case FacetRole::selected: return isFacetSelected(f.key);
            }
            return {};
        },
        this);
    m_treeModel = new ValueListModel(
        namedRoles<TreeRole>({{TreeRole::key, "key"},
                              {TreeRole::count, "count"},
                              {TreeRole::bytes, "bytes"},
                              {TreeRole::depth, "depth"},
                              {TreeRole::expanded, "expanded"},
                              {TreeRole::selected, "selected"},
                              {TreeRole::loaded, "loaded"},
                              {TreeRole::childCount, "childCount"},
                              {TreeRole::parentKey, "parentKey"}}),
        [this] { return int(m_treeLines.size()); },
        [this](int row, int role) -> QVariant {
            const TreeLine& line = m_treeLines.at(row);
            switch (TreeRole(role)) {
            case TreeRole::key: return line.facet.key;
            case TreeRole::count: return double(line.facet.count);
            case TreeRole::bytes: return double(line.facet.bytes);
            case TreeRole::depth: return line.depth;
            // These four roles are read live from the browser's sets and the filters, so they can
            // change while the line itself stays; rebuildTree and facetFiltersChanged refresh just
            // these roles.
            case TreeRole::expanded: return m_treeExpanded.contains(line.facet.key);
            case TreeRole::selected: return m_pages.filters()->facetUnder() == line.facet.key;
            case TreeRole::loaded: return m_treeChildren.contains(line.facet.key);
            case TreeRole::childCount: return int(m_treeChildren.value(line.facet.key).size());
            case TreeRole::parentKey: return line.parentKey;
            }
            return {};
        },
        this);
}

void FacetBrowser::facetFiltersChanged() {
    // Only the chosen marks move; rows, counts and labels stay as they are.
    m_treeModel->refreshRoles({int(TreeRole::selected)});
    m_facetsModel->refreshRoles({int(FacetRole::selected)});
}

void FacetBrowser::setFacetBy(FacetBy by) {
    if (by == m_facetBy) return;
    m_facetBy = by;
    emit facetByChanged();
    // Rows still showing the old list are relabelled at once for the new kind, and the list itself
    // is replaced when its answer arrives; loadFacets asks for nothing for location.
    m_facetsModel->refreshRoles({int(FacetRole::label), int(FacetRole::selected)});
    loadFacets();
}

void FacetBrowser::setFacetByName(const QString& name) {
    // A name that matches no kind changes nothing.
    for (FacetBy by : kAllFacetBys)
        if (facetByRaw(by) == name) setFacetBy(by);
}

double FacetBrowser::facetMaxBytes() const {
    std::uint64_t largest = 0;
    for (const Facet& f : m_facets) largest = std::max(largest, f.bytes);
    return double(largest);
}

void FacetBrowser::reload() {
    loadFacets();
    refreshTree();
}

void FacetBrowser::reset() {
    // Bumping both generations first makes any answer still in flight for the closed results land
    // nowhere.
    bumpFacetGeneration();
    bumpTreeGeneration();
    if (!m_facets.isEmpty()) {
        m_facetsModel->replace([this] { m_facets.clear(); });
        emit facetsChanged();
    }
    m_treeChildren.clear();
    m_treeExpanded.clear();
    m_treeKey.reset();
    // With the children cleared, the walk finds no top level, so the tree empties.
    rebuildTree();
}

// Folder tree -----------------------------------------------------------------

void FacetBrowser::bumpTreeGeneration() { ++m_treeGeneration; }

void FacetBrowser::refreshTree() {
    GroupFilters key = m_pages.filters()->current();
    // The key leaves out `under`, so choosing a folder in the tree narrows the pages without
    // fetching the tree again; any other filter change does fetch it.
    key.under.reset();
    if (m_treeKey == key) return;
    m_treeKey = key;
    bumpTreeGeneration();
    m_treeChildren.clear();
    rebuildTree();
    // The top level (nullopt) and every folder still expanded are asked for again, so open folders
    // stay open under the new filters.
    loadTreeChildren(std::nullopt);
    for (const QString& path : m_treeExpanded) loadTreeChildren(path);
}

void FacetBrowser::loadTreeChildren(const std::optional<QString>& path) {
    const int generation = m_treeGeneration;
    GroupFilters filters = m_pages.filters()->current();
    filters.under = path;
    whenDone(m_results->facets(FacetBy::location, filters, kFacetLimit), this,
             [this, path, generation](Outcome<FacetPage> answer) {
                 if (generation != m_treeGeneration) return;
                 QList<Facet> children;
                 if (answer.ok()) {
                     for (const Facet& f : answer.value->facets) {
                         // The answer can list the folder asked about, or its base, among its own
                         // facets; dropping them keeps a folder out of its own children.
                         if (answer.value->base && f.key == *answer.value->base) continue;
                         if (path && f.key == *path) continue;
                         children << f;
                     }
                 }
                 // A failed answer still stores an empty list, so the folder counts as loaded with
                 // no children and toggleExpanded does not ask for it again.
                 setTreeChildren(path.value_or(QString()), children);
             });
}

void FacetBrowser::setTreeChildren(const QString& key, const QList<Facet>& children) {
    m_treeChildren.insert(key, children);
    rebuildTree();
}

void FacetBrowser::toggleExpanded(const QString& path) {
    // Collapsing keeps the loaded children, so opening the folder again shows them without a new
    // request.
    if (m_treeExpanded.remove(path)) {
        rebuildTree();
        return;
    }
    m_treeExpanded.insert(path);
    rebuildTree();
    // The tree is rebuilt before the load, so the folder shows as expanded at once and its
    // children follow when they arrive.
    if (!m_treeChildren.contains(path)) loadTreeChildren(path);
}

void FacetBrowser::rebuildTree() {
    QList<TreeLine> lines;
    QSet<QString> shown;
    // Top-level names are shown below the folder they all lie in.
    QStringList topKeys;
    for (const Facet& f : m_treeChildren.value(QString())) topKeys << f.key;
    // For top keys "/a/x" and "/a/y" the first entry's folder "/a" holds both, so every depth-0
    // line gets "/a" as its parentKey; with no common folder it is "".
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
    // Only facet and depth are compared. When they match, the rows stay and only the live roles
    // are refreshed; otherwise the whole list is replaced.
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

void FacetBrowser::bumpFacetGeneration() { ++m_facetGeneration; }

void FacetBrowser::loadFacets() {
    // Location facets come from the tree, not from here, and nothing is asked while the pages have
    // no results.
    if (!m_pages.hasResults() || m_facetBy == FacetBy::location) return;
    bumpFacetGeneration();
    const int generation = m_facetGeneration;
    whenDone(m_results->facets(m_facetBy, m_pages.filters()->current(), kFacetLimit), this,
             [this, generation](Outcome<FacetPage> answer) {
                 // A failed answer keeps the list already shown.
                 if (generation != m_facetGeneration || !answer.ok()) return;
                 m_facetsModel->replace([&] {
                     m_facets = answer.value->facets;
                     m_facetBase = answer.value->base;
                     m_facetTotal = answer.value->total;
                 });
                 emit facetsChanged();
             });
}

void FacetBrowser::toggleFacet(const QString& key) {
    FileFilters& filters = *m_pages.filters();
    switch (m_facetBy) {
    case FacetBy::location:
        // Choosing the base folder itself is ignored; any other folder becomes the `under` filter.
        if (m_facetBase && *m_facetBase == key) return;
        filters.setFacetUnder(key);
        return;
    // Choosing the facet already chosen clears it, and any other replaces it.
    case FacetBy::name: filters.setFacetName(filters.facetName() == key ? std::nullopt : std::optional(key)); return;
    case FacetBy::type: filters.setFacetExt(filters.facetExt() == key ? std::nullopt : std::optional(key)); return;
    }
}

QString FacetBrowser::facetLabel(const QString& key) const {
    switch (m_facetBy) {
    case FacetBy::location: return duptexts::locationLabel(key, m_facetBase, userHomeFolder());
    case FacetBy::name: return shownPath(key);
    // An empty key stands for the files that have no extension.
    case FacetBy::type: return key.isEmpty() ? QStringLiteral("(no extension)") : shownPath(key);
    }
    return shownPath(key);
}

bool FacetBrowser::isFacetSelected(const QString& key) const {
    switch (m_facetBy) {
    // Location facets are never marked here; the tree's selected role marks the chosen folder.
    case FacetBy::location: return false;
    case FacetBy::name: return m_pages.filters()->facetName() == key;
    case FacetBy::type: return m_pages.filters()->facetExt() == key;
    }
    return false;
}

}  // namespace kelvaro::app
