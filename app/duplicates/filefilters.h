// The filters of the duplicate files screen: the order of the groups, the
// path text, the smallest size with the picker's choices and the facets
// (folder, name, extension) that narrow the page, with the summary they make.
#pragma once

#include "choicelist.h"
#include "grouppage.h"
#include "keeprules.h"

#include <QObject>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <cstdint>
#include <optional>

namespace kelvaro::app {

class FileFilters : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the group pages")

    // "savings", "size" or "count".
    Q_PROPERTY(QString sort READ sortName WRITE setSortName NOTIFY sortChanged FINAL)
    Q_PROPERTY(QString filterText READ filterText WRITE setFilterText NOTIFY filterTextChanged FINAL)
    Q_PROPERTY(double minBytes READ minBytesForQml WRITE setMinBytesForQml NOTIFY minBytesChanged FINAL)
    // The smallest-size choices of the picker.
    Q_PROPERTY(kelvaro::app::ChoiceList sizeChoices READ sizeChoices CONSTANT FINAL)
    // Each facet a text, or undefined while it does not narrow the page.
    Q_PROPERTY(QVariant facetUnder READ facetUnderForQml WRITE setFacetUnderForQml NOTIFY facetUnderChanged FINAL)
    Q_PROPERTY(QVariant facetName READ facetNameForQml WRITE setFacetNameForQml NOTIFY facetNameChanged FINAL)
    Q_PROPERTY(QVariant facetExt READ facetExtForQml WRITE setFacetExtForQml NOTIFY facetExtChanged FINAL)
    Q_PROPERTY(QString summary READ summary NOTIFY summaryChanged FINAL)

public:
    explicit FileFilters(QObject* parent = nullptr);

    GroupSort sort() const { return m_sort; }
    // Largest first; the sort already set changes nothing and asks for
    // nothing.
    void setSort(GroupSort sort);
    // The same by its name ("savings", "size", "count"); another name
    // changes nothing.
    void setSortName(const QString& name);
    QString filterText() const { return m_filterText; }
    void setFilterText(const QString& text);
    std::uint64_t minBytes() const { return m_minBytes; }
    void setMinBytes(std::uint64_t bytes);
    const std::optional<QString>& facetUnder() const { return m_facetUnder; }
    void setFacetUnder(const std::optional<QString>& folder);
    const std::optional<QString>& facetName() const { return m_facetName; }
    void setFacetName(const std::optional<QString>& name);
    const std::optional<QString>& facetExt() const { return m_facetExt; }
    void setFacetExt(const std::optional<QString>& ext);
    // The facets cleared, the rest kept.
    void clearFacets();

    // The filters of the engine's group and facet queries.
    GroupFilters current() const;
    // "sorted by space to reclaim · in ~/Photos · path contains “raw” · …".
    QString summary() const;
    static const ChoiceList& sizeChoices();

signals:
    void sortChanged();
    void filterTextChanged();
    void minBytesChanged();
    void facetUnderChanged();
    void facetNameChanged();
    void facetExtChanged();
    void summaryChanged();
    // The groups must be asked for again from their first page; typing
    // waits for the last key.
    void queryChanged(bool debounce);

private:
    QString sortName() const { return groupSortRaw(m_sort); }
    double minBytesForQml() const { return double(m_minBytes); }
    void setMinBytesForQml(double v) { setMinBytes(v <= 0 ? 0 : std::uint64_t(v)); }
    static QVariant optionalForQml(const std::optional<QString>& v) { return v ? QVariant(*v) : QVariant(); }
    static std::optional<QString> optionalFromQml(const QVariant& v);
    QVariant facetUnderForQml() const { return optionalForQml(m_facetUnder); }
    void setFacetUnderForQml(const QVariant& v) { setFacetUnder(optionalFromQml(v)); }
    QVariant facetNameForQml() const { return optionalForQml(m_facetName); }
    void setFacetNameForQml(const QVariant& v) { setFacetName(optionalFromQml(v)); }
    QVariant facetExtForQml() const { return optionalForQml(m_facetExt); }
    void setFacetExtForQml(const QVariant& v) { setFacetExt(optionalFromQml(v)); }

    GroupSort m_sort = GroupSort::savings;
    QString m_filterText;
    std::uint64_t m_minBytes = 0;
    std::optional<QString> m_facetUnder;
    std::optional<QString> m_facetName;
    std::optional<QString> m_facetExt;
};

}  // namespace kelvaro::app
