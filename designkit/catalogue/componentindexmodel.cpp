// The component index's rows: search, then one block per category.
#include "componentindexmodel.h"

#include "componentcatalog.h"

namespace orvia {

ComponentIndexModel::ComponentIndexModel(QObject* parent)
    : QAbstractListModel(parent), m_totalCount(int(ComponentCatalog::all().size())) {
    refilter();
}

void ComponentIndexModel::setQuery(const QString& query) {
    if (query == m_query) return;
    m_query = query;
    beginResetModel();
    refilter();
    endResetModel();
    emit queryChanged();
}

QString ComponentIndexModel::placeholderText() const {
    return QStringLiteral("Search %1 components").arg(m_totalCount);
}

void ComponentIndexModel::refilter() {
    // Sections follow the category order; inside one the join order holds.
    const QList<ComponentSpec> found = ComponentCatalog::search(m_query);
    m_rows.clear();
    for (const ComponentCategory category : allComponentCategories()) {
        for (const ComponentSpec& spec : found) {
            if (spec.category == category) m_rows.append(spec);
        }
    }
}

int ComponentIndexModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

QVariant ComponentIndexModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const ComponentSpec& spec = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole: return spec.name;
    case SpecIdRole: return spec.id();
    case CategoryTitleRole: return categoryTitle(spec.category);
    case SummaryRole: return spec.summary;
    case CodeRole: return spec.code;
    case PreviewHeightRole: return spec.previewHeight;
    case PreviewDarkRole: return spec.previewDark;
    case PreviewRole: return spec.preview;
    case HasPreviewRole: return spec.hasPreview();
    default: return {};
    }
}

QHash<int, QByteArray> ComponentIndexModel::roleNames() const {
    return {
        {SpecIdRole, "specId"},           {NameRole, "name"},       {CategoryTitleRole, "categoryTitle"},
        {SummaryRole, "summary"},         {CodeRole, "code"},       {PreviewHeightRole, "previewHeight"},
        {PreviewDarkRole, "previewDark"}, {PreviewRole, "preview"}, {HasPreviewRole, "hasPreview"},
    };
}

}  // namespace orvia
