// The component index's rows: search, then one block per category.
#include "componentindexmodel.h"

#include "componentcatalog.h"

namespace orvia {

namespace {

// Sections follow the category order; inside one the join order holds.
QList<ComponentSpec> displayOrder(const QList<ComponentSpec>& found) {
    QList<ComponentSpec> rows;
    for (const ComponentCategory category : allComponentCategories()) {
        for (const ComponentSpec& spec : found) {
            if (spec.category == category) rows.append(spec);
        }
    }
    return rows;
}

bool sameEntry(const ComponentSpec& a, const ComponentSpec& b) { return a.id() == b.id() && a.category == b.category; }

}  // namespace

ComponentIndexModel::ComponentIndexModel(QObject* parent)
    : QAbstractListModel(parent),
      m_all(displayOrder(ComponentCatalog::all())),
      m_rows(m_all),
      m_totalCount(int(m_all.size())) {}

void ComponentIndexModel::setQuery(const QString& query) {
    if (query == m_query) return;
    m_query = query;
    show(displayOrder(ComponentCatalog::search(m_query)));
    emit queryChanged();
}

QString ComponentIndexModel::placeholderText() const {
    return QStringLiteral("Search %1 components").arg(m_totalCount);
}

void ComponentIndexModel::show(const QList<ComponentSpec>& next) {
    // Rows leave and arrive one by one, never by a reset. A list view makes
    // the rows just past its edge ahead of time; reset while it makes one
    // (a key typed fast), it cancels that row by a number the reset took
    // away. Told which rows went, it never asks for one that is gone, and
    // the rows that stay keep their state (a row's scheme). The rows before
    // and after both follow the whole index's order: one walk over it finds
    // every change.
    const QList<ComponentSpec> before = m_rows;
    qsizetype was = 0;
    qsizetype now = 0;
    int row = 0;
    for (const ComponentSpec& spec : std::as_const(m_all)) {
        const bool wasShown = was < before.size() && sameEntry(before.at(was), spec);
        const bool isShown = now < next.size() && sameEntry(next.at(now), spec);
        if (wasShown) ++was;
        if (isShown) ++now;
        if (wasShown && !isShown) {
            beginRemoveRows(QModelIndex(), row, row);
            m_rows.removeAt(row);
            endRemoveRows();
        } else if (isShown && !wasShown) {
            beginInsertRows(QModelIndex(), row, row);
            m_rows.insert(row, next.at(now - 1));
            endInsertRows();
            ++row;
        } else if (isShown) {
            ++row;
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
