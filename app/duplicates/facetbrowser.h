// The duplicate results' facet browser: the facets of the groups under the
// current filters (by location, name or type) and the folder tree, each
// level asked for as it is opened. The filters it narrows are the group
// pages', reached through their scope.
#pragma once

#include "groupscope.h"
#include "scanresults.h"
#include "valuelistmodel.h"

#include <QMap>
#include <QObject>
#include <QSet>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <memory>
#include <optional>

namespace kelvaro::app {

// The roles of a facet (a file type, a name or an extension).
enum class FacetRole {
    key = Qt::UserRole + 1,
    label,
    count,
    bytes,
    selected,
};

// The roles of a folder tree line.
enum class TreeRole {
    key = Qt::UserRole + 1,
    count,
    bytes,
    depth,
    expanded,
    selected,
    loaded,
    childCount,
    parentKey,
};

class FacetBrowser : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The duplicate scan model owns its facet browser.")
    Q_PROPERTY(QString facetBy READ facetByName WRITE setFacetByName NOTIFY facetByChanged FINAL)
    Q_PROPERTY(kelvaro::app::ValueListModel* facets READ facetsModel CONSTANT FINAL)
    Q_PROPERTY(double facetTotal READ facetTotalForQml NOTIFY facetsChanged FINAL)
    // The largest bytes among the facets, 0 for none: the scale of their bars.
    Q_PROPERTY(double facetMaxBytes READ facetMaxBytes NOTIFY facetsChanged FINAL)
    Q_PROPERTY(kelvaro::app::ValueListModel* tree READ treeModel CONSTANT FINAL)

public:
    static constexpr int kFacetLimit = 100;

    // Over the filters of `pages`.
    FacetBrowser(std::shared_ptr<ScanResults> results, GroupScope& pages, QObject* parent = nullptr);

    FacetBy facetBy() const { return m_facetBy; }
    void setFacetBy(FacetBy by);
    const QList<Facet>& facetList() const { return m_facets; }
    const std::optional<QString>& facetBase() const { return m_facetBase; }
    std::int64_t facetTotal() const { return m_facetTotal; }
    int facetGeneration() const { return m_facetGeneration; }
    const QMap<QString, QList<Facet>>& treeChildren() const { return m_treeChildren; }
    const QSet<QString>& treeExpanded() const { return m_treeExpanded; }
    const std::optional<GroupFilters>& treeKey() const { return m_treeKey; }
    int treeGeneration() const { return m_treeGeneration; }

    // Asks for the facets and the tree again under the current filters.
    void reload();
    Q_INVOKABLE void refreshTree();
    // The next refreshTree() asks again even under the same filters (after a
    // removal).
    void forgetTree() { m_treeKey.reset(); }
    Q_INVOKABLE void toggleExpanded(const QString& path);
    void loadTreeChildren(const std::optional<QString>& path);
    Q_INVOKABLE void loadFacets();
    Q_INVOKABLE void toggleFacet(const QString& key);
    Q_INVOKABLE QString facetLabel(const QString& key) const;
    Q_INVOKABLE bool isFacetSelected(const QString& key) const;
    // Drops what the closed results showed; no answer about them lands.
    void reset();
    // The pages' facet filters changed: the facet and folder marked as
    // chosen follow.
    void facetFiltersChanged();

    ValueListModel* facetsModel() const { return m_facetsModel; }
    ValueListModel* treeModel() const { return m_treeModel; }

signals:
    void facetByChanged();
    void facetsChanged();
    void treeChanged();

private:
    struct TreeLine {
        Facet facet;
        int depth = 0;
        QString parentKey;  // "" for the top level
    };
    void bumpFacetGeneration();
    void bumpTreeGeneration();
    void rebuildTree();
    void setTreeChildren(const QString& key, const QList<Facet>& children);
    QString facetByName() const { return facetByRaw(m_facetBy); }
    void setFacetByName(const QString& name);
    double facetTotalForQml() const { return double(m_facetTotal); }
    double facetMaxBytes() const;

    std::shared_ptr<ScanResults> m_results;
    GroupScope& m_pages;
    QMap<QString, QList<Facet>> m_treeChildren;
    QSet<QString> m_treeExpanded;
    std::optional<GroupFilters> m_treeKey;
    int m_treeGeneration = 0;
    QList<TreeLine> m_treeLines;
    FacetBy m_facetBy = FacetBy::location;
    QList<Facet> m_facets;
    std::optional<QString> m_facetBase;
    std::int64_t m_facetTotal = 0;
    int m_facetGeneration = 0;
    ValueListModel* m_facetsModel = nullptr;
    ValueListModel* m_treeModel = nullptr;
};

}  // namespace kelvaro::app
